/*
 * Runs the source language through parsing and expansion and compares the result as text. Expand
 * turns both outcomes into a string, either the dumped value or the place and message of the
 * fault, so success and failure can be listed in plain tables of cases. The fragments and the
 * constant gap are shared by the cases; escapes in strings are tested on the parser alone.
 */
#include "tools/bake/source/expander.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

// The default of h depends on w, so a caller who sets w to 3 gets a height of 6. The entry
// "...inside" is replaced by the items of that list, and loop exists to be caught using itself.
constexpr const char* kFragments = R"({
    box: {params: {w: 10, h: "=w * 2", inside: []}, size: ["=w", "=h"], Skin: {a: 1, b: 2},
          children: [{name: "frame", children: ["...inside", {name: "cross", on: true}]}]},
    square: {params: {side: 1}, use: "box", w: "=side", h: "=side", children: null},
    loop: {use: "loop"},
})";

/// The expanded source, or its fault.
std::string Expand(const std::string& source) {
    const Value fragments = Value::Parse(kFragments, "fragments");
    Scope constants;
    constants.Set("gap", Value(4.0));
    try {
        // The return type is spelled out so that the lambda hands back a reference into fragments,
        // which therefore has to outlive the expander.
        Expander expander(constants, [&](const Value& name) -> const Value& { return fragments[name.text()]; });
        return expander.ExpandDocument(Value::Parse(source, "source")).Dump();
    } catch (const ContentError& error) {
        return error.where().ToString() + ": " + error.what();
    }
}

TEST(ExpanderTest, ExpandsTheLanguage) {
    // With gap at 4, the first sum is 1 + 6 - 2 = 5. Branches not taken are not evaluated, so the
    // unknown name missing and the division 1 / 0 do no harm. A null removes a key or a child,
    // while other values of Skin are merged key by key: a goes, b stays, c is added. Children
    // given by the caller follow those of the fragment, and set finds a child by bare name or by
    // path.
    const std::pair<const char*, const char*> cases[] = {
        {"{ /* a */ a: 'x', // b\n \"b\": [1, -.5,], }", R"({a: "x", b: [1, -0.5]})"},
        {R"(["=1 + 2 * 3 - 8 / gap", "=-(7 % 4) * 1", "=[1, 2] * 3 + [10, 20]", "=max(1, len([0, 0])) * 1"])",
         "[5, -3, [13, 26], 2]"},
        {R"(["=gap > 3 && !0 ? 'n' + gap : missing", "=0 && 1 / 0", "=null || 2", "a${gap / 8}b{0}", "=", "..."])",
         R"(["n4", 0, 2, "a0.5b{0}", "=", "..."])"},
        {R"({let: {p: {q: [5, 6]}}, a: "=p.q[1]", gone: "=p.absent"})", "{a: 6}"},
        {R"([{for: "i", in: 4, if: "i % 2", x: "=i"}, {if: false}])", "[{x: 1}, {x: 3}]"},
        {R"([{for: ["v", "i"], in: ["a", "b"], each: ["=v", "=i"]}])", R"(["a", 0, "b", 1])"},
        {R"({"n_${k}": {for: ["v", "k"], in: {a: 1, b: 2}, each: "=v"}})", "{n_a: 1, n_b: 2}"},
        {R"({use: "box", w: 3, Skin: {a: null, c: 3}, inside: [{name: "mine"}], children: [{name: "last"}], set: {cross: {on: false}}})",
         R"({size: [3, 6], Skin: {b: 2, c: 3}, children: [{name: "frame", children: [{name: "mine"}, {name: "cross", on: false}]}, {name: "last"}]})"},
        {R"({use: "box", Skin: null, set: {"frame/cross": null}})",
         R"({size: [10, 20], children: [{name: "frame", children: []}]})"},
        {R"({use: "square", side: 5, h: 7, Skin: null})", "{size: [5, 7]}"},
    };
    // The expected text is parsed and dumped too, so spacing and the kind of quotes do not matter.
    for (const auto& [source, expected] : cases) EXPECT_EQ(Expand(source), Value::Parse(expected, "").Dump()) << source;
}

TEST(ExpanderTest, FaultsNameTheirLine) {
    // A fault is placed where the author can mend it: a wide that is no number fails in the
    // arithmetic of the fragment, but the line named is the caller's. A missing comma is reported
    // at the key that comes after it.
    const std::pair<const char*, const char*> cases[] = {
        {"{\na: 1\nb: 2}", "source:3: expected ','"},
        {"{a: 1,\na: 2}", "source:2: duplicate key"},
        {"[\n'open", "source:2: the string never ends"},
        {"[1,", "source:1: expected a value"},
        {"{\n\na: '=gap + nope'}", "source:3: unknown name \"nope\""},
        {"['=1 / (gap - 4)']", "source:1: division by zero"},
        {"['=[1, 2][2]']", "source:1: [1,2] has no item 2"},
        {"[\n{use: 'box', w: 'wide'}]", "source:2: \"wide\" is not a number"},
        {"{use: 'box',\nset: {nobody: {}}}", "source:2: there is no child \"nobody\""},
        {"{use: 'loop'}", "source:1: \"loop\" uses itself"},
        {"[\n'a\\qb']", "source:2: \\q is not an escape"},
        {"['\\0']", "source:1: \\0 is not an escape"},
        {"['\\x41']", "source:1: \\x is not an escape"},
        {"['\\u12g4']", "source:1: malformed \\u escape"},
        {"['\\uD83D']", "source:1: \\u escape of a high surrogate with no low one"},
        {"['\\uD83D\\u0041']", "source:1: \\u escape of a high surrogate with no low one"},
        {"['\\uDC3C\\uD83D']", "source:1: \\u escape of a low surrogate with no high one"},
    };
    // Only the beginning is compared, so a message may say more.
    for (const auto& [source, fault] : cases) EXPECT_THAT(Expand(source), testing::StartsWith(fault));
}

TEST(ExpanderTest, StringsReadTheEscapesOfJson) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(["\"\\\/\b\f\n\r\t"])", "\"\\/\b\f\n\r\t"},
        {R"(['it\'s "so"'])", "it's \"so\""},
        {R"(["\u0041\u00e9\u4E2D"])", "A\xC3\xA9\xE4\xB8\xAD"},
        {R"(["\uD83D\uDC3C \udbff\udfff"])", "\xF0\x9F\x90\xBC \xF4\x8F\xBF\xBF"},
    };
    for (const auto& [source, text] : cases) EXPECT_EQ(Value::Parse(source, "").items()[0].text(), text) << source;
}

}  // namespace
}  // namespace Bake
