/*
 * Copies the meshes out of a template once, so that a face can later be looked up by number.
 */
#include "game/mahjong/tiles/m_mahjong_mesh_mgr.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"

namespace Menagerie::MahjPlayGameLogic {

MMahjongMeshMgr::MMahjongMeshMgr(const ObjectTemplate& mahjongMeshObj) {
    const Ref<Node> set = mahjongMeshObj.Instantiate();
    for (const Node* child : set->children()) {
        const MeshRenderer* renderer = child->TryGet<MeshRenderer>();
        // A child without a renderer still takes a slot, so later indices keep matching: if child
        // 1 has none, index 2 still gives child 2.
        _mahjongMeshDict.push_back(renderer ? renderer->mesh() : nullptr);
    }
    set->DestroyNow();
}

std::shared_ptr<Mesh> MMahjongMeshMgr::GetMahjongMesh(int index) const {
    if (index < 0) return nullptr;
    if (index >= std::ssize(_mahjongMeshDict) || !_mahjongMeshDict[index])
        throw std::runtime_error("_mahjongMeshObj is Null");
    return _mahjongMeshDict[index];
}

}  // namespace Menagerie::MahjPlayGameLogic
