#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <optional>

namespace Platform {

/// The GL programs behind the built-in shaders. All of them write premultiplied colour.
enum class ProgramId { Mesh, PictureMesh, Silhouette, Solid, Sprite, Text, Cutout, Count };

/// Where the programs expect their inputs. The last five change per instance of a mesh.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormalOrEffect, kModelRow0, kModelRow1, kModelRow2, kTint, kPull };

struct Program {
    GLuint name = 0;
    GLint viewProjection = -1;
    GLint toSun = -1, sunColor = -1, ambientColor = -1;
    GLint wash = -1;    ///< Meshes: the colour that covers the model's own, and how far. Silhouettes: their colour.
    GLint offset = -1;  ///< Silhouettes: a shift across the view.
};

/// Compiles each program when it is first used: on a software renderer that is the dear part of starting up.
class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    const Program& Get(ProgramId id);

private:
    std::array<std::optional<Program>, static_cast<size_t>(ProgramId::Count)> _programs;
};

}  // namespace Platform
