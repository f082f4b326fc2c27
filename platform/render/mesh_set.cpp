/*
 * Keeps several baked meshes in one asset, their bytes laid end to end. Only byte counts are
 * stored, no offsets, so Load depends on meeting the entries in the order in which Pack appended
 * their bytes.
 */
#include "platform/render/mesh_set.h"

namespace Platform {
namespace {

constexpr std::string_view kTypeName = "MeshSet";
const AssetType<MeshSet> kMeshSetType(kTypeName);

}  // namespace

void MeshSet::Pack(AssetData& set, std::string_view name, const AssetData& mesh) {
    set.type = kTypeName;
    set.description.Set(name, Json::Object{{"mesh", mesh.description}, {"byteCount", mesh.bytes.size()}});
    set.bytes.insert(set.bytes.end(), mesh.bytes.begin(), mesh.bytes.end());
}

void MeshSet::Load(const AssetData& data, const FieldContext& context) {
    auto next = data.bytes.begin();
    for (const auto& [name, entry] : data.description.AsObject()) {
        const int byteCount = entry["byteCount"].AsInt();
        // Compared with the bytes that are left, before an iterator past the end could be formed.
        if (byteCount < 0 || byteCount > data.bytes.end() - next) throw JsonError("a mesh reaches past its set");
        _meshes[name] = DecodeAsset(path() + "#" + name, {"Mesh", entry["mesh"], {next, next + byteCount}}, context);
        next += byteCount;
    }
}

// Null for a name that the set does not have.
std::shared_ptr<Asset> MeshSet::FindPart(std::string_view name) const {
    const auto found = _meshes.find(name);
    return found == _meshes.end() ? nullptr : found->second;
}

}  // namespace Platform
