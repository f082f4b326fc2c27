// The commands that report on the tile game.

#include "framework/tables/sheet_format.h"
#include "game/foundation/constants/e_layer.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/dealer/deal.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/i_card.h"
#include "platform/host/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Menagerie::MahjPlayGameLogic;
using Menagerie::ELayer;

// In scene units: a tile farther than this along the ray counts as not tappable.
constexpr float kRayLength = 100;

// Both `board` and `deal` describe their tiles with this, so a script can read the two answers
// alike.
Json Describe(const CardState& card) {
    return Json::Object{{"x", card.cardPos().X},   {"y", card.cardPos().Y},
                        {"z", card.cardPos().Z},   {"kind", static_cast<int>(card.cardType())},
                        {"face", card.cardSign()}, {"free", card.isCanClick()}};
}

bool TapHits(Vec2 screenPoint, const ICard& card, const Camera& camera) {
    // Clamping leaves a point unchanged only if it is on the screen. On a screen of 1280 by 720,
    // (1300, 300) becomes (1280, 300) and is turned down.
    if (glm::clamp(screenPoint, Vec2(0), Screen::size()) != screenPoint) return false;
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPoint), kRayLength,
                                      Menagerie::MaskOf(ELayer::MahjongCard, ELayer::MahjongEffect));
    // The ray must meet this very tile first, so a point where another tile lies in front fails.
    // So does a point where the event system finds something, since that would take the tap.
    return hit && hit->node->id() == card.GetColliderInstanceID() && !EventSystem::Raycast(screenPoint);
}

/// The middle of the tile's top where that can be tapped, or else a part that shows.
Json FindTapPoint(const ICard& card, const Camera& camera) {
    if (!card.gameobject()) return {};

    // Zero stands first, so the middle is tried before the eight points around it.
    constexpr float kSteps[] = {0, -0.6f, 0.6f};
    for (const float row : kSteps) {
        for (const float column : kSteps) {
            const Vec3 onTop = card.gameobject()->TransformPoint({column * SizeX, SizeY / 2, row * SizeZ});
            const Vec2 screenPoint = camera.WorldToScreenPoint(onTop);
            if (TapHits(screenPoint, card, camera)) return WindowPoint(screenPoint);
        }
    }
    // A tile that shows at none of the nine points gets a null `point` but stays in the list.
    return {};
}

const Command kBoard("board", [](Session&, Arguments&) -> Json {
    const MGamePlaySingle& level = MGamePlaySingle::Current();
    // Without a layout the loop below runs over an empty list, so the command still answers, with
    // no tiles.
    const MCardLayout* layout = level.layoutManager() ? level.layoutManager()->currentLayout() : nullptr;

    Json tiles = Json::Array{};
    for (const auto& card : layout ? layout->cards() : CardList()) {
        Json tile = Describe(*card);
        tile.Set("point", FindTapPoint(*card, *level.GetRenderCamera()));
        tiles.Push(std::move(tile));
    }
    return Json::Object{{"playable", level.IsGaming()}, {"tiles", std::move(tiles)}};
});

/// The faces are in a table, and that is not there in the first frames of a launch.
std::vector<int> WaitForFaces(Session& session) {
    // At the session's 60 frames a second this is a minute of game time. After that the list is
    // asked for even if the sheet is still absent.
    constexpr int kMostFrames = 3600;
    for (int frame = 0; frame < kMostFrames && !Trelix::Tables::GetSheet<Trelix::CardsignSheetData>({}, true); ++frame)
        session.RunFrames(1);
    return MGLogicAssetModule::GetAllSignList();
}

const Command kDeal("deal", [](Session& session, Arguments& arguments) -> Json {
    const Json request = Json::Parse(arguments.Rest());
    Trelix::MahjlayoutRowData layout;
    FromJson(request, layout);
    // Checked before anything is dealt. The fault's text becomes the `error` of the answer.
    if (const auto fault = FindLayoutFault(layout)) throw std::runtime_error(*fault);

    const DealRules rules{
        LevelDiffStategy(WaitForFaces(session), Random::stream()).Cauculate(0, request["signcount"].AsInt())};
    Deal deal = DealFirst(CardsOf(layout), rules, Random::stream());
    // Not read again: it is here for what building it does with the cards, so it must stand before
    // the loop in which `Describe` asks each card whether it is free.
    const CardPile locked(deal.cards);

    Json tiles = Json::Array{};
    for (const CardState& card : deal.cards) tiles.Push(Describe(card));
    // Starts as null, unlike `tiles`, so a deal that comes without moves answers null and not an
    // empty array.
    Json moves;
    for (const auto& [first, second] : deal.moves.value_or(CardPairList())) moves.Push(Json::Array{first, second});
    return Json::Object{{"tiles", std::move(tiles)}, {"moves", std::move(moves)}};
});

}  // namespace
}  // namespace Drive
