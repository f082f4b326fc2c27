#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fields.h"

namespace Platform {

/// An asset as it is baked: a description, and bulk data (pixels, vertices, samples) if it has any.
struct AssetData {
    std::string type;  ///< The name given to `AssetType`.
    Json description;
    std::vector<std::uint8_t> bytes;
};

/// Shared content: a texture, a mesh, a template, a sheet. A field of type `std::shared_ptr<SomeAsset>` is written in
/// JSON as the asset's path, or as "path#part" for a part of one, such as a sprite of an atlas.
class Asset {
public:
    static constexpr bool kIsAsset = true;

    virtual ~Asset() = default;

    /// Takes the baked form, throwing for a malformed one. Other assets are reached through the context.
    virtual void Load(const AssetData& /*data*/, const FieldContext& /*context*/) {}
    virtual std::shared_ptr<Asset> FindPart(std::string_view /*name*/) const { return nullptr; }

    const std::string& path() const { return _path; }
    /// The part's name, or else the file name without its extension.
    std::string name() const;
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

/// Makes and loads an asset of a registered type. Throws for an unknown type or malformed data.
std::shared_ptr<Asset> DecodeAsset(std::string path, const AssetData& data, const FieldContext& context);

void RegisterAssetType(std::string_view name, std::shared_ptr<Asset> (*make)());

/// Defined once beside each asset class: `const AssetType<Mesh> kMeshType("Mesh");`.
template <class T>
struct AssetType {
    explicit AssetType(std::string_view name) {
        RegisterAssetType(name, []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); });
    }
};

/// Turns the references in a description into assets.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// The whole asset at that path, or null.
    virtual std::shared_ptr<Asset> FindAsset(std::string_view path) = 0;
    /// The reference to write for an asset.
    virtual std::string ReferenceTo(const std::shared_ptr<Asset>& asset) { return asset->path(); }
};

/// Null for null or "". Throws `JsonError` for a reference that leads nowhere.
std::shared_ptr<Asset> ReadAssetReference(const Json& json, const FieldContext& context);
Json WriteAssetReference(const std::shared_ptr<Asset>& asset, const FieldContext& context);

template <std::derived_from<Asset> T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const FieldContext& context) {
        const std::shared_ptr<Asset> asset = ReadAssetReference(json, context);
        value = std::dynamic_pointer_cast<T>(asset);
        if (asset && !value) throw JsonError(json.Dump() + " is an asset of another kind");
    }
    static Json Write(const std::shared_ptr<T>& value, const FieldContext& context) {
        return WriteAssetReference(value, context);
    }
};

}  // namespace Platform
