#pragma once

#include "render/Mesh.h"
#include "render/gl/Handle.h"

namespace arshow::gl {

/// A mesh on the graphics card.
class MeshCopy {
public:
    /// Uploads what has changed, then draws with the program in use.
    void Draw(const Mesh& mesh);

private:
    void UploadShape(const MeshData& data);
    void UploadRest(const MeshData& data);

    VertexArrayHandle layout;
    BufferHandle positions, normals, uvs, colors, indices;
    unsigned dataRevision = 0;
    unsigned shapeRevision = 0;
};

}  // namespace arshow::gl
