/*
 * Compiles and links two shaders into a program and finds its uniforms. Success is judged once, by
 * the link status, since a shader that failed to compile cannot link; the compile logs are kept
 * until then for the exception.
 */
#include "render/gl/Program.h"

#include <array>

#include "core/Error.h"

namespace arshow::gl {
namespace {

/// Returns what the compiler has to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // While attached, the shader is merely marked for deletion and goes when the program does.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : id(glCreateProgram()) {
    const std::string vertexLog = Attach(id, GL_VERTEX_SHADER, vertexSource);
    const std::string fragmentLog = Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(id, log.size(), nullptr, log.data());
    // The destructor does not run for an object whose constructor throws.
    glDeleteProgram(id);
    throw Error("A shader does not compile: {}{}{}", vertexLog, fragmentLog, log.data());
}

Program::~Program() { glDeleteProgram(id); }

GLint Program::Location(const char* name) {
    // Keys are compared as pointers, not as text. A missing uniform's -1 is remembered as well,
    // and glUniform calls ignore that location.
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(id, name);
    return entry->second;
}

}  // namespace arshow::gl
