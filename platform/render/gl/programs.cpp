/*
 * Holds the shader sources and builds a program from them when it is first asked for. Three mesh
 * programs share one vertex shader, varied by defines, and four flat programs share another; each
 * adds a fragment shader. Input locations are fixed in the source, so one vertex array serves
 * every program of its kind. Results come out premultiplied by alpha, which the silhouette leaves
 * to whoever sets `wash`.
 */
#include "platform/render/gl/programs.h"

#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// Without a GPU every pixel is paid for on the processor, so all that can be is worked out per vertex.

constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 modelRow0;
layout(location = 5) in vec4 modelRow1;
layout(location = 6) in vec4 modelRow2;
layout(location = 7) in vec4 tint;
layout(location = 8) in float pull;
uniform mat4 viewProjection;
uniform vec3 toSun, sunColor, ambientColor;
uniform vec4 wash;
uniform vec2 offset;
invariant gl_Position;
out vec4 vColor;
#ifdef PICTURE
out vec4 vPictureShade;
out vec2 vUv;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    gl_Position = viewProjection * vec4(dot(modelRow0, local), dot(modelRow1, local), dot(modelRow2, local), 1.0);
    gl_Position.z = mix(gl_Position.z, -gl_Position.w, pull);
#ifdef SILHOUETTE
    gl_Position.xy += offset * gl_Position.w;
    vColor = wash;
#else
    vec3 facing = vec3(dot(modelRow0.xyz, normal), dot(modelRow1.xyz, normal), dot(modelRow2.xyz, normal));
    float sunlight = max(dot(facing, toSun), 0.0) * inversesqrt(max(dot(facing, facing), 1e-12));
    vec4 shade = vec4((ambientColor + sunColor * sunlight) * tint.rgb, 1.0) * tint.a;
    vColor = vec4(mix(color.rgb, wash.rgb, wash.a), 1.0) * color.a * shade;
#ifdef PICTURE
    vUv = uv;
    vPictureShade = shade;
#endif
#endif
})";

// `effect` holds the edge in x and the grey in y. It is passed on flat, so a triangle takes it
// from a single corner and all its corners should agree. Grey is mixed in before the
// multiplication by alpha.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 effect;
uniform mat4 viewProjection;
out vec4 vColor;
out vec2 vUv;
flat out vec2 vEffect;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), effect.y) * color.a, color.a);
    vUv = uv;
    vEffect = effect;
})";

// The nearest mip level alone costs half of a blend between two; the bias keeps pictures sharp.
constexpr const char* kFragmentPreamble = R"(
uniform sampler2D image;
in vec4 vColor;
out vec4 result;
vec4 Sample(vec2 uv) { return texture(image, uv, -0.55); }
)";

constexpr const char* kColorFragment = "void main() { result = vColor; }";

// Lays the picture over the vertex colour: where its alpha is 0.25, three quarters of the colour
// remain and the picture is added as it is. So its texels have to be premultiplied.
constexpr const char* kPictureFragment = R"(
in vec4 vPictureShade;
in vec2 vUv;
void main() {
    vec4 picture = Sample(vUv);
    result = vColor * (1.0 - picture.a) + picture * vPictureShade;
})";

// The vertex shader has drained only the tint. The texture brings colours of its own, so the
// product is drained again.
constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
flat in vec2 vEffect;
void main() {
    vec4 color = Sample(vUv) * vColor;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vEffect.y), color.a);
})";

// Turns the distance to the edge into a ramp one pixel wide. With an edge of 0.5 and a change of
// 0.1 per pixel, a field of 0.5 is half covered and 0.55 fully. The lower limit avoids a division
// by zero where the field is even.
constexpr const char* kTextFragment = R"(
in vec2 vUv;
flat in vec2 vEffect;
void main() {
    float field = texture(image, vUv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
    result = vColor * clamp((field - vEffect.x) / perPixel + 0.5, 0.0, 1.0);
})";

// A discarded pixel does not reach the stencil, so only the solid part of the picture leaves a
// mark.
constexpr const char* kCutoutFragment = R"(
in vec2 vUv;
void main() {
    if (Sample(vUv).a < 0.5) discard;
    result = vColor;
})";

struct Source {
    const char* defines;
    const char* vertex;
    const char* fragment;
};

/// In the order of ProgramId.
constexpr Source kSources[] = {
    {"", kMeshVertex, kColorFragment},
    {"#define PICTURE\n", kMeshVertex, kPictureFragment},
    {"#define SILHOUETTE\n", kMeshVertex, kColorFragment},
    {"", kFlatVertex, kColorFragment},
    {"", kFlatVertex, kSpriteFragment},
    {"", kFlatVertex, kTextFragment},
    {"", kFlatVertex, kCutoutFragment},
};
// Catches an id added without its source, but not two sources in the wrong order.
static_assert(std::size(kSources) == static_cast<size_t>(ProgramId::Count));

void AttachStage(GLuint program, GLenum stage, const char* preamble, const char* body) {
    // The version has to be the very first line of a shader, so the defines come in as a separate
    // part after it.
    const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", preamble, body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

// Needs a current GL context, and throws with the driver's log when a stage does not compile or
// the program does not link.
Program Build(const Source& source) {
    const GLuint name = glCreateProgram();
    AttachStage(name, GL_VERTEX_SHADER, source.defines, source.vertex);
    AttachStage(name, GL_FRAGMENT_SHADER, kFragmentPreamble, source.fragment);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader does not link: ") + log);
    }
    // A uniform the program does not use gets -1, which GL silently ignores when it is set, so
    // painters need not know which programs have it. `image` is not set here and keeps its
    // default, texture unit 0.
    return {.name = name,
            .viewProjection = glGetUniformLocation(name, "viewProjection"),
            .toSun = glGetUniformLocation(name, "toSun"),
            .sunColor = glGetUniformLocation(name, "sunColor"),
            .ambientColor = glGetUniformLocation(name, "ambientColor"),
            .wash = glGetUniformLocation(name, "wash"),
            .offset = glGetUniformLocation(name, "offset")};
}

}  // namespace

Programs::~Programs() {
    for (const auto& program : _programs) {
        // Programs that were never asked for have no name to free.
        if (program) glDeleteProgram(program->name);
    }
}

const Program& Programs::Get(ProgramId id) {
    auto& program = _programs[static_cast<size_t>(id)];
    // If Build throws, the slot stays empty and the next call tries again.
    if (!program) program = Build(kSources[static_cast<size_t>(id)]);
    return *program;
}

}  // namespace Platform
