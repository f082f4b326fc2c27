/*
 * Covers events with owners, reading and writing fields as Json, table keys, euler angles, dates,
 * clocks and random ranges. Damaged Json gets the closest look: a strict read throws, a default
 * read mends list elements and numbers but throws on a member of the wrong kind, and a lenient
 * read keeps what that member held. Types name their members in a Fields method that serves both
 * FromJson and ToJson, so a test can read, write back and compare. Warnings are taken from the
 * logs after a read, which leaves them empty for the next check.
 */
#include <gmock/gmock.h>
#include <limits>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "tests/support/json_path.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using CoreTest = Testing::PlatformTest;

// The first Raise has first, second and third in its snapshot. The first handler notes 1 and ends
// second, which is then skipped although it was in the snapshot; third notes 3, and late,
// subscribed during the raise, is not called yet. Renew drops the subscription of third, so the
// second Raise reaches only late, which notes 4.
TEST(EventTest, RaisesOverASnapshotAndSkipsHandlersThatLeft) {
    Event<int> event;
    Owner first, second, third, late;
    std::vector<int> heard;
    event.Subscribe(first, [&](int) {
        heard.push_back(1);
        second.EndLife();
        event.Unsubscribe(first);
        event.Subscribe(late, [&](int) { heard.push_back(4); });
    });
    event.Subscribe(second, [&](int) { heard.push_back(2); });
    event.Subscribe(third, [&](int) { heard.push_back(3); });

    event.Raise(0);
    third.Renew();
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre(1, 3, 4));
}

TEST(EventTest, AnOwnerMayDropItselfAndTheEventInsideItsHandler) {
    struct Holder : Shared {
        Event<> event;
        int calls = 0;
    };
    std::shared_ptr<Holder> holder = Make<Holder>();
    const std::weak_ptr<Holder> watched = holder;
    // The event lives inside the holder, and the only outside reference is dropped here, so Raise
    // has to keep the owner alive while its handler runs. The handler holds a raw pointer because
    // a shared one, stored in the holder's own event, would make a cycle and watched would not
    // expire.
    holder->event.Subscribe(*holder, [&, self = holder.get()] {
        holder.reset();
        EXPECT_EQ(++self->calls, 1);
    });
    // By the time its turn comes the owner has been let go, so this handler must be skipped
    // although it was subscribed when the raise began.
    holder->event.Subscribe(*holder, [] { FAIL(); });

    holder->event.Raise();
    EXPECT_TRUE(watched.expired());
}

struct Record {
    std::int64_t ticks = 0;
    float share = 0.5f;
    std::vector<int> list;
    OrderedMap<int, std::string> names;

    // One method describes the type for both directions: a read fills the members and a write
    // lists them in this order. Changing a name or the order here changes the text that the round
    // trip compares.
    void Fields(FieldVisitor& field) {
        field("ticks", ticks);
        field("share", share);
        field("list", list);
        field("names", names);
    }
};

TEST(FieldsTest, ReadsBackWhatItWrote) {
    // The values are picked to be easy to lose. The ticks are above 2^53, so passing through a
    // double would change the last digit; 0.1 has to come back as the short text and not as the
    // float's full decimal expansion; the keys 9 and 2 must keep their order rather than be
    // sorted; and é takes more than one byte.
    const std::string text = R"({"ticks":639080388000000001,"share":0.1,"list":[3,1],)"
                             R"("names":{"keys":[9,2],"values":["é","b"]}})";
    Record record;
    FromJson(Json::Parse(text), record);
    EXPECT_EQ(ToJson(record).Dump(), text);
    EXPECT_EQ(Json::FromBinary(ToJson(record).ToBinary()).Dump(), text);
}

TEST(FieldsTest, KeepsDefaultsAndRefusesWrongShapes) {
    Record record;
    FromJson(Json::Parse(R"({"other":1})"), record);
    EXPECT_EQ(record.share, 0.5f);
    EXPECT_THROW(FromJson(Json::Parse(R"({"other":1})"), record, {.strict = true}), JsonError);

    // In turn: an array where an object is needed, text that ends early, a member of the wrong
    // kind, and nesting so deep that the parser must give up with a JsonError instead of running
    // out of stack.
    for (const std::string& text : std::vector<std::string>{"[]", "{", R"({"share":"x"})", std::string(100000, '[')}) {
        EXPECT_THROW(FromJson(Json::Parse(text), record), JsonError) << text.substr(0, 30);
    }
    // A strict read takes neither a fraction nor a number beyond the range of int as an element of
    // a whole-number list.
    for (const std::string text : {R"({"list":[1.5]})", R"({"list":[3000000000]})"}) {
        EXPECT_THROW(FromJson(Json::Parse(text), record, {.strict = true}), JsonError) << text;
    }
}

