/*
 * Adds the `park` command, which takes a snapshot of the loaded park: its phase, its buildings,
 * the camera and how many visitors and vehicles there are. It runs no frame, so two calls in a row
 * describe the same moment.
 */
#include "framework/tables/zoo_tables.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Menagerie;

Json::Array Buildings(const MBussinessScene& zoo) {
    Json::Array buildings;
    for (const auto& model : zoo.buildingModels()) {
        // The point is in window pixels, as `tap` takes them. It is not tested for lying on the
        // screen or under a panel.
        buildings.emplace_back(Json::Object{{"key", model->key()},
                                            {"level", model->data()->dataLevel()},
                                            {"point", WindowPoint(model->screenPoint())}});
    }
    return buildings;
}

const Command kPark("park", [](Session&, Arguments&) -> Json {
    const MBussinessScene* zoo = MBussinessScene::Current();
    if (!zoo) throw std::runtime_error("the park is not loaded");

    // May be null, in which case the answer has a null `phase`.
    const BusinessRowData* phase = zoo->sceneData().currentBusinessRow();
    const Vec3 focus = zoo->rig().focus();
    return Json::Object{
        {"phase", phase ? Json(phase->key) : Json()},
        {"visitors", static_cast<int>(zoo->population().tourists().size())},
        {"vehicles", static_cast<int>(zoo->population().cars().size())},
        {"buildings", Buildings(*zoo)},
        {"camera", Json::Object{{"x", focus.x}, {"z", focus.z}, {"distance", zoo->rig().distance()}}},
    };
});

}  // namespace
}  // namespace Drive
