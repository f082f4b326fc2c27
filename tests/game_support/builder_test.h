#pragma once

#include "game/foundation/items/e_item.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "tests/game_support/loaded_game_test.h"

namespace Testing {

/// The game on its home screen, with the steps by which a player buys, moves and upgrades buildings.
class BuilderTest : public LoadedGameTest {
protected:
    static constexpr int kPanda = 20001;
    static constexpr int kKiosk = 30001;  ///< Covers 2 × 2 cells, can be put away and has one upgrade.

    void SetUp() override;
    /// As pressing Play does, without its pop-ups and guide.
    void GoHome();

    static Menagerie::MBussinessScene& zoo() { return *Menagerie::MBussinessScene::Current(); }
    /// The first of that key, or null.
    static std::shared_ptr<Menagerie::MBuildingData> RecordOf(int key);
    static int gold() { return Count(Menagerie::EItem::GOLD); }
    /// Both the level and the celebrated one, without a celebration.
    static void SetPlayerLevel(int level);
    /// Stands a building in the park without paying or showing anything.
    void Own(int key);

    /// Taps that building's button in the open catalogue: "buy", "upgrade" or "set_able".
    void TapOnCard(int key, std::string_view button);
    /// From the home screen to the edit bar, by way of the catalogue's first tab.
    void Choose(int key, std::string_view button);
    /// From the home screen to the edit bar, by a long press.
    void Lift(int key);
    /// Drags the building in edit by that many cells along x and z.
    void DragBy(int cellsX, int cellsZ);
    void WaitForEditBar();

    static Platform::Vec2 WindowPointOf(Platform::Vec3 worldPoint);
    static Platform::Vec2 WindowPointOf(const Platform::Node& uiNode);
    static Platform::Ref<Platform::Node> SlotOf(int key);
};

}  // namespace Testing
