/*
 * Starts a platform runtime on the package, finds the asset by the end of its path, and picks the
 * way to draw it from its type. A template is put on a small stage and captured after some frames;
 * atlases and textures are read back as pixels and need no frame. The runtime has to exist before
 * anything is loaded, and it outlives the asset.
 */
#include "tools/bake/preview.h"

#include <fmt/format.h>

#include <cstring>

#include "platform/core/runtime.h"
#include "platform/io/bundles/package.h"
#include "platform/io/files.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "tools/bake/pipeline/folders.h"
#include "tools/bake/sprite/svg.h"

namespace Bake {
namespace {

namespace Files = Platform::Files;

/// Long enough for a pop-in to end.
constexpr int kSettlingFrames = 60;

// SaveScreen finds the canvas by its position, so it must stay the second child. The canvas refers
// to the camera by name.
constexpr const char* kStage = R"({"children": [
    {"name": "camera", "position": [0, 0, -100],
     "Camera": {"orthographic": true, "background": "#5aa03c"}},
    {"name": "canvas", "layer": 5, "Canvas": {"camera": "camera"}, "CanvasScaler": {}}]})";

std::string FindShortPath(const std::string& packageFolder, const std::string& name) {
    // The slash makes the name match from the start of a file or folder name: "button" finds
    // "ui/button.asset" but not "ui/big_button.asset". The first match in listing order wins.
    for (const std::string& path : ListFilesBelow(Files::Join(packageFolder, Platform::Package::kBundleRoot))) {
        if (path.ends_with("/" + name) || path.substr(0, path.rfind('.')).ends_with("/" + name)) return path;
    }
    throw std::runtime_error(fmt::format("the package has no \"{}\"", name));
}

Picture ToPicture(const Platform::Texture& texture) {
    const std::vector<std::uint8_t> bytes = texture.CopyPixels();
    Picture picture(texture.width(), texture.height());
    // The byte count comes from the texture, so the picture must have the same pixel layout and at
    // least that much room.
    std::memcpy(&picture.pixels.front().r, bytes.data(), bytes.size());
    return picture;
}

Picture DrawContactSheet(const Platform::SpriteAtlas& atlas) {
    constexpr int kColumns = 10;
    constexpr int kCell = 160;
    constexpr int kRow = kCell + 24;
    constexpr float kLargestSide = kCell - 12;

    // Each page is copied once here, however many sprites lie on it. Sprites find their page by
    // the texture's address.
    std::map<const Platform::Texture*, Picture> pages;
    for (const auto& page : atlas.pages()) pages[page.get()] = ToPicture(*page);

    std::string cells;
    int count = 0;
    for (const auto& [name, sprite] : atlas.sprites()) {
        const Platform::Rect rect = sprite->layout().rect;
        Picture picture(static_cast<int>(rect.width), static_cast<int>(rect.height));
        // The negative offset shifts the page so that the sprite's corner lands on the picture's
        // origin.
        picture.Draw(pages[sprite->texture().get()], -static_cast<int>(rect.x), -static_cast<int>(rect.y));

        // Large sprites shrink to fit and small ones keep their size: 296 by 100 is scaled by 148
        // / 296 to 148 by 50.
        const Platform::Vec2 size = rect.size() * std::min(1.f, kLargestSide / std::max(rect.width, rect.height));
        // Integer division fills the sheet row by row. Sprite 13 goes to column 3 of row 1, so its
        // corner is at (480, 184) and its centre at (560, 264). Its name is written at y = 356, in
        // the 24 pixels that a row has below its cell.
        const glm::ivec2 corner(count % kColumns * kCell, count / kColumns * kRow);
        const Platform::Vec2 centre = Platform::Vec2(corner) + kCell / 2.0f;
        cells += fmt::format(R"(<image x="{}" y="{}" width="{}" height="{}" href="{}"/><text x="{}" y="{}">{}</text>)",
                             std::floor(centre.x - size.x / 2), std::floor(centre.y - size.y / 2), size.x, size.y,
                             ToDataUri(picture), centre.x, centre.y + kCell / 2.0f + 12, name);
        ++count;
    }

    const int width = kColumns * kCell;
    // Rounds up to whole rows: 10 sprites need one row and 13 need two. An empty atlas still gets
    // one, so the sheet never has zero height.
    const int height = std::max((count + kColumns - 1) / kColumns, 1) * kRow;
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><rect width="100%" height="100%" fill="#7d9a94"/>)"
        R"(<g font-family="Quicksand" font-weight="bold" font-size="14" text-anchor="middle">{}</g></svg>)",
        width, height, cells);
    return RasterizeSvg(svg, width, height, {atlas.path()});
}

void SaveScreen(const Platform::ObjectTemplate& subject, const std::string& pngFile) {
    const auto stage = Platform::BuildTree(Platform::Json::Parse(kStage));
    subject.Instantiate(stage->Child(1));
    // A capture right after Instantiate would show opening animations at their start, so the
    // frames run first.
    for (int frame = 0; frame < kSettlingFrames; ++frame) Platform::Runtime::Current().RunFrame();
    Platform::Renderer::Current().Capture().SavePng(pngFile);
}

}  // namespace

void SavePreview(const std::string& packageFolder, const std::string& name, const std::string& pngFile) {
    Platform::RuntimeOptions options;
    options.packageFolder = packageFolder;
    // Declared before the asset, so that it is destroyed after it.
    const Platform::Runtime runtime(options);

    const std::string shortPath = FindShortPath(packageFolder, name);
    const std::shared_ptr<Platform::Asset> asset = Platform::Package::LoadAsset(shortPath);
    if (const auto* subject = dynamic_cast<const Platform::ObjectTemplate*>(asset.get()))
        return SaveScreen(*subject, pngFile);

    const auto* atlas = dynamic_cast<const Platform::SpriteAtlas*>(asset.get());
    const auto* texture = dynamic_cast<const Platform::Texture*>(asset.get());
    if (!atlas && !texture) throw std::runtime_error(shortPath + " has no picture");
    if (!Files::Write(pngFile, (atlas ? DrawContactSheet(*atlas) : ToPicture(*texture)).ToPng())) {
        throw std::runtime_error("cannot write " + pngFile);
    }
}

}  // namespace Bake
