/*
 * Keeps a table from type names to functions that make empty assets, and uses it to decode baked
 * data. References are resolved through the context's resolver, with anything after a '#' looked
 * up as a part of the asset found.
 */
#include "platform/core/asset.h"

#include <fmt/core.h>

#include <map>

#include "platform/core/text.h"

namespace Platform {
namespace {

// A local static is built on first use, so registrations made by globals in other source files
// find it ready, whatever their order.
auto& AssetTypes() {
    static std::map<std::string, std::shared_ptr<Asset> (*)(), std::less<>> types;
    return types;
}

}  // namespace

std::string Asset::name() const {
    const std::size_t mark = _path.find('#');
    return mark == std::string::npos ? std::string(Text::FileStem(_path)) : _path.substr(mark + 1);
}

void RegisterAssetType(std::string_view name, std::shared_ptr<Asset> (*make)()) {
    // The first registration of a name stays; a later one is ignored.
    AssetTypes().emplace(name, make);
}

std::shared_ptr<Asset> DecodeAsset(std::string path, const AssetData& data, const FieldContext& context) {
    const auto type = AssetTypes().find(data.type);
    if (type == AssetTypes().end()) throw JsonError(fmt::format("unknown asset type \"{}\"", data.type));
    std::shared_ptr<Asset> asset = type->second();
    // Set before loading, so `path` and `name` already answer inside `Load`.
    asset->SetPath(std::move(path));
    asset->Load(data, context);
    return asset;
}

std::shared_ptr<Asset> ReadAssetReference(const Json& json, const FieldContext& context) {
    if (json.isNull() || json.AsString().empty()) return nullptr;
    const std::string_view reference = json.AsString();
    const std::size_t mark = reference.find('#');
    // Without a '#', `mark` is npos and the whole reference is the path.
    std::shared_ptr<Asset> asset = context.assets ? context.assets->FindAsset(reference.substr(0, mark)) : nullptr;
    if (asset && mark != std::string_view::npos) asset = asset->FindPart(reference.substr(mark + 1));
    if (!asset) throw JsonError(fmt::format("there is no asset \"{}\"", reference));
    return asset;
}

Json WriteAssetReference(const std::shared_ptr<Asset>& asset, const FieldContext& context) {
    if (!asset) return {};
    return context.assets ? context.assets->ReferenceTo(asset) : asset->path();
}

}  // namespace Platform
