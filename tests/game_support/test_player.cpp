/*
 * Plays levels by reading the board through the session and tapping points on the screen. WinLevel
 * and PlayUpToTargets share one loop: WaitForTurn gets past panels and returns a board, and
 * MakeMove taps a known pair or turns over a hidden tile. Faces seen that way are remembered by
 * place and feed later searches for a pair. The loops are bounded, so a level that hangs ends in
 * an exception.
 */
#include "tests/game_support/test_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "tests/game_support/rule_model.h"
#include "tools/drive/ui_survey.h"

namespace Testing {

using namespace Platform;

namespace {

constexpr int kFramesBetweenLooks = 15;
// With 15 frames between looks, 600 looks give up after about 9000 frames.
constexpr int kMostLooks = 600;
constexpr int kMostMoves = 3000;
/// Long enough for a panel to pop up, or to go.
constexpr int kPanelFrames = 30;

// Targets rank highest as they win the level, then the kinds that hinder or open others, and
// ordinary tiles last.
int Worth(const TestPlayer::Tile& tile) {
    if (tile.kind == RuleModel::kTarget) return 2;
    return tile.kind == RuleModel::kPlain || tile.kind == RuleModel::kFaceDown ? 0 : 1;
}

/// The tiles that can be chosen, the most promising first.
std::vector<TestPlayer::Tile> Candidates(std::vector<TestPlayer::Tile> tiles) {
    std::erase_if(tiles, [](const auto& tile) { return !tile.isFree || !tile.point; });
    // Descending by worth, then by place. Place starts with z, so among tiles of equal worth those
    // on higher levels come first.
    std::ranges::sort(tiles, std::greater(), [](const auto& tile) { return std::pair(Worth(tile), tile.place); });
    return tiles;
}

std::vector<TestPlayer::Tile> TilesOf(const Json& board) {
    std::vector<TestPlayer::Tile> tiles;
    for (const Json& each : board["tiles"].AsArray()) {
        TestPlayer::Tile& tile = tiles.emplace_back();
        tile.place = {each["z"].AsInt(), each["y"].AsInt(), each["x"].AsInt()};
        tile.kind = each["kind"].AsInt();
        tile.face = each["face"].AsInt();
        tile.isFree = each["free"].AsBool();
        // A null point leaves the field empty: Candidates then drops the tile, and Tap throws for
        // it.
        if (const Json& point = each["point"]; !point.isNull())
            tile.point = Vec2(point[0].AsFloat(), point[1].AsFloat());
    }
    return tiles;
}

}  // namespace

std::vector<TestPlayer::Tile> TestPlayer::Look() {
    return TilesOf(_session.Run("board"));
}

bool TestPlayer::IsPlayable() {
    return _session.Run("board")["playable"].AsBool();
}

void TestPlayer::WaitUntilPlayable() {
    for (int look = 0; !IsPlayable(); ++look) {
        if (look == kMostLooks) throw std::runtime_error("the board does not become playable");
        _session.RunFrames(kFramesBetweenLooks);
    }
}

void TestPlayer::Tap(const Tile& tile) {
    if (!tile.point) throw std::runtime_error(fmt::format("tile {} is out of reach", tile.positionKey()));
    _session.Tap(*tile.point);
}

// The board's answer gives the face of a hidden tile as well, so this method decides what the
// player may use. A face-down tile counts as known only if one was turned over at that place and
// its face is still the same.
std::optional<int> TestPlayer::KnownFace(const Tile& tile) const {
    if (tile.kind == RuleModel::kPlain) return tile.face;
    const auto seen = _seenFaces.find(tile.place);
    // After a shuffle or on a new board, what it remembers is of no use.
    if (tile.kind == RuleModel::kFaceDown && seen != _seenFaces.end() && seen->second == tile.face) return tile.face;
    return std::nullopt;
}

bool TestPlayer::Match(const Tile& first, const Tile& second) const {
    switch (first.kind) {
        case RuleModel::kTarget:
        case RuleModel::kSunshine:
        case RuleModel::kStone: return second.kind == first.kind;
        case RuleModel::kCage: return second.kind == RuleModel::kKey;
        case RuleModel::kKey: return second.kind == RuleModel::kCage;
        // The first test matters: two unknown faces are both empty and would otherwise compare as
        // equal.
        default: return KnownFace(first) && KnownFace(first) == KnownFace(second);
    }
}

std::optional<TestPlayer::Pair> TestPlayer::FindPair(const std::vector<Tile>& board) const {
    const std::vector<Tile> tiles = Candidates(board);
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
        // Match gives the same answer in either order, so only later tiles need a look. As the
        // list is sorted, the first pair found holds the most promising tile that has a partner.
        const auto second =
            std::find_if(first + 1, tiles.end(), [&](const Tile& other) { return Match(*first, other); });
        if (second != tiles.end()) return Pair{*first, *second};
    }
    return std::nullopt;
}

