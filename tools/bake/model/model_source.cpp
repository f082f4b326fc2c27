#include "tools/bake/model/model_source.h"

#include <fmt/core.h>

#include "platform/render/sprite.h"
#include "tools/bake/sprite/atlas.h"

namespace Bake {
namespace {

const Baker kPalettes({.kind = "palettes"});

using TexturePtr = std::shared_ptr<Platform::Texture>;

Value ReadPalette(Job& job) {
    Value palette = Value::Object();
    for (const Source* source : job.FindAll("palettes", "models")) {
        const Value colors = job.ReadJson(*source);
        for (const auto& [name, color] : colors.members()) {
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

    const std::string atlasName = text.substr(1, hash - 1);
    const auto atlas = ReadAtlas(job, Value(atlasName, reference.where()));
    const auto sprite = atlas->GetSprite(text.substr(hash + 1));
    if (!sprite) reference.Fail(fmt::format("there is no sprite \"{}\"", text));

    const auto page = std::ranges::find(atlas->pages(), sprite->texture()) - atlas->pages().begin();
    const glm::vec2 topLeft = sprite->UvAt({0, 1}), size = sprite->UvAt({1, 0}) - topLeft;
    return {{fmt::format("@{}#page:{}", atlasName, page), {topLeft.x, topLeft.y, size.x, size.y}}, sprite->texture()};
}

glm::vec4 TexelAt(const Platform::Texture& texture, glm::vec2 uv) {
    const glm::ivec2 size(texture.width(), texture.height());
    const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * glm::vec2(size)), glm::ivec2(0), size - 1);
    const std::uint8_t* bytes = &texture.pixels()[4 * (static_cast<std::size_t>(texel.y) * size.x + texel.x)];
    return glm::vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
}

}  // namespace

Value ReadModelSource(Job& job, const Value& model) {
    return model.isString() ? job.ReadJson(job.Require("models", model)) : model;
}

ModelNode BuildModel(Job& job, const Value& parts) {
    return BuildModel(parts, {ReadPalette(job), [&](const Value& reference) { return FindSprite(job, reference).first; }});
}

SnapshotSubject PoseModel(Job& job, const Value& parts) {
    // All the pages stand side by side in one space, page n from u = n on.
    std::vector<TexturePtr> pages;
    const auto findPicture = [&](const Value& reference) {
        auto [picture, page] = FindSprite(job, reference);
        picture.uv.x += static_cast<float>(pages.size());
        pages.push_back(std::move(page));
        return picture;
    };

    SnapshotSubject subject;
    for (const Triangle& triangle : BuildModel(parts, {ReadPalette(job), findPicture}).Flattened()) {
        const bool isSolid = std::ranges::all_of(triangle, [](const ShapeVertex& vertex) { return vertex.color.a >= 1; });
        (isSolid ? subject.solid : subject.translucent).push_back(triangle);
    }
    if (pages.empty()) return subject;

    subject.decal = [pages](glm::vec2 uv) {
        const std::size_t page = std::min(static_cast<std::size_t>(uv.x), pages.size() - 1);
        return TexelAt(*pages[page], uv - glm::vec2(page, 0));
    };
    return subject;
}

}  // namespace Bake
