#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/gl/gl_object.h"
#include "platform/render/mesh.h"

namespace Platform {

/// The GL copies of textures and meshes: made when they are first drawn, and dropped once their asset is gone.
class ResourceCache {
public:
    /// Makes it the texture that is sampled, and returns its name.
    GLuint Bind(const std::shared_ptr<Texture>& texture);
    /// Binds a vertex array with all of a mesh's inputs; those of its instances are still to be pointed.
    void Bind(const std::shared_ptr<Mesh>& mesh);
    /// Whether the texture, as last bound, has no pixel that lets anything through. False before it is first bound.
    bool IsOpaque(const Texture& texture) const;

    /// Call it before each frame: a new asset may have taken the address of a dead one.
    void DropUnused();

private:
    struct TextureCopy {
        std::weak_ptr<Texture> source;
        GlTexture name;
        int version = -1;
        bool isOpaque = false;
    };
    struct MeshCopy {
        std::weak_ptr<Mesh> source;
        GlVertexArray inputs;
        GlBuffer vertices, indices;
    };

    std::unordered_map<const Texture*, TextureCopy> _textures;
    std::unordered_map<const Mesh*, MeshCopy> _meshes;
};

}  // namespace Platform
