/*
 * Registers content rules for texts, sounds, effects, constants, items, grades and feature
 * unlocks. Each static `TableCheck` puts a table's name and a lambda into a registry during static
 * initialisation, and `TableCheck::RunAll` later calls the lambda with the rows of that table. The
 * lambdas capture nothing and keep no state between runs; what they find wrong goes to the catalog
 * as reports. Most rules are chains that pick a column, narrow its cells and then test what is
 * left.
 */
#include "framework/tables/common_tables.h"

#include <array>
#include <map>
#include <set>

#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

using namespace Trelix;

constexpr int kAlways = 10000;  ///< A chance, in ten-thousandths.

/// "{0}" and "{0:N}" both give "0".
std::set<std::string> PlaceholdersOf(std::string_view text) {
    // Being a set, it ignores order and repeats, so "{0} of {1}" agrees with "{1}: {0}", as a
    // translation may need.
    std::set<std::string> placeholders;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // Stops at the first character after the digits. "{name}" gives end == open + 1 and is
        // passed over, and so is a text that ends before the digits do.
        const size_t end = text.find_first_not_of("0123456789", open + 1);
        if (end != text.npos && end > open + 1) placeholders.emplace(text.substr(open + 1, end - open - 1));
    }
    return placeholders;
}

/// The page of a speech bubble begins "width|height~".
bool BeginsWithBubbleSize(std::string_view text) {
    // For "320|80~Hi" this is 6, the place of the "~", and "320|80" holds the one bar that is
    // required. "1|2|3~" fails for its second bar.
    const size_t end = text.find_first_not_of("0123456789.|");
    return end != text.npos && text[end] == '~' && std::ranges::count(text.substr(0, end), '|') == 1;
}

// Comparing the four others with English is enough, since equality with it makes all five agree.
bool LanguagesAgree(const TextRowData& row, auto property) {
    const auto agrees = [&](const std::string* text) { return property(*text) == property(row.english); };
    return std::ranges::all_of(std::array{&row.french, &row.german, &row.portuguese, &row.spanish}, agrees);
}

const TableCheck kText("Text", [](const Table& table) {
    table.HasKey(100101);  // Each language's own name.
    for (const char* language : {"english", "french", "german", "portuguese", "spanish"}) {
        table[language].Each("is empty", [](const Json& text) { return !text.AsString().empty(); });
        // One form throughout, and the typographic one.
        table[language].Each("has a straight apostrophe; write \u2019",
                             [](const Json& text) { return text.AsString().find('\'') == std::string::npos; });
    }
    table.Each<TextRowData>("has placeholders that differ between languages",
                            [](const auto& row) { return LanguagesAgree(row, PlaceholdersOf); });
    table.Each<TextRowData>("begins with width|height~ in only some languages",
                            [](const auto& row) { return LanguagesAgree(row, BeginsWithBubbleSize); });
});

const TableCheck kAudio("Audio", [](const Table& table) {
    table["path"].NamesAsset();
    table["random"].Is(kAlways);
    table["volume"].Between(0, 1);
    table.Where<AudioRowData>([](const auto& row) { return row.soundType == 0; })["loopCount"].Is(-1);
});

const TableCheck kEffect("Effect", [](const Table& table) {
    table.HasKeys(10001, 10009);
    table["resPath"].NamesAsset();
});

const TableCheck kConstance("Constance", [](const Table& table) {
    table.HasKey(90001);
    table.HasKeys(90003, 90009);
    // `At(0)` below passes over lists that are too short, so without this rule an empty value
    // would go unnoticed.
    table["value"].HasLengthOfAtLeast(1);
    table.Only({90001, 90003})["value"].AtLeast(1);
    table.Only({90009})["value"].At(0).Between(1, 2);  // It has two readers, and these values suit both.
});

const TableCheck kItem("Item", [](const Table& table) {
    table.HasKeys(10001, 10007);
    table.HasKeys(90000, 90003);
    table.Only({90003})["initNum"].Is(1);  // The game stage.
    table["name"].IfSet().NamesText();
    // Both tests see the same cells, so an icon must be in both atlases.
    table["icon"].IfSet().NamesSprite("item_icons").NamesSprite("task_item_icons");
});

const TableCheck kGrade("Grade", [](const Table& table) {
    table["exps"].AtLeast(1);
    table["income"].AtLeast(1);
    table["title"].NamesText();
});

constexpr int kLevelOptions = 10001, kBoosterUpgrade = 10010, kDailyTasks = 10018;
constexpr std::array kBoosters{10003, 10004, 10005, 10007};
constexpr int kByStage = 1;

const TableCheck kOpen("Open", [](const Table& table) {
    table.HasKeys(10001, 10005);
    table.HasKeys(10007, 10018);
    table["condition"].Between(1, 2);
    table["parameter"].HasLengthOfAtLeast(1);

    // The rules further down compare stages, and a row with another condition would drop out of
    // them without a report.
    const Table timed = table.Only({kLevelOptions, kBoosterUpgrade, kDailyTasks});
    timed["condition"].Is(kByStage);
    table.Only({kDailyTasks})["parameter"].At(0).Is(3);

    std::map<int, int> stageOf;
    for (const OpenRowData& row : table.RowsAs<OpenRowData>()) {
        // An empty list has no front to read; the length rule above already covers such a row.
        if (row.condition == kByStage && !row.parameter.empty()) stageOf.emplace(row.key, row.parameter.front());
    }
    // A tie is allowed: with 10001 at stage 2, features at 2 and 5 pass, and one at 1 does not.
    if (const auto options = stageOf.find(kLevelOptions); options != stageOf.end()) {
        // Without it a level cannot be left.
        const bool isFirst =
            std::ranges::all_of(stageOf, [&](const auto& other) { return other.second >= options->second; });
        table.Require(isFirst, "10001 must open no later than any other feature");
    }
    if (const auto upgrade = stageOf.find(kBoosterUpgrade); upgrade != stageOf.end()) {
        // Here a tie fails: with the last booster at stage 8, the upgrade needs stage 9 or later.
        // Boosters that do not open by stage have no entry and are not compared.
        const bool isAfter = std::ranges::all_of(kBoosters, [&](int booster) {
            const auto found = stageOf.find(booster);
            return found == stageOf.end() || found->second < upgrade->second;
        });
        table.Require(isAfter, "10010 must open after the boosters 10003, 10004, 10005 and 10007");
    }
});

}  // namespace
}  // namespace Bake
