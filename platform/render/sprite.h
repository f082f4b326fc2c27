#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

class DrawList;

/// Where a sprite lies on its texture, and how it is sized.
struct SpriteLayout {
    Rect rect;          ///< In pixels from the top left of the texture.
    Vec4 border{0};     ///< Left, bottom, right and top, in pixels: the frame that slicing does not stretch.
    Vec2 pivot{0.5f};   ///< From the bottom left, 0..1.
    float density = 1;  ///< Pixels to one canvas unit.

    void Fields(FieldVisitor& field);
};

/// A named rectangle of a texture. Content reaches one as a part of its atlas: "path#name".
class Sprite : public Asset {
public:
    /// So many canvas units make one unit of the world.
    static constexpr float kUnitsPerWorldUnit = 100;

    Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout);
    /// The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const SpriteLayout& layout() const { return _layout; }

    /// The natural size, in canvas units.
    Vec2 size() const { return _layout.rect.size() / _layout.density; }
    /// Left, bottom, right and top, in canvas units.
    Vec4 border() const { return _layout.border / _layout.density; }
    bool hasBorder() const { return _layout.border != Vec4(0); }
    Vec2 pivot() const { return _layout.pivot; }

    /// The uv of a point of the sprite given as 0..1 from its **bottom left**.
    Vec2 UvAt(Vec2 fraction) const;
    /// Adds the whole sprite as a quad that reaches so far to the right of its centre and so far up.
    void AddQuad(DrawList& list, Vec3 center, Vec3 right, Vec3 up, const Color& color) const;

private:
    std::shared_ptr<Texture> _texture;
    SpriteLayout _layout;
};

/// Sprites packed onto shared pages; the asset type "SpriteAtlas". Its parts are its sprites, and its pages as
/// "page:0"… Leave at least 4 pixels between sprites, which are also drawn from the next two mip levels.
class SpriteAtlas : public Asset {
public:
    /// For building one: the pages first, then the sprites on them.
    void AddPage(std::shared_ptr<Texture> page);
    void AddSprite(const std::string& name, int page, const SpriteLayout& layout);

    void Load(const AssetData& data, const FieldContext& context) override;
    AssetData ToData() const;
    std::shared_ptr<Asset> FindPart(std::string_view name) const override;

    /// Null when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    const std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& sprites() const { return _sprites; }
    const std::vector<std::shared_ptr<Texture>>& pages() const { return _pages; }

private:
    std::vector<std::shared_ptr<Texture>> _pages;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
};

}  // namespace Platform
