/*
 * Checks that atlases and meshes come back unchanged from ToData and DecodeAsset, and that data
 * which contradicts its own description is refused with a JsonError.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

namespace Platform {
namespace {

SpriteAtlas TwoPageAtlas() {
    SpriteAtlas atlas;
    atlas.AddPage(std::make_shared<Texture>(8, 8));
    atlas.AddPage(std::make_shared<Texture>(4, 2, std::vector<std::uint8_t>(32, 7)));
    // The rect and border are in pixels of page 1, and a density of 2 halves them: 2 by 1 pixels
    // become a size of 1 by 0.5.
    atlas.AddSprite("frame", 1, {.rect = {2, 0, 2, 1}, .border = {1, 0, 1, 0}, .density = 2});
    return atlas;
}

Mesh Triangle() {
    return Mesh({{{0, 0, 0}}, {{0, 2, 0}}, {{3, 0, 1}}}, {0, 1, 2});
}

TEST(RenderAssetsTest, AnAtlasSurvivesBaking) {
    const auto atlas = DecodeAsset("icons", TwoPageAtlas().ToData(), {});
    const auto sprite = std::dynamic_pointer_cast<Sprite>(atlas->FindPart("frame"));

    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->path(), "icons#frame");
    EXPECT_EQ(sprite->size(), Vec2(1, 0.5f));
    EXPECT_EQ(sprite->border(), Vec4(0.5f, 0, 0.5f, 0));
    // The frame begins at pixel 2 of a page 4 wide, hence 0.5.
    EXPECT_EQ(sprite->UvAt({0, 0}), Vec2(0.5f, 0.5f));
    // The sprite must share the atlas's own page and not hold a second texture.
    EXPECT_EQ(sprite->texture(), atlas->FindPart("page:1"));
    EXPECT_EQ(sprite->texture()->CopyPixels(), std::vector<std::uint8_t>(32, 7));
}

TEST(RenderAssetsTest, AMeshSurvivesBaking) {
    const auto mesh = std::dynamic_pointer_cast<Mesh>(DecodeAsset("triangle", Triangle().ToData(), {}));

    EXPECT_EQ(mesh->indices(), Triangle().indices());
    EXPECT_EQ(mesh->bounds().max, Vec3(3, 2, 1));
}

TEST(RenderAssetsTest, MalformedDataIsRefused) {
    std::vector<AssetData> cases{TwoPageAtlas().ToData(), Triangle().ToData(), Triangle().ToData(),
                                 Texture(2, 2).ToData()};
    cases[0].bytes.pop_back();
    cases[1].bytes.pop_back();
    cases[2].bytes.back() = 1;  // An index far out of range.
    // The description now promises far more pixels than the bytes of a 2 by 2 texture can fill.
    cases[3].description.Set("width", 64);

    for (const AssetData& data : cases) EXPECT_THROW(DecodeAsset("bad", data, {}), JsonError) << data.type;
}

}  // namespace
}  // namespace Platform
