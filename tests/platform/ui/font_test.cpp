/*
 * Checks how glyphs become distance fields, and what happens when a font or an outline is
 * malformed. The spacing test reads digits from the shared atlas font, while the outline tests
 * write a tiny CFF font byte by byte, so that the right shape is known by arithmetic. CircleFont
 * supplies that font both to a Font built straight from a folder and, in its broken form, to a
 * whole package that the platform starts with. The last test skips fonts and hands a FreeType
 * outline directly to OutlineEdges.
 */
#include "platform/ui/text/font.h"

#include <ft2build.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include FT_FREETYPE_H

#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/outline_edges.h"
#include "tests/platform/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Platform;
using FontTest = UiTest;

/// The left and right ends of a glyph's ink, in ems from its pen position.
std::pair<float, float> InkOf(const GlyphField& field) {
    // These starts hold for a field without ink: first stays at the full width and last at -1, so
    // the left end comes out to the right of the right end.
    int first = field.size.x, last = -1;
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            // The field stores 128 on the outline itself, so a pixel from 128 up counts as ink.
            if (field.pixels[y * field.size.x + x] < 128) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    const auto toEms = [&](int x) { return field.topLeft.x + static_cast<float>(x) / Font::kPixelsPerEm; };
    // The right end is the far edge of the last inked pixel, hence the one added.
    return {toEms(first), toEms(last + 1)};
}

TEST_F(FontTest, DigitsTakeOneWidthAndSitInTheMiddleOfIt) {
    Font& font = GlyphAtlas::Current().font();
    const float width = font.Advance('0');
    constexpr float kPixel = 1.0f / Font::kPixelsPerEm;
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        const char name = static_cast<char>(digit);
        EXPECT_EQ(font.Advance(digit), width) << name;
        const auto [left, right] = InkOf(font.RenderField(digit));
        EXPECT_GT(left, 0) << name;
        // Compares the gap on the left with the gap on the right. One and a half pixels are
        // allowed because InkOf can only tell ends to a whole pixel.
        EXPECT_NEAR(left, width - right, 1.5f * kPixel) << name;
    }
    // So the gap between two fours is no wider than between two zeros.
    const auto [zeroLeft, zeroRight] = InkOf(font.RenderField('0'));
    const auto [fourLeft, fourRight] = InkOf(font.RenderField('4'));
    EXPECT_LE(width - fourRight + fourLeft, width - zeroRight + zeroLeft + kPixel);
}

/// A font of one glyph, "O": a circle of radius 150 about (250, 250), in four cubic curves, in a thousand units an em.
/// A broken one calls a subroutine that the font does not have.
std::string CircleFont(bool broken = false) {
    // A CFF number of one byte is stored with 139 added, which covers -107 to 107. Larger values
    // need the longer forms used below.
    const auto number = [](int value) { return static_cast<char>(value + 139); };
    const auto offset = [](int value) {  // Four bytes, so that every offset is known in advance.
        // Only the lowest of the four bytes is filled, so an offset must stay below 256. The
        // largest here is 80, where the private dictionary starts: 41 + 7 + 32.
        return std::string{29, 0, 0, 0, static_cast<char>(value)};
    };
    // The first pair of bytes reads (248 - 247) * 256 + 136 + 108 = 500, the second 142 + 108 =
    // 250. A move takes two numbers, so the extra one in front is the width.
    std::string circle = {char(248), char(136), number(100),
                          char(247), char(142), 21};  // Width 500, move to (100, 250).
    if (broken) circle += {number(0), 10};
    // Six numbers a curve, each pair relative to the point before. The first curve adds 0 + 67 +
    // 83 = 150 across and 83 + 67 + 0 = 150 up, from (100, 250) to the top at (250, 400). The 83
    // is 150 times 0.5523, the usual handle length for a quarter circle.
    for (const int delta :
         {0, 83, 67, 67, 83, 0, 83, 0, 67, -67, 0, -83, 0, -83, -67, -67, -83, 0, -83, 0, -67, 67, 0, 83}) {
        circle += number(delta);
    }
    circle += {8, 14};  // Curves, then the end.

    const std::string header = {1, 0, 4, 1}, names = {0, 1, 1, 1, 2, 'T'};
    const std::string noStrings = {0, 0}, noSubroutines = {0, 0};
    // The sizes of the header, the names, the top dictionary with its index, and the two empty
    // indexes. Whoever changes one of those parts must change its number here, since the offsets
    // inside the dictionary rest on it.
    const int charsetAt = 4 + 6 + 24 + 2 + 2, glyphsAt = charsetAt + 3;
    const std::string charset = {0, 0, 48};  // The standard name "O".
    // Two glyphs, since glyph 0 must be there for characters that are missing; it is a bare end.
    // The offsets count from 1, so the circle starts at 2 and ends before 2 + its size.
    const std::string glyphs = std::string{0, 2, 1, 1, 2, static_cast<char>(2 + circle.size()), 14} + circle;
    // Default and nominal width are both zero. A width in a glyph is added to the nominal one, so
    // the 500 stays 500.
    const std::string privateDict = {number(0), 20, number(0), 21};
    const std::string topDict = offset(charsetAt) + char(15) + offset(glyphsAt) + char(17) +
                                number(static_cast<int>(privateDict.size())) +
                                offset(glyphsAt + static_cast<int>(glyphs.size())) + char(18);
    const std::string topDicts = std::string{0, 1, 1, 1, static_cast<char>(1 + topDict.size())} + topDict;
    return header + names + topDicts + noStrings + noSubroutines + charset + glyphs + privateDict;
}

