/*
 * Ties rectangles of textures to drawable quads and packs them into atlases that can be saved and
 * loaded. Pages must be added before the sprites on them, since a sprite takes its texture from
 * the page list by index. ToData writes the pages' bytes back to back with a JSON description of
 * each, and Load walks them in that same order.
 */
#include "platform/render/sprite.h"

#include <fmt/core.h>

#include "platform/render/draw_list.h"

namespace Platform {
namespace {

const AssetType<SpriteAtlas> kSpriteAtlasType("SpriteAtlas");

std::string PageName(std::size_t index) {
    return fmt::format("page:{}", index);
}

}  // namespace

void SpriteLayout::Fields(FieldVisitor& field) {
    field("rect", rect);
    field("border", border);
    field("pivot", pivot);
    field("density", density);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout)
    : _texture(std::move(texture)), _layout(layout) {}

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, {.rect = {0, 0, texture->size().x, texture->size().y}}) {}

Vec2 Sprite::UvAt(Vec2 fraction) const {
    // The fraction counts from the bottom but texture rows from the top, hence 1 - y. For a rect
    // at (4, 4) of 120 by 120 pixels, (0, 0) lands on pixel (4, 124), which is then divided by the
    // texture's size.
    return (_layout.rect.min() + _layout.rect.size() * Vec2(fraction.x, 1 - fraction.y)) / _texture->size();
}

void Sprite::AddQuad(DrawList& list, Vec3 center, Vec3 right, Vec3 up, const Color& color) const {
    const Color32 bytes = color;
    // `right` and `up` are half sides, so the quad is twice as long each way. Corners go from
    // bottom left up and round clockwise, each with its matching uv.
    list.AddQuad({{{center - right - up, UvAt({0, 0}), bytes},
                   {center - right + up, UvAt({0, 1}), bytes},
                   {center + right + up, UvAt({1, 1}), bytes},
                   {center + right - up, UvAt({1, 0}), bytes}}});
}

void SpriteAtlas::AddPage(std::shared_ptr<Texture> page) {
    // The name uses the page count before the push, which is the index the page is about to get.
    // The path is built from the atlas's own path at this moment.
    page->SetPath(path() + "#" + PageName(_pages.size()));
    _pages.push_back(std::move(page));
}

void SpriteAtlas::AddSprite(const std::string& name, int page, const SpriteLayout& layout) {
    if (page < 0 || page >= std::ssize(_pages)) throw JsonError("the sprite " + name + " is on no page");
    // Written as a negation so that NaN is refused too; sizes are divided by the density.
    if (!(layout.density > 0)) throw JsonError("the sprite " + name + " needs a density above 0");

    auto sprite = std::make_shared<Sprite>(_pages[page], layout);
    sprite->SetPath(path() + "#" + name);
    // A name used again replaces the earlier sprite in the map.
    _sprites[name] = std::move(sprite);
}

void SpriteAtlas::Load(const AssetData& data, const FieldContext& context) {
    std::span<const std::uint8_t> rest = data.bytes;
    for (const Json& description : data.description["pages"].AsArray()) {
        const auto byteCount = static_cast<std::size_t>(description["bytes"].AsInt64());
        // Checked before the slice is taken. A negative count becomes a huge unsigned number and
        // fails here as well.
        if (byteCount > rest.size()) throw JsonError("a page of the atlas is cut short");

        auto page = std::make_shared<Texture>();
        page->Load({.description = description, .bytes = {rest.begin(), rest.begin() + byteCount}}, context);
        AddPage(std::move(page));
        // Moves on to the next page: after a first page of 100 bytes, the second begins at byte
        // 100.
        rest = rest.subspan(byteCount);
    }
    for (const auto& [name, description] : data.description["sprites"].AsObject()) {
        SpriteLayout layout;
        FromJson(description, layout);
        AddSprite(name, description["page"].AsInt(), layout);
    }
}

AssetData SpriteAtlas::ToData() const {
    AssetData data{.type = "SpriteAtlas"};
    Json pages = Json::Array{};
    for (const auto& page : _pages) {
        AssetData baked = page->ToData();
        // The length must go in with the description, because Load has nothing else to tell where
        // one page ends.
        baked.description.Set("bytes", baked.bytes.size());
        pages.Push(std::move(baked.description));
        data.bytes.insert(data.bytes.end(), baked.bytes.begin(), baked.bytes.end());
    }
    Json sprites = Json::Object{};
    for (const auto& [name, sprite] : _sprites) {
        // Recovers the page index by comparing texture pointers; AddSprite took the texture from
        // this very list, so it is found.
        const auto page = std::find(_pages.begin(), _pages.end(), sprite->texture()) - _pages.begin();
        sprites.Set(name, ToJson(sprite->layout())).Set("page", page);
    }
    data.description.Set("pages", std::move(pages));
    data.description.Set("sprites", std::move(sprites));
    return data;
}

std::shared_ptr<Asset> SpriteAtlas::FindPart(std::string_view name) const {
    // Sprites come first, so one named like a page hides that page.
    if (auto sprite = GetSprite(name)) return sprite;
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (name == PageName(i)) return _pages[i];
    }
    return nullptr;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

}  // namespace Platform
