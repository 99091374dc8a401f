#pragma once

#include <glm/mat3x3.hpp>
#include <span>
#include <string>
#include <unordered_map>

#include "core/Math.h"
#include "render/gl/Handle.h"

namespace arshow::gl {

/// A linked pair of shaders.
class Program {
public:
    /// Throws with the compiler's words when either is at fault.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }

    // These set a uniform of the program in use, if it has one of that name. The name has to be a literal.
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, const Vector2& value) { glUniform2fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Vector3& value) { glUniform3fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Vector4& value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const char* name, const glm::mat3& value) {
        glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
    }
    void Set(const char* name, const Matrix& value) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    }
    void Set(const char* name, std::span<const Vector4> values) {
        if (!values.empty()) glUniform4fv(Location(name), GLsizei(values.size()), &values[0].x);
    }

private:
    GLint Location(const char* name);

    GLuint id;
    std::unordered_map<const char*, GLint> locations;
};

}  // namespace arshow::gl
