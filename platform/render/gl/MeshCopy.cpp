/*
 * Keeps a mesh's attributes and indices in buffers on the card and draws from them. Draw compares
 * the mesh's two revisions with those it saw last: a data change sends everything again, a shape
 * change just positions and normals.
 */
#include "render/gl/MeshCopy.h"

namespace arshow::gl {
namespace {

/// As surface.vert has them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };

template <class Element>
void Fill(GLenum target, BufferHandle& buffer, const std::vector<Element>& elements) {
    // A buffer that is filled a second time is taken to change often. This has to be asked before
    // Id(), which creates the buffer.
    const GLenum usage = buffer.Exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(target, buffer.Id());
    glBufferData(target, GLsizeiptr(elements.size() * sizeof(Element)), elements.data(), usage);
}

template <class Vector>
void Upload(Attribute attribute, BufferHandle& buffer, const std::vector<Vector>& values) {
    // With its array disabled, the shader reads one constant value for the attribute instead of an
    // outdated buffer.
    if (values.empty()) {
        glDisableVertexAttribArray(attribute);
        return;
    }
    Fill(GL_ARRAY_BUFFER, buffer, values);
    glVertexAttribPointer(attribute, Vector::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

}  // namespace

void MeshCopy::Draw(const Mesh& mesh) {
    // The vertex array records the attribute pointers and the index buffer, so it must be bound
    // before any upload.
    glBindVertexArray(layout.Id());
    const bool isNew = std::exchange(dataRevision, mesh.DataRevision()) != mesh.DataRevision();
    const bool isReshaped = std::exchange(shapeRevision, mesh.ShapeRevision()) != mesh.ShapeRevision();
    if (isNew || isReshaped) UploadShape(mesh.Data());
    if (isNew) UploadRest(mesh.Data());
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.Data().indices.size()), GL_UNSIGNED_INT, nullptr);
}

void MeshCopy::UploadShape(const MeshData& data) {
    Upload(kPosition, positions, data.positions);
    Upload(kNormal, normals, data.normals);
}

void MeshCopy::UploadRest(const MeshData& data) {
    Upload(kUv, uvs, data.uvs);
    Upload(kColor, colors, data.colors);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, data.indices);
}

}  // namespace arshow::gl