TEST_F(CoreTest, ALenientReadCostsABadElementOfAListOnlyItself) {
    struct Outer {
        Record inner;
        std::vector<bool> flags;
        std::vector<std::string> words;
        std::vector<Record> records;
        void Fields(FieldVisitor& field) {
            field("inner", inner);
            field("flags", flags);
            field("words", words);
            field("records", records);
        }
    };
    struct Case {
        const char* element;
        std::string_view list;
    };
    // A bad element becomes the empty value of its type, 0, false or "", so the elements after it
    // keep their index; a bad record is left out instead. Whole numbers in a list are not brought
    // into range: 3000000000 and 2.5 both read as 0, unlike in a plain field, where they would be
    // clamped or cut.
    for (const auto& [element, list] : {
             Case{"9223372036854775807", "inner"},
             {"-9223372036854775808", "inner"},
             {"3000000000", "inner"},
             {"2.5", "inner"},
             {"\"7\"", "inner"},
             {"true", "inner"},
             {"[1]", "inner"},
             {"{}", "inner"},
             {"null", "inner"},
             {"2", "flags"},
             {"\"yes\"", "flags"},
             {"null", "flags"},
             {"5", "words"},
             {"false", "words"},
             {"[\"c\"]", "words"},
             {"{}", "words"},
             {"null", "words"},
             {"5", "records"},
             {"\"x\"", "records"},
             {"[{}]", "records"},
         }) {
        // Only the middle element of one list is bad; a list that does not hold it gets a good one there.
        const auto middle = [&](std::string_view name, const char* good) { return name == list ? element : good; };
        const std::string text =
            fmt::format(R"({{"inner":{{"ticks":5,"list":[4,{},6]}},"flags":[true,{},true],"words":["a",{},"b"],)"
                        R"("records":[{{"ticks":1}},{},{{"ticks":2}}]}})",
                        middle("inner", "5"), middle("flags", "true"), middle("words", "\"c\""),
                        middle("records", R"({"ticks":3})"));
        SCOPED_TRACE(text);
        Outer record;
        FromJson(Json::Parse(text), record);
        EXPECT_EQ(record.inner.ticks, 5);
        EXPECT_EQ(record.inner.list, (list == "inner" ? std::vector{4, 0, 6} : std::vector{4, 5, 6}));
        EXPECT_THAT(record.flags, ElementsAre(true, list != "flags", true));
        EXPECT_EQ(record.words,
                  (list == "words" ? std::vector<std::string>{"a", "", "b"} : std::vector<std::string>{"a", "c", "b"}));
        std::vector<std::int64_t> ticks;
        for (const Record& each : record.records) ticks.push_back(each.ticks);
        EXPECT_EQ(ticks, (list == "records" ? std::vector<std::int64_t>{1, 2} : std::vector<std::int64_t>{1, 3, 2}));
        // Exactly one warning, and it gives the full path with the index, such as "inner.list[1] "
        // for the list inside inner.
        EXPECT_THAT(logs().Take(LogLevel::Warning),
                    ElementsAre(testing::StartsWith(fmt::format("{}[1] ", list == "inner" ? "inner.list" : list))));
        // Quiet only silences the log; the values read must match those of the read that warned.
        Outer quiet;
        FromJson(Json::Parse(text), quiet, {.quiet = true});
        EXPECT_EQ(quiet.inner.list, record.inner.list);
        EXPECT_EQ(quiet.flags, record.flags);
        EXPECT_EQ(quiet.words, record.words);
        EXPECT_EQ(quiet.records.size(), record.records.size());
        EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
        // A strict read leaves out a null element.
        if (std::string_view(element) != "null") {
            EXPECT_THROW(FromJson(Json::Parse(text), record, {.strict = true}), JsonError);
        }
    }
}

