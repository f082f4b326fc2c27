#pragma once

#include <memory>
#include <vector>

#include "game/foundation/menagerie.h"

namespace Platform {
class Mesh;
class ObjectTemplate;
}  // namespace Platform

namespace Menagerie::MahjPlayGameLogic {

/// The face meshes of a mesh set: a template whose child i shows the face with the Cardsign `index` i.
class MMahjongMeshMgr {
public:
    explicit MMahjongMeshMgr(const ObjectTemplate& mahjongMeshObj);

    /// Null for a negative index. Throws for one that names no mesh.
    std::shared_ptr<Mesh> GetMahjongMesh(int index) const;

private:
    std::vector<std::shared_ptr<Mesh>> _mahjongMeshDict;
};

}  // namespace Menagerie::MahjPlayGameLogic
