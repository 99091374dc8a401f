/*
 * Draws a camera picture and one lit mesh with direct OpenGL ES calls, as a floor against which a
 * renderer can be measured. The constructor links both programs and uploads the mesh and its
 * matrix once; each draw then uploads the picture, fills the screen with it and draws the mesh on
 * top. Drawing goes to a canvas that is either the target itself or a multisampled buffer resolved
 * into it. Each draw sets the bindings and switches it relies on again, because other code may use
 * the same context in between.
 */
#include "render/BareFrame.h"

namespace arshow::bench {
namespace {

// Makes a rectangle from the vertex number alone, without a buffer. Numbers 0 to 3 give uv (0,0),
// (1,0), (0,1) and (1,1), which become the four corners of the screen.
constexpr const char* kPictureVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The sampler is never set, so it keeps its initial value of 0 and reads texture unit 0, where
// Draw binds the picture.
constexpr const char* kPictureFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })";

// The eye is fixed at (0, 0, -2) and positions are used as they are, so the highlight is right
// only if toClip belongs to a camera at that point.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 meshNormal;
uniform mat4 toClip;
out vec3 normal, toEye;
void main() {
    normal = meshNormal;
    toEye = vec3(0.0, 0.0, -2.0) - position;
    gl_Position = toClip * vec4(position, 1.0);
})";

// toLight already has length 1 (0.36 + 0.64), so it needs no normalizing. The highlight compares
// the normal with the direction halfway between light and eye, and the last power turns linear
// light into display values.
constexpr const char* kMeshFragment = R"(
in vec3 normal, toEye;
out vec4 pixel;
void main() {
    vec3 n = normalize(normal), toLight = vec3(0.0, 0.6, -0.8);
    float shine = pow(max(dot(n, normalize(toLight + normalize(toEye))), 0.0), 32.0);
    vec3 light = vec3(0.8, 0.3, 0.2) * (0.3 + max(dot(n, toLight), 0.0)) + 0.2 * shine;
    pixel = vec4(pow(light, vec3(1.0 / 2.2)), 1.0);
})";

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, body] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(stage);
        // The version line must come first in a shader, so the shared header is passed as a string
        // of its own ahead of the body.
        const char* source[] = {"#version 300 es\nprecision highp float;", body};
        glShaderSource(shader, 2, source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

GLuint MakeFramebuffer(Size size, int samples) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (const auto& [attachment, format] :
         {std::pair{GL_COLOR_ATTACHMENT0, GL_RGBA8}, {GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24}}) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this gives ordinary storage, so one function serves both target and
        // canvas. Colour and depth must have the same sample count for the framebuffer to be
        // complete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }
    return framebuffer;
}

// Leaves the buffer bound, and the constructor depends on that: glVertexAttribPointer records the
// bound array buffer, and the vertex array records the bound index buffer.
void Upload(GLenum target, const auto& values) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(values.size() * sizeof(values[0])), values.data(), GL_STATIC_DRAW);
}

}  // namespace

// Keeps a reference to the picture, which must outlive this object, while the mesh is copied to
// buffers and may go. The members are initialized in the order of their declaration, so target
// exists before canvas may borrow it.
BareFrame::BareFrame(Size screen, int samples, const Picture& picture, const MeshData& mesh,
                     const Matrix& toClip)
    : screen(screen),
      picture(picture),
      indexCount(GLsizei(mesh.indices.size())),
      pictureProgram(Link(kPictureVertex, kPictureFragment)),
      meshProgram(Link(kMeshVertex, kMeshFragment)),
      target(MakeFramebuffer(screen, 0)),
      canvas(samples > 1 ? MakeFramebuffer(screen, samples) : target) {
    glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGB8, picture.size.x, picture.size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    for (const GLuint attribute : {0, 1}) {
        Upload(GL_ARRAY_BUFFER, attribute == 0 ? mesh.positions : mesh.normals);
        glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(attribute);
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    // A uniform is set on the program in use and stays with it, so the matrix is given once and
    // the view is fixed from here on.
    glUseProgram(meshProgram);
    glUniformMatrix4fv(glGetUniformLocation(meshProgram, "toClip"), 1, GL_FALSE, &toClip[0].x);
}

void BareFrame::Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    glViewport(0, 0, screen.x, screen.y);
    // Clearing depth obeys the depth mask, so writing must be on first. Colour is not cleared,
    // because the picture covers every pixel.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindVertexArray(layout);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.size.x, picture.size.y, GL_RGB, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
    glDisable(GL_DEPTH_TEST);
    // The strip's first triangle runs counter-clockwise, which is a back face under the clockwise
    // rule set below. That rule is still in force at the next call, so culling must be off here.
    glDisable(GL_CULL_FACE);
    glUseProgram(pictureProgram);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glUseProgram(meshProgram);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);

    if (canvas == target) return;
    // Only the draw side is rebound. The canvas stays bound for reading, and the blit between
    // equal rectangles resolves its samples.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, screen.x, screen.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace arshow::bench
