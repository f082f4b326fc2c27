/*
 * Connects the model builder to the content: it reads the parts, merges the palettes and looks up
 * sprites in their atlases. BuildModel gives nodes whose pictures refer to atlas pages, for
 * baking. PoseModel flattens the same tree for drawing, sorts the triangles by opacity and
 * supplies the pixels itself.
 */
#include "tools/bake/model/model_source.h"

#include <fmt/core.h>

#include "platform/render/sprite.h"
#include "tools/bake/sprite/atlas.h"

namespace Bake {
namespace {

const Baker kPalettes({.kind = "palettes", .grouping = Grouping::SameName});

using TexturePtr = std::shared_ptr<Platform::Texture>;

Value ReadPalette(Job& job) {
    Value palette = Value::Object();
    for (const Source* source : job.FindAll("palettes", "models")) {
        const Value colors = job.ReadJson(*source);
        for (const auto& [name, color] : colors.members()) {
            // A name may be defined only once across all the palettes, so the order in which they
            // are read can't change a colour.
            if (palette.Find(name)) color.Fail(fmt::format("the palette has \"{}\" already", name));
            palette.Set(name, color);
        }
    }
    return palette;
}

std::pair<ModelPicture, TexturePtr> FindSprite(Job& job, const Value& reference) {
    const std::string& text = reference.text();
    const std::size_t hash = text.find('#');
    if (!text.starts_with('@') || hash == std::string::npos) reference.Fail("expected \"@atlas#sprite\"");

    // "@park#tree" splits into the atlas "park" and the sprite "tree". If the sprite lies on the
    // first page, the texture is "@park#page:0".
    const std::string atlasName = text.substr(1, hash - 1);
    const auto atlas = ReadAtlas(job, Value(atlasName, reference.where()));
    const auto sprite = atlas->GetSprite(text.substr(hash + 1));
    if (!sprite) reference.Fail(fmt::format("there is no sprite \"{}\"", text));

    const auto page = std::ranges::find(atlas->pages(), sprite->texture()) - atlas->pages().begin();
    const glm::vec2 topLeft = sprite->UvAt({0, 1}), size = sprite->UvAt({1, 0}) - topLeft;
    return {{fmt::format("@{}#page:{}", atlasName, page), {topLeft.x, topLeft.y, size.x, size.y}}, sprite->texture()};
}

/// A texture's pixels, unpacked.
struct Page {
    explicit Page(const Platform::Texture& texture) : size(texture.size()), pixels(texture.CopyPixels()) {}

    glm::vec4 At(glm::vec2 uv) const {
        // Clamped because an edge coordinate of 1 would fall just outside: in a texture 256 wide
        // it gives texel 256, and the last one is 255.
        const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * glm::vec2(size)), glm::ivec2(0), size - 1);
        const std::uint8_t* bytes = &pixels[4 * (static_cast<std::size_t>(texel.y) * size.x + texel.x)];
        return glm::vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
    }

    glm::ivec2 size;
    std::vector<std::uint8_t> pixels;
};

}  // namespace

Value ReadModelSource(Job& job, const Value& model) {
    return model.isString() ? job.ReadJson(job.Require("models", model)) : model;
}

ModelNode BuildModel(Job& job, const Value& parts) {
    // The lambda refers to the job, which is fine because it is called only while the model is
    // being built.
    return BuildModel(parts,
                      {ReadPalette(job), [&](const Value& reference) { return FindSprite(job, reference).first; }});
}

SnapshotSubject PoseModel(Job& job, const Value& parts) {
    // All the pages stand side by side in one space, page n from u = n on.
    std::vector<Page> pages;
    std::map<std::string, std::size_t> indexOfPage;
    const auto findPicture = [&](const Value& reference) {
        auto [picture, texture] = FindSprite(job, reference);
        const auto [entry, isNew] = indexOfPage.try_emplace(picture.page, pages.size());
        if (isNew) pages.emplace_back(*texture);
        // Only u is shifted, so 0.25 on the second page becomes 1.25. The decal function below
        // undoes this.
        picture.uv.x += static_cast<float>(entry->second);
        return picture;
    };

    SnapshotSubject subject;
    // Building calls findPicture and so fills the pages, which is why they are moved into the
    // decal only after this loop.
    for (const Triangle& triangle : BuildModel(parts, {ReadPalette(job), findPicture}).Flattened()) {
        const bool isSolid =
            std::ranges::all_of(triangle, [](const ShapeVertex& vertex) { return vertex.color.a >= 1; });
        (isSolid ? subject.solid : subject.translucent).push_back(triangle);
    }
    // Without pictures the decal stays empty, and PaintIcon relies on that to tell which icons it
    // can cache.
    if (pages.empty()) return subject;

    subject.decal = [pages = std::move(pages)](glm::vec2 uv) {
        // The whole part of u selects the page. The right edge of the last one needs the limit:
        // with two pages, u = 2 stays on page 1 and is read there at 1.
        const std::size_t page = std::min(static_cast<std::size_t>(uv.x), pages.size() - 1);
        return pages[page].At(uv - glm::vec2(page, 0));
    };
    return subject;
}

}  // namespace Bake
