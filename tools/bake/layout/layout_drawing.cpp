/*
 * Reads a text drawing of a layout into a table row. Each line shows the same row of every layer,
 * side by side between bars, so tiles are gathered line by line, then sorted by layer and shifted
 * to the middle of the grid. Until that shift the positions are relative and rows below the first
 * are negative. Whatever breaks the format throws a ContentError, so no partial layout comes out.
 */
#include "tools/bake/layout/layout_drawing.h"

#include <fmt/core.h>

#include <cctype>

#include "game/mahjong/board/rules/layout_rules.h"
#include "platform/core/text.h"

namespace Bake {
namespace {

using namespace Menagerie::MahjPlayGameLogic;
namespace Text = Platform::Text;

constexpr char kBar = '|';

ECardType KindOf(char mark, const Location& where) {
    switch (mark) {
        case 'o': return ECardType::Normal;
        case 'b': return ECardType::Back;
        case 's': return ECardType::Stone;
        case 'c': return ECardType::LongZi;
        case 'k': return ECardType::Key;
        case 'f': return ECardType::Fog;
        case '*': return ECardType::SunShine;
        case 'T': return ECardType::AIMCard;
        default: throw ContentError(where, fmt::format("'{}' is no tile; the marks are o b s c k f * T", mark));
    }
}

/// What stands between the bars of one line: the same row of every layer.
std::vector<std::string> SplitIntoLayers(std::string_view line, const Location& where) {
    // A lone bar is both first and last character; without the size test, the length below would
    // wrap round. "|o b|s  |" gives the layers "o b" and "s  ".
    if (line.size() < 2 || line.front() != kBar || line.back() != kBar) {
        throw ContentError(where, "a line of the drawing must begin and end with a bar");
    }
    return Text::Split(line.substr(1, line.size() - 2), kBar);
}

// A digit right after a mark is its tag and takes up a column of its own. "o3 b" gives a tile with
// tag 3 at column 0 and one with tag 0 at column 3. A digit without a mark before it is refused by
// KindOf.
void ReadRow(const std::string& row, int y, int z, const Location& where, std::vector<CardState>& cards) {
    for (size_t column = 0; column < row.size(); ++column) {
        if (row[column] == ' ') continue;

        const MCardPos position{static_cast<int>(column), y, z};
        const ECardType kind = KindOf(row[column], where);
        // In the last column this reads the string's closing null character, which is no digit.
        const bool isTagged = std::isdigit(static_cast<unsigned char>(row[column + 1]));
        cards.emplace_back(position, kind, isTagged ? row[++column] - '0' : 0);
    }
}

/// What moves the range from `lowest` to `highest` so that its middle is `centre`.
int CentringShift(int lowest, int highest, int centre, std::string_view unit, const Location& where) {
    // From 2 to 8 around 10, the span is 6 and the shift 10 - 3 - 2 = 5, which gives 7 to 13. An
    // odd span has no whole middle and is refused.
    const int span = highest - lowest;
    // Keeps the lowest position from falling below 0 after the shift, which the unsigned bytes of
    // the row could not hold.
    if (span > 2 * centre)
        throw ContentError(where, fmt::format("the shape spans more than {} {}", 2 * centre + 1, unit));
    if (span % 2 != 0)
        throw ContentError(where, fmt::format("the shape must span an odd number of {} to be centred", unit));
    return centre - span / 2 - lowest;
}

Trelix::MahjlayoutRowData Centred(const std::vector<CardState>& cards, const Location& where) {
    if (cards.empty()) throw ContentError(where, "the drawing has no tile");
    const auto [left, right] = std::ranges::minmax(cards, {}, [](const CardState& card) { return card.cardPos().X; });
    const int shiftX = CentringShift(left.cardPos().X, right.cardPos().X, kCentreColumn, "columns", where);
    const auto [low, high] = std::ranges::minmax(cards, {}, [](const CardState& card) { return card.cardPos().Y; });
    const int shiftY = CentringShift(low.cardPos().Y, high.cardPos().Y, kCentreRow, "lines", where);

    // The five lists run in parallel: one index is the same tile in each, so they must grow
    // together.
    Trelix::MahjlayoutRowData layout;
    for (const CardState& card : cards) {
        layout.XPosList.push_back(static_cast<uint8_t>(card.cardPos().X + shiftX));
        layout.YPosList.push_back(static_cast<uint8_t>(card.cardPos().Y + shiftY));
        layout.ZPosList.push_back(static_cast<uint8_t>(card.cardPos().Z));
        layout.TypePosList.push_back(static_cast<uint8_t>(card.cardType()));
        layout.signList.push_back(static_cast<uint8_t>(card.cardTag()));
    }
    return layout;
}

}  // namespace

Trelix::MahjlayoutRowData ReadLayoutDrawing(std::string_view text, const std::string& file) {
    std::vector<CardState> cards;
    std::vector<std::string> firstRows;
    Location where{file};
    int y = 0;
    for (const std::string& untrimmed : Text::Split(text, '\n')) {
        // Counted before blank lines and those with # are skipped, so that faults name the line of
        // the file.
        ++where.line;
        const std::string_view line = Text::Trim(untrimmed);
        if (line.empty() || line.front() == '#') continue;

        const std::vector<std::string> rows = SplitIntoLayers(line, where);
        // The first line of the drawing sets the number of layers and their width. Spaces inside
        // the bars count, so short rows must be padded.
        if (firstRows.empty()) firstRows = rows;
        const auto isOfOtherWidth = [&](const std::string& row) { return row.size() != firstRows.front().size(); };
        if (rows.size() != firstRows.size() || std::ranges::any_of(rows, isOfOtherWidth)) {
            throw ContentError(where, "every line must have as many layers as the first, all of one width");
        }

        for (int z = 0; z < std::ssize(rows); ++z) ReadRow(rows[z], y, z, where, cards);
        --y;  // Rows run up the screen.
    }

    // Tiles were read line by line, with the layers mixed. The stable sort puts the lowest layer
    // first and keeps the reading order within a layer.
    std::ranges::stable_sort(cards, {}, [](const CardState& card) { return card.cardPos().Z; });
    return Centred(cards, {file});
}

}  // namespace Bake
