/*
 * Wraps OpenGL object names in move-only owners, which generate a name on first use and delete it
 * on destruction while a shared counter tracks those held. Two helpers beside them switch a
 * capability and read an integer limit. Generating, deleting and both helpers need a current
 * context.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace arshow::gl {

/// How many objects the handles own between them.
inline int objectCount = 0;

/// Owns one OpenGL object, which it makes when it is first asked for it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    // The source is left at zero, so its destructor deletes nothing and the count stays right.
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    // Swapping hands the old object to `other`, whose destructor deletes it. Assigning a temporary
    // therefore frees the old object at once.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() {
        if (!id) return;
        Delete(1, &id);
        --objectCount;
    }

    bool Exists() const { return id != 0; }
    GLuint Id() {
        if (!id) {
            Generate(1, &id);
            ++objectCount;
        }
        return id;
    }

private:
    GLuint id = 0;
};

using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

inline int Limit(GLenum which) {
    GLint limit = 0;
    glGetIntegerv(which, &limit);
    return limit;
}

}  // namespace arshow::gl