// The members start with values that differ from those in the good text, so that a kept default
// can be told from a value that was read. Each case damages one place, and the test then shows
// that this place alone differs.
TEST_F(CoreTest, ALenientReadKeepsWhatAMemberOfTheWrongKindHeldAtAnyDepthAndNamesIt) {
    struct Deep {
        int count = 7;
        std::vector<int> kept{9, 9};
        std::optional<int> maybe = 3;
        Record inner;
        std::shared_ptr<Record> shared = std::make_shared<Record>();
        std::shared_ptr<Record> absent;
        std::vector<Record> records;
        void Fields(FieldVisitor& field) {
            field("count", count);
            field("kept", kept);
            field("maybe", maybe);
            field("inner", inner);
            field("shared", shared);
            field("absent", absent);
            field("records", records);
        }
    };
    const Json good = Json::Parse(
        R"({"count":1,"kept":[1,2],"maybe":4,"inner":{"ticks":5,"share":0.25,"list":[6],)"
        R"("names":{"keys":[1,2],"values":["a","b"]}},"shared":{"ticks":8,"share":0.5,"list":[],)"
        R"("names":{"keys":[],"values":[]}},"absent":{"ticks":9,"share":0.5,"list":[],"names":{"keys":[],"values":[]}},"records":[{"ticks":1,"share":0.5,"list":[],"names":{"keys":[],"values":[]}},)"
        R"({"ticks":2,"share":0.75,"list":[],"names":{"keys":[],"values":[]}}]})");
    Json whole = good;
    const Json fresh = ToJson(Record{});
    struct Case {
        const char* path;
        Json bad;
        const char* read;  ///< Where it shows; the same path unless that is a pair of a map.
        Json expected;
    };
    // A null or wrong kind leaves a member as it was: count stays 7 and shared keeps the record it
    // pointed to, while absent stays empty. Inside a list the element turns into 0, so kept reads
    // as 0 and 2. A map loses the whole pair when either half is bad: with "x" for the first key,
    // only 2 and "b" remain.
    for (const auto& [path, bad, read, expected] : {
             Case{"count", "x", "count", 7},
             {"count", Json(), "count", 7},
             {"kept", Json::Object{}, "kept", Json::Array{9, 9}},
             {"kept", Json(), "kept", Json::Array{9, 9}},
             {"kept[0]", Json(), "kept", Json::Array{0, 2}},
             {"maybe", "4", "maybe", 3},
             {"inner", 5, "inner", fresh},
             {"inner", Json(), "inner", fresh},
             {"inner.share", true, "inner.share", 0.5},
             {"inner.list", "x", "inner.list", Json::Array{}},
             {"inner.names", Json::Array{1}, "inner.names", fresh["names"]},
             {"inner.names.keys[0]", "x", "inner.names",
              Json::Object{{"keys", Json::Array{2}}, {"values", Json::Array{"b"}}}},
             {"inner.names.values[1]", Json::Array{}, "inner.names",
              Json::Object{{"keys", Json::Array{1}}, {"values", Json::Array{"a"}}}},
             {"inner.names.keys", 5, "inner.names", fresh["names"]},
             {"inner.names.values[0]", Json(), "inner.names",
              Json::Object{{"keys", Json::Array{2}}, {"values", Json::Array{"b"}}}},
             {"shared", Json(), "shared", fresh},
             {"absent", 5, "absent", Json()},
             {"shared.ticks", "8", "shared.ticks", 0},
             {"records[1].share", "x", "records[1].share", 0.5},
         }) {
        SCOPED_TRACE(fmt::format("{} = {}", path, bad.Dump()));
        Json damaged = good;
        Testing::At(damaged, path) = bad;
        for (const bool quiet : {false, true}) {
            Deep record;
            std::size_t defaulted = 0;
            // Lenient is needed here, as a default read throws for a member of the wrong kind.
            FromJson(damaged, record, {.lenient = true, .quiet = quiet, .defaulted = &defaulted});
            Json json = ToJson(record);
            EXPECT_EQ(Testing::At(json, read), expected);
            // Once the damaged place is checked, it is overwritten with the good value; if the
            // rest then equals the good text, nothing else was touched. For a pair of a map this
            // mends the whole map, since read names the map and not the key.
            Testing::At(json, read) = Testing::At(whole, read);
            EXPECT_EQ(json, good);  // Nothing else is lost.
            EXPECT_EQ(defaulted, 1u);
            if (quiet) {
                EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
            } else {
                EXPECT_THAT(logs().Take(LogLevel::Warning),
                            ElementsAre(testing::StartsWith(fmt::format("{} {} is ", path, bad.Dump()))));
            }
        }
    }

    // A number that is only brought into range is not counted as read as another.
    Deep record;
    std::size_t defaulted = 0;
    FromJson(Json::Parse(R"({"count":1e300})"), record, {.lenient = true, .quiet = true, .defaulted = &defaulted});
    EXPECT_EQ(defaulted, 0u);
}

