#include "platform/render/gl/resource_cache.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/gl/programs.h"

namespace Platform {
namespace {

/// Smaller levels would blur the neighbours on an atlas page into each other.
constexpr GLint kLastMipLevel = 2;

/// Filtering straight colour would drag the colour of invisible pixels into every edge. Returns whether every pixel
/// is opaque.
bool Premultiply(std::vector<std::uint8_t>& pixels) {
    bool isOpaque = true;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        isOpaque = false;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
    return isOpaque;
}

/// The next smaller level of premultiplied pixels: each one the mean of the square of four above it. An odd last row or
/// column is left out, as the halved size leaves it.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, glm::ivec2 half) {
    std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half.x) * half.y * 4);
    const auto at = [&](int x, int y) {
        return pixels.data() +
               (static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) * 4;
    };
    std::uint8_t* target = smaller.data();
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const std::uint8_t* square[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                            at(2 * x + 1, 2 * y + 1)};
            for (int channel = 0; channel < 4; ++channel, ++target) {
                const int sum = square[0][channel] + square[1][channel] + square[2][channel] + square[3][channel];
                *target = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

/// Returns whether the picture is known to be opaque all over.
bool Upload(const Texture& texture) {
    const GLint wrap = texture.repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (texture.isRenderTarget() || texture.width() == 0) {
        const Color32 nothing = kClear;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &nothing);
        return false;
    }
    std::vector<std::uint8_t> pixels = texture.CopyPixels();
    if (texture.format() == PixelFormat::Field) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     pixels.data());
        return false;
    }
    const bool isOpaque = Premultiply(pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The smaller levels are made here: a software driver would first compile a program of its own to make them.
    glm::ivec2 size{texture.width(), texture.height()};
    for (GLint level = 0; level <= kLastMipLevel; ++level) {
        if (level > 0) {
            const glm::ivec2 half = glm::max(size / 2, 1);
            pixels = HalfSize(pixels, size, half);
            size = half;
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return isOpaque;
}

}  // namespace

GLuint ResourceCache::Bind(const std::shared_ptr<Texture>& texture) {
    TextureCopy& copy = _textures[texture.get()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version != texture->version()) {
        copy.source = texture;
        copy.version = texture->version();
        copy.isOpaque = Upload(*texture);
    }
    return copy.name;
}

bool ResourceCache::IsOpaque(const Texture& texture) const {
    const auto found = _textures.find(&texture);
    if (found == _textures.end()) return false;
    const TextureCopy& copy = found->second;
    return copy.isOpaque && copy.version == texture.version() && copy.source.lock().get() == &texture;
}

void ResourceCache::Bind(const std::shared_ptr<Mesh>& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh.get());
    MeshCopy& copy = entry->second;
    glBindVertexArray(copy.inputs);
    if (!isNew) return;

    copy.source = mesh;
    FillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices(), GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices(), GL_STATIC_DRAW);
    PointInput<MeshVertex>(kPosition, 3, GL_FLOAT, offsetof(MeshVertex, position));
    PointInput<MeshVertex>(kNormalOrEffect, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    PointInput<MeshVertex>(kUv, 2, GL_FLOAT, offsetof(MeshVertex, uv));
    PointInput<MeshVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    for (GLuint input = kModelRow0; input <= kPull; ++input) glVertexAttribDivisor(input, 1);
}

void ResourceCache::DropUnused() {
    const auto isUnused = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(_textures, isUnused);
    std::erase_if(_meshes, isUnused);
}

}  // namespace Platform
