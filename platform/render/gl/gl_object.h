/*
 * Ties the names of GL objects to C++ lifetimes and wraps the calls that fill buffers and describe
 * shader inputs. All of it acts on the current GL context, so the same one has to be current when
 * an object is made and when it is destroyed. FillBuffer leaves its buffer bound, and PointInput
 * reads from whatever is bound to GL_ARRAY_BUFFER.
 */
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace Platform {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    // The source keeps 0, which GL's delete calls ignore, so the name is freed once.
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The old name goes to `other`, whose destructor frees it.
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

template <class T>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, values.size() * sizeof(T), values.data(), usage);
}

/// Feeds a shader input from the bound buffer of `Record`s. Bytes are read as 0..1.
template <class Record>
void PointInput(GLuint input, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, components, type, type != GL_FLOAT, sizeof(Record), reinterpret_cast<void*>(offset));
}

inline void SetCapability(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

}  // namespace Platform
