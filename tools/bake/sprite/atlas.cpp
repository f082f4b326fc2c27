/*
 * Draws sprites from their recipes and packs them into atlas pages, and bakes single pictures into
 * textures. BuildAtlas is the shared path for atlases: DrawSprites merges and draws the recipes,
 * and Pack lays them out page by page, called through the job's cache under a key made from the
 * drawn results. BakeAtlas emits the outcome, while ReadAtlas loads it for a caller that names an
 * atlas. Within packing, the id of a cell is the index of its sprite, so the sprites must keep
 * their order.
 */
#include "tools/bake/sprite/atlas.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "platform/io/bundles/hash128.h"
#include "tools/bake/sprite/recipe.h"

namespace Bake {
namespace {

using Platform::AssetData;
using Platform::SpriteAtlas;

// Page sides double from this one to the largest: 256, 512, 1024, 2048.
constexpr int kSmallestPage = 256;
constexpr int kLargestPage = 2048;
/// Around each sprite, filled with its edge. Sprites are also drawn from two smaller mip levels.
constexpr int kMargin = 4;

struct NamedSprite {
    std::string name;
    Value recipe;
    DrawnSprite drawn;
};

std::shared_ptr<Platform::Texture> ToTexture(const Picture& picture) {
    // The pixels are copied as raw bytes from the first one's r onwards, so the picture must have
    // at least one pixel and the memory layout of Pixel is what the texture receives.
    const std::uint8_t* bytes = &picture.pixels.front().r;
    return std::make_shared<Platform::Texture>(picture.width, picture.height,
                                               std::vector(bytes, bytes + picture.pixels.size() * sizeof(Pixel)));
}

int CellSide(int side) {
    // Rounds up to a multiple of the margin, then adds a margin on both sides: 30 becomes 32 + 8 =
    // 40. A multiple of 4 can be halved twice for the smaller mip levels and still be whole: 40,
    // 20, 10.
    return (side + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

std::vector<NamedSprite> DrawSprites(Job& job, const std::vector<const Source*>& sources) {
    std::vector<NamedSprite> sprites;
    for (const Source* source : sources) {
        const Value recipes = job.ReadJson(*source);
        for (const auto& [name, recipe] : recipes.members()) {
            // Several sources may give the same sprite as long as the recipes match as compact
            // JSON. If they differ, the later one is reported and the first is kept.
            const auto known = std::ranges::find(sprites, name, &NamedSprite::name);
            if (known == sprites.end()) {
                // Blank until drawn, so that a faulty recipe is not reported again wherever its sprite is named.
                sprites.push_back({name, recipe, {Picture(1, 1), {}}});
            } else if (known->recipe.Dump() != recipe.Dump()) {
                job.Report(recipe.where(),
                           fmt::format("the atlas has another \"{}\" from {}", name, known->recipe.where().ToString()));
            }
        }
    }

    // The list no longer grows from here on, and each call writes only the element of its own
    // index.
    job.ForEach(sprites.size(), [&](size_t index) {
        DrawnSprite drawn = DrawSprite(job, sprites[index].recipe);
        // The longest side that passes is 2040, whose cell is exactly 2048; 2041 is rounded to
        // 2044 and needs 2052. This ensures that any cell fits on an empty page of the largest
        // size, which Pack needs in order to finish.
        if (CellSide(std::max(drawn.picture.width, drawn.picture.height)) > kLargestPage) {
            sprites[index].recipe.Fail("too large for an atlas; make it a texture");
        }
        sprites[index].drawn = std::move(drawn);
    });
    return sprites;
}

/// Places as many cells as fit on the smallest square page that takes them all, or else on the largest.
void PlaceCells(std::vector<stbrp_rect>& cells) {
    for (int side = kSmallestPage; side <= kLargestPage; side *= 2) {
        // One node for each pixel of width lets the packer work without rounding widths up.
        std::vector<stbrp_node> skyline(static_cast<size_t>(side));
        stbrp_context packer;
        stbrp_init_target(&packer, side, side, skyline.data(), side);
        // A nonzero result means that every cell was placed. Otherwise the next, larger try
        // overwrites the positions, and after the last one was_packed tells which cells found
        // room.
        if (stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return;
    }
}

void CopyIntoCell(const Picture& picture, const stbrp_rect& cell, Picture& page) {
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            // Clamping repeats the edge pixels into the margin. For a picture 30 wide in a cell of
            // 40, columns 0 to 3 repeat its column 0, 4 to 33 hold the picture, and 34 to 39
            // repeat its column 29.
            page.At(cell.x + x, cell.y + y) = picture.At(std::clamp(x - kMargin, 0, picture.width - 1),
                                                         std::clamp(y - kMargin, 0, picture.height - 1));
        }
    }
}

void AddPage(SpriteAtlas& atlas, const std::vector<NamedSprite>& sprites, const std::vector<stbrp_rect>& cells) {
    glm::ivec2 extent(0);
    // The page is cut to the area in use, so it can be smaller than the square the cells were
    // packed into.
    for (const stbrp_rect& cell : cells) extent = glm::max(extent, {cell.x + cell.w, cell.y + cell.h});

    Picture page(extent.x, extent.y);
    for (const stbrp_rect& cell : cells) CopyIntoCell(sprites[static_cast<size_t>(cell.id)].drawn.picture, cell, page);
    atlas.AddPage(ToTexture(page));

    for (const stbrp_rect& cell : cells) {
        const NamedSprite& sprite = sprites[static_cast<size_t>(cell.id)];
        // The place leaves out the margin, so the sprite's rectangle covers the picture alone.
        const Platform::Vec4 place(cell.x + kMargin, cell.y + kMargin, sprite.drawn.picture.width,
                                   sprite.drawn.picture.height);
        Platform::SpriteLayout layout = sprite.drawn.layout;
        layout.rect = {place.x, place.y, place.z, place.w};
        // The page was appended just above, so its index is the last one.
        atlas.AddSprite(sprite.name, static_cast<int>(atlas.pages().size()) - 1, layout);
    }
}

AssetData Pack(const std::vector<NamedSprite>& sprites) {
    std::vector<stbrp_rect> waiting;
    for (const NamedSprite& sprite : sprites) {
        // The id is set to the index of the sprite, which lets a cell find it again after the
        // cells are reordered.
        waiting.push_back({static_cast<int>(waiting.size()), CellSide(sprite.drawn.picture.width),
                           CellSide(sprite.drawn.picture.height), 0, 0, 0});
    }

    SpriteAtlas atlas;
    // Each round fills one page and carries the rest over to the next. At least one cell is placed
    // every time, since DrawSprites refuses any that would not fit on an empty page. Without
    // sprites the atlas has no pages.
    while (!waiting.empty()) {
        PlaceCells(waiting);
        // Moves the cells still waiting to the front and returns the placed ones behind them,
        // which can then be cut off the end. Being stable, it keeps the order within both groups.
        const auto placed =
            std::ranges::stable_partition(waiting, [](const stbrp_rect& cell) { return !cell.was_packed; });
        AddPage(atlas, sprites, {placed.begin(), placed.end()});
        waiting.erase(placed.begin(), placed.end());
    }
    return atlas.ToData();
}

AssetData BuildAtlas(Job& job, const std::vector<const Source*>& sources) {
    std::vector<NamedSprite> sprites = DrawSprites(job, sources);
    std::string inputs = "atlas";
    for (NamedSprite& sprite : sprites) {
        // The key is made from names, layouts and drawn pixels rather than recipes, so a change in
        // how a recipe is drawn also changes it.
        inputs += fmt::format(" {} {} {}", sprite.name, Platform::ToJson(sprite.drawn.layout).Dump(),
                              Platform::Hash128::Of(sprite.drawn.picture.ToBytes()).ToString());
    }
    return job.CachedAsset("sprite", inputs, [&] { return Pack(sprites); });
}

void BakeAtlas(Job& job) {
    job.Emit(BuildAtlas(job, job.sources()));
}

void BakeTexture(Job& job) {
    const bool isDrawing = job.source().extension == ".svg";
    Value recipe = isDrawing ? Value() : job.ReadJson();
    // "repeats" describes the texture and not the drawing, so it is taken out before the recipe is
    // drawn. An .svg source has no recipe and thus does not repeat.
    const Value repeats = recipe.isObject() ? recipe.Take("repeats") : Value();

    const auto texture = ToTexture((isDrawing ? DrawSprite(job, job.source()) : DrawSprite(job, recipe)).picture);
    // An absent or null "repeats" means false; any other value that is not a flag throws.
    texture->SetRepeats(!repeats.isNull() && repeats.flag());
    job.Emit(texture->ToData());
}

const Baker kPictureBakers[] = {
    Baker({"sprites", "uiproject", "spriteatlas", ".spriteatlas", BakeAtlas, Grouping::SameName}),
    Baker({"world_sprites", "resources", "spriteatlas", ".spriteatlas", BakeAtlas, Grouping::SameName}),
    Baker({"textures", "uiproject", "texture2d", ".png", BakeTexture}),
    Baker({"world_textures", "resources", "texture2d", ".png", BakeTexture}),
    Baker({"backgrounds", "resources", "bg", ".jpg", BakeTexture}),
};

}  // namespace

std::shared_ptr<SpriteAtlas> ReadAtlas(Job& job, const Value& name) {
    // The leading "@" is optional, so "@icons" and "icons" name the same atlas.
    const std::string bareName = name.text().substr(name.text().starts_with('@') ? 1 : 0);
    std::vector<const Source*> sources = job.FindAll("sprites", bareName);
    // World sprites are consulted only when no source under "sprites" has the name, so the two
    // kinds are not mixed in one atlas.
    if (sources.empty()) sources = job.FindAll("world_sprites", bareName);
    if (sources.empty()) name.Fail(fmt::format("there is no atlas \"{}\"", bareName));

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Load(BuildAtlas(job, sources), {});
    return atlas;
}

}  // namespace Bake