// Damage is built in bulk to check the limit on warnings. With 10 bad values there are ten lines
// and no summary; with 11 there are ten lines and a last one that gives the total of 11. The limit
// holds for the outermost list, so faults in members of its elements share one summary.
TEST_F(CoreTest, ALongListOfDamageNamesTenOfItsValuesAndCountsTheRestInOneLine) {
    struct Lists {
        std::vector<int> numbers;
        std::vector<Record> records;
        OrderedMap<std::string, int> counts;
        void Fields(FieldVisitor& field) {
            field("numbers", numbers);
            field("records", records);
            field("counts", counts);
        }
    };
    struct Case {
        const char* list;
        std::size_t bad;
        /// Of the bad value at that index, as a warning names it.
        std::function<std::string(std::size_t)> path;
    };
    const auto at = [](const char* format) {
        // The format is only known when the case runs, so it has to go through fmt::runtime
        // instead of the compile-time check.
        return [format](std::size_t index) { return fmt::format(fmt::runtime(format), index); };
    };
    for (const auto& [list, bad, path] : {
             Case{"numbers", 10, at("numbers[{}]")},
             {"numbers", 11, at("numbers[{}]")},
             {"numbers", 100'000, at("numbers[{}]")},
             {"records", 30, at("records[{}].share")},    // A member of an element.
             {"records", 12, at("records[{}].list[0]")},  // A list within, which counts toward the one around it.
             {"records", 12, at("records[{}].ticks")},    // A number only brought into range.
             {"counts", 20, at("counts.k{}")},
         }) {
        SCOPED_TRACE(fmt::format("{} of {}", bad, list));
        Json text = Json::Object{{"numbers", Json::Array{}}, {"records", Json::Array{}}, {"counts", Json::Object{}}};
        for (std::size_t i = 0; i < bad; ++i) {
            // The case holds a plain char pointer, and comparing that with a literal would compare
            // addresses; a string_view compares the text.
            const std::string_view kind = list;
            if (kind == "numbers") {
                // Good and bad values alternate, so bad value i sits at index 2 * i + 1: the first
                // is numbers[1], the second numbers[3].
                text.Find("numbers")->Push(7);
                text.Find("numbers")->Push(Json());
            } else if (kind == "counts") {
                text.Find("counts")->Set(fmt::format("k{}", i), "x");
            } else {
                // What follows the first dot says which member to damage: "records[0].list[0]"
                // gives "list[0]".
                const std::string member = path(0).substr(path(0).find('.') + 1);
                Json record = Json::Object{{"share", 0.25}};
                if (member == "share") record.Set("share", "x");
                if (member == "list[0]") record.Set("list", Json::Array{Json()});
                if (member == "ticks") record.Set("ticks", 1e300);
                text.Find("records")->Push(record);
            }
        }
        // Each value of the list is bad but the first, in a list of numbers, where every other one is.
        const auto named = [&, list = std::string_view(list)](std::size_t i) {
            return path(list == "numbers" ? 2 * i + 1 : i);
        };

        Lists read;
        std::size_t defaulted = 0;
        FromJson(text, read, {.lenient = true, .defaulted = &defaulted});
        const std::vector<std::string> warnings = logs().Take(LogLevel::Warning);
        const std::size_t shown = std::min<std::size_t>(bad, 10);
        ASSERT_EQ(warnings.size(), bad > 10 ? shown + 1 : shown) << testing::PrintToString(warnings);
        for (std::size_t i = 0; i < shown; ++i) {
            EXPECT_TRUE(warnings[i].starts_with(named(i) + " ")) << warnings[i];
        }
        if (bad > 10) {
            EXPECT_EQ(warnings.back(),
                      fmt::format("{} holds {} values that are read as others or left out; the first 10 are named",
                                  list, bad));
        }
        // Each one still counts, for keeping the text aside, however few are named.
        EXPECT_EQ(defaulted, std::string_view(path(0)).ends_with("ticks") ? 0u : bad);
        // Bad numbers stay in the list as elements, hence two for each bad one and not one.
        EXPECT_EQ(read.numbers.size(), std::string_view(list) == "numbers" ? 2 * bad : 0u);

        Lists quiet;
        FromJson(text, quiet, {.lenient = true, .quiet = true});
        EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
    }
}

TEST_F(CoreTest, ALenientReadBringsAnyNumberIntoAWholeFieldAndNamesIt) {
    struct Counted {
        int count = 0;
        std::int64_t ticks = 0;
        void Fields(FieldVisitor& field) {
            field("count", count);
            field("ticks", ticks);
        }
    };
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max(),
                           kLeast = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* text;
        const char* field;
        std::int64_t expected;  // A fraction is cut toward zero.
    };
    // A whole number outside the field's range goes to the nearest limit, so 2147483648.0 reads as
    // 2147483647, and a fraction loses its part after the point, so -7.9 reads as -7. The limits
    // are those of the field's own type: the same 1e300 that fills an int to 2147483647 would fill
    // ticks to kMost.
    for (const auto& [text, field, expected] : {
             Case{R"({"count":9223372036854775807})", "count", 2147483647},
             {R"({"count":-2147483649})", "count", -2147483648LL},
             {R"({"count":2147483648.0})", "count", 2147483647},
             {R"({"count":-7.9})", "count", -7},
             {R"({"count":1e300})", "count", 2147483647},
             {R"({"ticks":9223372036854775808})", "ticks", kMost},
             {R"({"ticks":-1e19})", "ticks", kLeast},
             {R"({"ticks":12.5})", "ticks", 12},
         }) {
        Counted record;
        FromJson(Json::Parse(text), record);
        EXPECT_EQ(std::string_view(field) == "count" ? record.count : record.ticks, expected) << text;
        EXPECT_THAT(logs().Take(LogLevel::Warning), ElementsAre(testing::HasSubstr(field))) << text;
        Counted quiet;
        FromJson(Json::Parse(text), quiet, {.quiet = true});
        EXPECT_EQ(std::string_view(field) == "count" ? quiet.count : quiet.ticks, expected) << text;
        EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty()) << text;
        EXPECT_THROW(FromJson(Json::Parse(text), record, {.strict = true}), JsonError) << text;
    }
    // Neither number is changed by the read, so neither is warned about: -3.0 is whole despite its
    // point, and the ticks must arrive exactly although a double could not hold them.
    Counted record;
    FromJson(Json::Parse(R"({"count":-3.0,"ticks":639080388000000001})"), record);
    EXPECT_EQ(record.count, -3);
    EXPECT_EQ(record.ticks, 639080388000000001);
    EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(CoreTest, KeysKeptByATablesRowsKeepTheFirstOfEachKnownKeyAndTheValueBesideIt) {
    const auto knows = [](int key) { return key > 0; };
    struct Case {
        std::vector<int> keys, values, keptKeys, keptValues;
    };
    // The lists are copied out of the case because the call edits keys and values in place. In the
    // second case -1 goes together with its 90, and 3 stays although it has no value; removing
    // only the key would have shifted 90 onto 1. In the third case the second 1 goes with its 30,
    // as the first of a repeated key wins.
    for (auto [keys, values, keptKeys, keptValues] : {
             Case{{1, -1, 2}, {10, 90, 20}, {1, 2}, {10, 20}},
             // A value that was missing stays missing, and none comes loose from its key.
             {{-1, 1, 2, 3}, {90, 10, 20}, {1, 2, 3}, {10, 20}},
             {{1, 2, 1}, {10, 20, 30}, {1, 2}, {10, 20}},
             {{1, 2}, {10}, {1, 2}, {10}},
         }) {
        SCOPED_TRACE(testing::PrintToString(keys));
        const std::ptrdiff_t dropped = std::ssize(keys) - std::ssize(keptKeys);
        EXPECT_EQ(KeepOnePerKnownKey(FieldPath{nullptr, "keys"}, "Table", keys, values, knows), dropped);
        EXPECT_EQ(keys, keptKeys);
        EXPECT_EQ(values, keptValues);
        if (dropped == 0) {
            EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
        } else {
            EXPECT_THAT(logs().Take(LogLevel::Warning),
                        ElementsAre(testing::StartsWith(fmt::format("keys holds {} records", dropped))));
        }
    }
}

