#pragma once

#include "platform/render/blend.h"
#include "platform/render/shader_values.h"
#include "platform/render/texture.h"

namespace Platform {

/// The built-in shaders; docs/content/rendering.md lists the values that each reads.
enum class Shader {
    Lit,      ///< Vertex colours under the sun, with the picture laid over them.
    Unlit,    ///< The same without light.
    Ghost,    ///< Lit and see-through, showing only its nearest surface.
    Outline,  ///< Only the line around a mesh: a camera's replacement.
    Sprite,   ///< A sprite times its colour.
    Grid,     ///< A sprite once for each cell of a grid, in a free or a blocked colour.
    Overlay,  ///< The texture "_RTTex" over a camera's whole picture.
};
constexpr auto EnumNames(Shader) {
    return std::array{"lit", "unlit", "ghost", "outline", "sprite", "grid", "overlay"};
}

/// How a surface is drawn; the asset type "Material", whose description is its fields. It is shared: a change shows on
/// every renderer that uses it.
class Material : public Asset {
public:
    static constexpr int kAutomaticQueue = -1;

    Shader shader = Shader::Lit;
    Color color = kWhite;
    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Opaque;  ///< Sprites and particles take opaque for alpha.
    bool depthTest = true;
    std::optional<bool> depthWrite;  ///< When left out, only an opaque mesh writes depth.
    bool doubleSided = false;
    int queue = kAutomaticQueue;
    ShaderValues values;

    /// The width, in screen units, of the line around a mesh; 0 for none.
    float outlineWidth() const;

    void Fields(FieldVisitor& field);
    void Load(const AssetData& data, const FieldContext& context) override;
};

}  // namespace Platform