void TestPlayer::MakeMove(const std::vector<Tile>& board) {
    if (const std::optional<Pair> pair = FindPair(board)) {
        Tap(pair->first);
        // The tile that was chosen already may have been its partner.
        if (Look().size() == board.size()) Tap(pair->second);
        return;
    }

    for (const Tile& tile : Candidates(board)) {
        // Turning over a remembered tile would teach nothing: had it a known partner within reach,
        // FindPair would have returned the two.
        if (tile.kind != RuleModel::kFaceDown || KnownFace(tile)) continue;
        Tap(tile);
        _seenFaces[tile.place] = tile.face;
        return;
    }
    // Something is still in the air.
    _session.RunFrames(kFramesBetweenLooks);
}

TestPlayer::Pair TestPlayer::PlayUpToTargets() {
    for (int move = 0; move < kMostMoves; ++move) {
        // Here value() throws if the victory panel is already up, since WaitForTurn then returns
        // nothing.
        const std::vector<Tile> board = WaitForTurn().value();
        const std::optional<Pair> pair = FindPair(board);
        if (pair && pair->first.kind == RuleModel::kTarget) return *pair;
        MakeMove(board);
    }
    throw std::runtime_error("the targets never came free");
}

void TestPlayer::WinLevel() {
    for (int move = 0; move < kMostMoves; ++move) {
        const std::optional<std::vector<Tile>> board = WaitForTurn();
        // No board means that the victory panel is open, which is the one normal way out of this
        // loop.
        if (!board) return;
        MakeMove(*board);
    }
    throw std::runtime_error("the level goes on for ever");
}

std::optional<std::vector<TestPlayer::Tile>> TestPlayer::WaitForTurn() {
    for (int look = 0; look < kMostLooks; ++look) {
        const Json board = _session.Run("board");
        // The board is asked first; panels matter only while it cannot be played. Each round then
        // deals with what is open and lets 15 frames pass before looking again.
        if (board["playable"].AsBool()) return TilesOf(board);
        if (IsOpen("MVictoryPanel")) return std::nullopt;
        if (IsOpen("MDeadGamePanel")) EscapeStalemate();
        // Play on the fail panel is tapped only when there is no close button to tap, because
        // TapControl returns true once it has tapped one.
        if (IsOpen("MRealFailPanel") && !TapControl("system/close")) TapControl("MRealFailPanel/play");
        _session.RunFrames(kFramesBetweenLooks);
    }
    throw std::runtime_error("the level is stuck; open: " + _session.Run("panels").Dump());
}

void TestPlayer::EscapeStalemate() {
    // A count or a price on the button; a video is not for this player.
    const std::optional<Drive::UiNode> shuffle = Drive::FindTappable("MGamingPanel/shuffle");
    if (shuffle && std::ranges::any_of(shuffle->text, [](char each) { return each >= '0' && each <= '9'; })) {
        TapControl("MGamingPanel/shuffle");
    }
    // This is tried after a shuffle too. If the button is no longer there, TapControl finds
    // nothing and taps nothing.
    TapControl("MDeadGamePanel/endgame");
}

bool TestPlayer::TapControl(std::string_view name) {
    const std::optional<Drive::UiNode> control = Drive::FindTappable(name);
    if (!control) return false;
    _session.Tap(control->rect.center());
    // The frames pass before returning, so that the caller's next look sees the result of the tap.
    _session.RunFrames(kPanelFrames);
    return true;
}

bool TestPlayer::IsOpen(std::string_view panel) {
    const Json answer = _session.Run("panels");
    return std::ranges::count(answer["panels"].AsArray(), Json(panel)) > 0;
}

}  // namespace Testing
