/*
 * Turns a recipe into a picture with its layout. `Draw` gets the subject from an SVG drawing, an
 * emoji or a registered painter, then applies colour changes and the outline and fills in the
 * layout. An SVG drawing is first expanded to plain text, and the `<emoji>` and `<art>` tags in it
 * go back through `Draw` one level deeper, to be embedded as images. Costly steps go through
 * `job.Cached`, whose input string has to hold everything that affects the result.
 */
#include "tools/bake/sprite/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "tools/bake/pipeline/registry.h"
#include "tools/bake/source/expression.h"
#include "tools/bake/sprite/emoji.h"
#include "tools/bake/sprite/svg.h"

namespace Bake {
namespace {

using Platform::Vec2;
using Platform::Vec4;

constexpr int kLargestSide = 4096;
constexpr int kDeepestNesting = 8;
constexpr double kDefaultOutlineWidth = 5;
/// A drawing placed in another is drawn this much larger than it shows, in case that one is enlarged.
constexpr double kPlacedOversampling = 2;

// A key of an SVG recipe that is not listed here is taken for a parameter of the drawing, and
// refused if the drawing does not use it. A new recipe key therefore has to be added here too.
constexpr std::array<std::string_view, 11> kRecipeKeys = {
    "svg", "emoji", "size", "scale", "border", "recolour", "flood", "outline", "outline_width", "pivot", "density"};
constexpr std::array<std::string_view, 9> kImageAttributes = {"id",     "x",    "y",         "transform", "opacity",
                                                              "filter", "mask", "clip-path", "style"};

const Baker kArt({.kind = "art"});

// Declared ahead because `PlacePicture` calls it, and it leads back to `PlacePicture` through
// `DrawSvg`.
DrawnSprite Draw(Job& job, const Value& recipe, int depth);

bool IsRecipeKey(std::string_view key) {
    return std::ranges::find(kRecipeKeys, key) != kRecipeKeys.end();
}

/// Whether the name stands, as a whole word, inside some `${…}`.
bool UsesParameter(std::string_view svg, std::string_view name) {
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    for (size_t at = svg.find(name); at != std::string_view::npos; at = svg.find(name, at + 1)) {
        const size_t open = svg.rfind("${", at);
        // With no `${` before the name, `open` is `npos`, and so is the result of this search. In
        // `${size} width` the brace closes before "width", which therefore does not count.
        const size_t close = svg.find('}', open);
        if (close == std::string_view::npos || close < at + name.size()) continue;
        if (!isLetter(svg[at - 1]) && !isLetter(svg[at + name.size()])) return true;
    }
    return false;
}

Vec2 ToVec2(const Value& value) {
    const std::vector<float> numbers = value.Numbers(2);
    return {numbers[0], numbers[1]};
}

/// One number, a list of four, or four in a string, as an attribute has them.
Vec4 ToBorder(const Value& value) {
    Value list = value;
    if (value.isString()) {
        list = Value::List(value.where());
        std::istringstream words(value.text());
        for (double number = 0; words >> number;) list.items().emplace_back(number, value.where());
    }
    const std::vector<float> numbers = list.Numbers(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// In pixels. One number as `size` is the longer side.
glm::ivec2 WantedSize(const Value& recipe, Vec2 natural) {
    Vec2 size = natural;
    if (const Value* given = recipe.Find("size")) {
        // A natural size of 200 by 100 with `size` 50 gives 50 by 25.
        size = given->isNumber() ? natural * ToVec2(*given) / std::max(natural.x, natural.y) : ToVec2(*given);
    }
    size = glm::round(size * static_cast<float>(recipe.NumberOr("scale", 1) * recipe.NumberOr("density", 1)));
    // Written as a negated condition so that NaN, as from a drawing of zero width and height with
    // one number as `size`, is refused as well.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargestSide && size.y <= kLargestSide)) {
        recipe.Fail(fmt::format("a picture cannot be {} by {} pixels", size.x, size.y));
    }
    return size;
}

/// The `<image>` that an `<emoji>` or `<art>` stands for.
std::string PlacePicture(Job& job, Value attributes, int depth) {
    // Each placed picture is drawn one level deeper, so a drawing that leads back to itself ends
    // here instead of recursing without end.
    if (depth > kDeepestNesting) attributes.Fail("the drawing contains itself");

    const Value size = attributes["size"];
    std::string image = fmt::format(R"(<image width="{0}" height="{0}")", size.number());
    for (const std::string_view name : kImageAttributes) {
        // `Take` removes what belongs to the `<image>`, such as its position and opacity. What
        // remains is the recipe for the picture, where a stray attribute would be refused.
        const Value value = attributes.Take(name);
        if (!value.isNull()) image += fmt::format(R"( {}="{}")", name, value.isString() ? value.text() : value.Dump());
    }

    if (attributes.Find("code")) {
        attributes.Set("emoji", attributes.Take("code"));
        // Without `size` the emoji is drawn at its full `kEmojiSize`, and the `<image>` scales it
        // down or up.
        attributes.Take("size");
    } else {
        attributes.Set("svg", attributes["name"]);
        attributes.Take("name");
        // `size` stays in the recipe, so art placed at size 40 is drawn 80 pixels on its longer
        // side.
        attributes.Set("density", Value(kPlacedOversampling));
    }
    const Picture picture = Draw(job, attributes, depth + 1).picture;
    const std::string uri = job.Cached("sprite", "uri " + picture.ToBytes(), [&] { return ToDataUri(picture); });
    return image + fmt::format(R"( href="{}"/>)", uri);
}

/// Plain SVG: the parameters filled in, and the pictures placed.
std::string ExpandDrawing(Job& job, const Source& drawing, const Value& recipe, int depth) {
    const std::optional<SvgTag> root = SvgTag::Find(drawing.text, "svg", drawing.file);
    if (!root) throw ContentError(drawing.Line(), "there is no <svg> element");

    constexpr std::string_view kDefaultPrefix = "data-";
    // Later values win: the defaults from the root's `data-` attributes go in first, and the
    // recipe's own members replace those of the same name.
    Scope parameters(&job.constants());
    for (const auto& [name, value] : root->attributes.members()) {
        if (name.starts_with(kDefaultPrefix)) parameters.Set(name.substr(kDefaultPrefix.size()), value);
    }
    for (const auto& [name, value] : recipe.members()) {
        if (!IsRecipeKey(name) && !UsesParameter(drawing.text, name))
            recipe.Fail(fmt::format("{} has no parameter \"{}\"", drawing.file, name));
        parameters.Set(name, value);
    }

    std::string svg = Interpolate(drawing.text, parameters, recipe.where());
    // The trailing space is part of the search, so that a longer element name with the same
    // beginning does not match.
    for (const std::string_view element : {"emoji ", "art "}) {
        for (auto tag = SvgTag::Find(svg, element, drawing.file); tag;
             tag = SvgTag::Find(svg, element, drawing.file, tag->begin)) {
            // Only the start tag is replaced, by an `<image/>` that closes itself, so the tag in
            // the drawing must be self-closing too. The next search may begin at the same place
            // because `<image` matches neither element.
            svg.replace(tag->begin, tag->end - tag->begin, PlacePicture(job, tag->attributes, depth));
        }
    }
    return svg;
}

DrawnSprite DrawSvg(Job& job, const Source& drawing, const Value& recipe, int depth) {
    const std::string svg = ExpandDrawing(job, drawing, recipe, depth);
    // The root is read again from the expanded text, so its width, height and border may depend on
    // parameters.
    const Value root = SvgTag::Find(svg, "svg", drawing.file)->attributes;
    const Vec2 natural(root["width"].number(), root["height"].number());
    const glm::ivec2 size = WantedSize(recipe, natural);

    DrawnSprite sprite;
    // The expanded text already contains the placed pictures as data, so a change in a nested
    // drawing changes this input as well.
    sprite.picture = Picture::FromBytes(job.Cached("sprite", fmt::format("{} {} {}", size.x, size.y, svg), [&] {
        return RasterizeSvg(svg, size.x, size.y, drawing.Line()).ToBytes();
    }));
    if (const Value* border = root.Find("data-border")) {
        const Vec2 scale = Vec2(size) / natural;
        // The border is in the drawing's units and comes out in whole pixels. Its first and third
        // numbers scale with the width, the second and fourth with the height.
        sprite.layout.border = glm::floor(ToBorder(*border) * Vec4(scale, scale));
    }
    return sprite;
}

DrawnSprite DrawSubject(Job& job, const Value& recipe, int depth) {
    if (const Value* name = recipe.Find("svg")) return DrawSvg(job, job.Require("art", *name), recipe, depth);

    if (const Value* name = recipe.Find("emoji")) {
        // An emoji has no parameters, so a key that would be one for a drawing is an error here.
        for (const auto& [key, value] : recipe.members()) {
            if (!IsRecipeKey(key)) recipe.Fail(fmt::format("unknown key \"{}\"", key));
        }
        const glm::ivec2 size = WantedSize(recipe, Vec2(kEmojiSize));
        const auto draw = [&] { return DrawEmoji(*name).Resized(size.x, size.y).ToBytes(); };
        const std::string inputs = fmt::format("emoji {} {} {}", size.x, size.y, name->Dump());
        return {Picture::FromBytes(job.Cached("sprite", inputs, draw)), {}};
    }

    for (const auto& [key, paint] : Registry::Instance().painters) {
        if (recipe.Find(key)) return {paint(job, recipe), {}};
    }
    recipe.Fail("the recipe does not say what to draw");
}

Picture Outline(Job& job, const Picture& picture, const Value& colour, double width) {
    return Picture::FromBytes(
        job.Cached("sprite", fmt::format("outline {} {} {}", colour.Dump(), width, picture.ToBytes()), [&] {
            // The margin makes room for the outline: width 2.5 adds 3 pixels on every side.
            return picture.Padded(static_cast<int>(std::ceil(width)))
                .Outlined(static_cast<float>(width), Pixel::Parse(colour))
                .ToBytes();
        }));
}

DrawnSprite Draw(Job& job, const Value& recipe, int depth) {
    DrawnSprite sprite = DrawSubject(job, recipe, depth);
    const auto density = static_cast<float>(recipe.NumberOr("density", 1));

    // The order matters: the outline comes last, so it keeps its own colour and follows the shape
    // as already tinted.
    if (const Value* tint = recipe.Find("recolour")) sprite.picture.Recolour(Pixel::Parse(*tint));
    if (const Value* colour = recipe.Find("flood")) sprite.picture.Flood(Pixel::Parse(*colour));
    if (const Value* colour = recipe.Find("outline")) {
        sprite.picture =
            Outline(job, sprite.picture, *colour, recipe.NumberOr("outline_width", kDefaultOutlineWidth) * density);
    }

    sprite.layout.density = density;
    // Replaces a border that the drawing itself stated. The recipe's numbers do not include the
    // density, hence the factor.
    if (const Value* border = recipe.Find("border")) sprite.layout.border = ToBorder(*border) * density;
    if (const Value* pivot = recipe.Find("pivot")) sprite.layout.pivot = ToVec2(*pivot);
    return sprite;
}

}  // namespace

DrawnSprite DrawSprite(Job& job, const Value& recipe) {
    if (!recipe.isString()) return Draw(job, recipe, 0);

    // A short form that begins with a byte outside ASCII, or with "U+", is an emoji. Bare hex such
    // as "1F600" is taken for the name of a drawing, though the long form accepts it under
    // `emoji`.
    const bool isEmoji = static_cast<unsigned char>(recipe.text()[0]) > 0x7F || recipe.text().starts_with("U+");
    Value longForm = Value::Object(recipe.where());
    longForm.Set(isEmoji ? "emoji" : "svg", recipe);
    return Draw(job, longForm, 0);
}

DrawnSprite DrawSprite(Job& job, const Source& drawing) {
    return DrawSvg(job, drawing, Value::Object(drawing.Line()), 0);
}

}  // namespace Bake