TEST_F(CoreTest, EntriesKeptOnePerKnownKeyAreMendedAfterTheOthersAreDroppedWithTheirIndexAsRead) {
    std::vector<int> entries{-1, 1, 2, 1, 3};
    std::vector<std::pair<int, std::size_t>> mended;
    // The index is the one from the list as it was read, so a message about an entry still points
    // at the right place in the data. Of -1, 1, 2, 1, 3 the items at 0 and 3 are dropped, and the
    // last entry is mended with index 4 although it now stands at 2.
    const auto mend = [&](int& entry, std::size_t index) {
        EXPECT_THAT(logs().warnings(), testing::SizeIs(1)) << "the drop is told first";
        mended.emplace_back(entry, index);
    };
    EXPECT_EQ(KeepOnePerKnownKey(
                  FieldPath{nullptr, "list"}, "row", entries, [](int entry) { return entry; },
                  [](int key) { return key > 0; }, mend),
              2);
    EXPECT_EQ(entries, (std::vector{1, 2, 3}));
    EXPECT_THAT(mended, ElementsAre(testing::Pair(1, 1), testing::Pair(2, 2), testing::Pair(3, 4)));
    EXPECT_THAT(logs().Take(LogLevel::Warning),
                ElementsAre("list holds 2 records of no row or of one that has a record already; they are dropped"));
}

