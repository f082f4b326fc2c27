#pragma once

#include <map>
#include <string>

#include "platform/render/mesh.h"

namespace Platform {

/// The meshes of one model; the asset type "MeshSet". Each is a part of it: "path#head".
class MeshSet : public Asset {
public:
    /// Adds a baked mesh to the baked form of a set, which may start out empty.
    static void Pack(AssetData& set, std::string_view name, const AssetData& mesh);

    void Load(const AssetData& data, const FieldContext& context) override;
    std::shared_ptr<Asset> FindPart(std::string_view name) const override;

private:
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _meshes;
};

}  // namespace Platform
