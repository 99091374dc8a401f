#pragma once

#include <GLES3/gl3.h>

#include "core/Picture.h"
#include "render/Mesh.h"

namespace arshow::bench {

/// The least that OpenGL ES needs to draw a new camera picture and one mesh with a diffuse and a shiny light.
/// It uses the context that is current, whose end also frees what it made.
class BareFrame {
public:
    /// With more than one sample it draws into a multisampled buffer, then resolves that.
    BareFrame(Size screen, int samples, const Picture& picture, const MeshData& mesh, const Matrix& toClip);

    void Draw() const;

private:
    Size screen;
    const Picture& picture;
    GLsizei indexCount;
    GLuint pictureProgram, meshProgram, target, canvas;
    GLuint texture = 0;
    GLuint layout = 0;
};

}  // namespace arshow::bench