TEST(MathTest, EulerAnglesReadBackAsSet) {
    // Several sets of angles can describe one rotation, so these must come back as the set that
    // went in. At a pitch of 90 the other two axes line up, and only their combination can be
    // recovered; the reading has to give it as 30 and 0.
    for (const Vec3 angles : {Vec3(0, 0, 180), Vec3(45, 45, 0), Vec3(350, 200, 10), Vec3(90, 30, 0), Vec3(0, 180, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x << " " << angles.y;
    }
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    // Looking straight down leaves no sideways direction to be found from the up axis, and the
    // result must still be a usable rotation.
    EXPECT_LT(glm::distance(LookRotation(-kUp) * kForward, -kUp), 1e-5f);
}

TEST(JsonTest, AKeyThatComesAgainReplacesItsValueInItsPlaceHoweverLargeTheObject) {
    // Both a small and a large object are tried, in case keys are looked up differently as the
    // object grows. The repeat of "k1" comes last in the text, but must stay at index 1 and leave
    // the size and the last key as they were.
    for (const int members : {3, 1000}) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += fmt::format(R"("k{}":{},)", i, i);
        const Json json = Json::Parse(text + R"("k1":"again"})");
        ASSERT_EQ(json.size(), static_cast<std::size_t>(members)) << members;
        EXPECT_EQ(json.AsObject()[1].first, "k1") << members;
        EXPECT_EQ(json["k1"], Json("again")) << members;
        EXPECT_EQ(json.AsObject().back().first, fmt::format("k{}", members - 1)) << members;
    }
}

TEST(DateTimeTest, ParsesOnlyRealDates) {
    // A default date is the first day of year 1, and ticks are counted from there in steps of 100
    // nanoseconds. The week counts from Sunday as 0, so a Monday gives 1.
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:59")->AddSeconds(1), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2026, 3, 2).dayOfWeek(), 1);
    // Refused are an empty text, a 29 February outside a leap year, hour 24, year 0, numbers
    // without leading zeros, and a T between date and time.
    for (const char* text :
         {"", "2023-02-29", "2024-01-01 24:00:00", "0000-01-01", "2024-1-1", "2024-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(CoreTest, TimeScaleLeavesTheUnscaledAndDeviceClocksAlone) {
    const DateTime start = Clock::Now();
    Time::SetTimeScale(0);
    RunSeconds(2);
    // A single frame of 100 seconds counts as no more than kLongestFrame, for the unscaled time
    // and for Clock alike, so the two stay in step after a long stall.
    runtime().RunFrame(100);

    EXPECT_EQ(Time::time(), 0);
    EXPECT_NEAR(Time::unscaledTime(), 2 + Time::kLongestFrame, 1e-4);
    EXPECT_NEAR((Clock::Now() - start).totalSeconds(), Time::unscaledTime(), 1e-4);
}

TEST_F(CoreTest, IntegerRangesLeaveOutTheirEnd) {
    std::set<int> seen;
    // With 200 draws from three values, the chance that one of them is missed is negligible.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // An empty range gives its start instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace Platform