TEST(FontOutlineTest, CubicCurvesAreDrawnAsTheyAreShaped) {
    const TempFolder folder;
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before Font opens the file.
    std::ofstream(folder.path() + "/Quicksand-Bold.ttf", std::ios::binary) << CircleFont();
    Font font(folder.path());
    EXPECT_FLOAT_EQ(font.Advance('O'), 0.5f);

    const GlyphField field = font.RenderField('O');
    // Without this stop an empty field would skip the loops, leave worst at zero and pass.
    ASSERT_FALSE(field.pixels.empty());
    constexpr float kRadius = 0.15f;
    float worst = 0;
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            // Takes the middle of the pixel. Rows run down while the font's y runs up, hence the
            // minus.
            const Vec2 point = field.topLeft + Vec2(x + 0.5f, -y - 0.5f) / static_cast<float>(Font::kPixelsPerEm);
            const float inside = kRadius - glm::distance(point, Vec2(0.25f));
            // The value is 128 on the circle and changes by 127.5 over one spread: half a spread
            // outside gives 64.25, and beyond a full spread it is clamped.
            const float expected = std::clamp(128 + inside / Font::kSpread * 127.5f, 0.0f, 255.0f);
            worst = std::max(worst, std::abs(field.pixels[y * field.size.x + x] - expected));
        }
    }
    EXPECT_LT(worst, 10) << "in steps of the field, where one pixel is " << 127.5f / Font::kSpreadPixels;
}

struct BrokenFontPackage : TempFolder {
    BrokenFontPackage() {
        std::filesystem::create_directory(path() + "/fonts");
        std::ofstream(path() + "/fonts/Quicksand-Bold.ttf", std::ios::binary) << CircleFont(true);
    }
};

class BrokenFontTest : public PlatformTest {
protected:
    BrokenFontTest() : PlatformTest(Package()) {}

    // The base class needs the path before any member of this class exists, so the package is a
    // local static. It is written on first use and its folder outlasts every test of the fixture.
    static const std::string& Package() {
        static const BrokenFontPackage package;
        return package.path();
    }
};

TEST_F(BrokenFontTest, AGlyphThatCannotBeLoadedIsReportedOnce) {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    EXPECT_FALSE(atlas.GlyphOf('O').page);
    // Asked again so that a failure which is not remembered would be logged a second time.
    EXPECT_FALSE(atlas.GlyphOf('O').page);
    EXPECT_EQ(logs().Count("U+004F cannot be loaded"), 1) << testing::PrintToString(logs().errors());
}

TEST(FontOutlineTest, AMalformedOutlineIsRefused) {
    // A curve with one cubic control point, where two are needed.
    FT_Vector points[] = {{0, 0}, {64, 640}, {640, 0}};
    char tags[] = {FT_CURVE_TAG_ON, FT_CURVE_TAG_CUBIC, FT_CURVE_TAG_ON};
    // FreeType keeps the index of each contour's last point, not a count.
    short ends[] = {2};
    const FT_Outline outline{.n_contours = 1, .n_points = 3, .points = points, .tags = tags, .contours = ends};
    EXPECT_THAT([&] { OutlineEdges(outline, 16); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be traced")));
}

}  // namespace
}  // namespace Testing
