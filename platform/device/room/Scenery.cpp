/*
 * Renders the room as a camera would photograph it. The constructor lays out the surfaces, with a
 * seed for each, and the posters as textured quads. Photograph then skips surfaces out of view,
 * paints the others once and keeps the result, draws everything into a reused render texture and
 * reads that back. Light is baked into the surfaces' vertex colours and the materials are unlit.
 * As each surface has its own seed, the order in which they come into view does not alter their
 * look.
 */
#include "device/room/Scenery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "device/room/Finishes.h"
#include "render/Graphics.h"

namespace arshow {
namespace {

/// A surface larger than this shows its texture mirrored over and over.
constexpr float kLargestTextureMetres = 12;
/// A metre of surface has as many texels as the picture's long side has pixels, over this.
constexpr float kPictureSideMetres = 6.4f;
constexpr float kLightCellMetres = 0.25f;
// Along each side; the cells of a side longer than 12 m grow beyond 0.25 m instead of becoming
// more.
constexpr int kMostLightCells = 48;

/// Its picture is let go of once uploaded.
Shared<Material> UnlitMaterial(std::shared_ptr<const Picture> picture, Wrap wrap) {
    auto material = Make<Material>();
    material->shading = Shading::Unlit;
    material->texture = Make<PictureTexture>(std::move(picture), PictureTexture::Mipmaps::On,
                                             PictureTexture::Texels::LetGoOnceUploaded);
    material->texture->wrapU = material->texture->wrapV = wrap;
    return material;
}

/// The light on a point of a surface, in linear colour: warm pools below the lamps, and cooler corners.
Vector4 LightAt(const Surface& surface, Vector2 point) {
    const Vector2 toEdge = glm::min(point, surface.size - point);
    // Along each axis the factor rises from 0.7 at an edge to nearly 1 in the open. The two are
    // multiplied below, so a corner gets about 0.49.
    const Vector2 open = 1.0f - 0.3f * glm::exp(-toEdge / 0.35f);
    // Lamps stand about 2 m apart, in a whole number per side: 5.4 m gives three, 1.8 m apart. The
    // lower bound of one avoids a division by zero on a very short side.
    const Vector2 spacing = surface.size / glm::max(glm::round(surface.size / 2.0f), 1.0f);
    Vector2 fromLamp = glm::mod(point, spacing) - spacing / 2.0f;
    // On a wall the pools do not repeat upward: they form a single row at 65% of its height, and
    // the factor 0.6 stretches them vertically.
    if (surface.kind == Surface::Kind::Wall) fromLamp.y = (point.y - 0.65f * surface.size.y) * 0.6f;
    // The ceiling, level with the lamps, gets an even 0.6. Elsewhere the pool is 1 at its middle
    // and about 0.17 a metre away.
    const float pool =
        surface.kind == Surface::Kind::Ceiling ? 0.6f : std::exp(-1.8f * glm::dot(fromLamp, fromLamp));
    return {glm::mix(Vector3(0.72f, 0.73f, 0.76f), Vector3(1, 0.98f, 0.93f), pool) * open.x * open.y, 1};
}

/// A grid over the surface, with the light in its vertices.
Shared<Mesh> LitMesh(const Surface& surface, Vector2 textureMetres) {
    const Size cells = glm::min(Size(glm::ceil(surface.size / kLightCellMetres)), kMostLightCells);
    const std::uint32_t row = cells.x + 1;
    MeshData data;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vector2 point = surface.size * Vector2(x, y) / Vector2(cells);
            const std::uint32_t i = data.positions.size();
            data.positions.push_back(surface.pose * Vector3(point, 0));
            // Texture coordinates pass 1 where the surface is larger than its texture, and the
            // mirrored wrap fills the rest: 30 m of wall with a 12 m texture runs to 2.5.
            data.uvs.push_back(point / textureMetres);
            data.colors.push_back(LightAt(surface, point));
            // The last column and row add their vertices but start no cell, since i + 1 or i + row
            // would lie outside the grid.
            if (x == cells.x || y == cells.y) continue;
            data.indices.insert(data.indices.end(), {i, i + row, i + row + 1, i, i + row + 1, i + 1});
        }
    }
    return Make<Mesh>(std::move(data));
}

// The height follows from the picture's proportions: 800 by 600 pixels at width 0.8 gives 0.8 by
// 0.6 metres. The picture must be loaded already.
Vector2 SizeOf(const Poster& poster) {
    return Vector2(poster.picture->size) * (poster.width / poster.picture->size.x);
}

// A poster counts if its centre is within half a metre of the surface's plane, in front or behind.
// Its area is taken as if it hung upright and flat there, and may reach past the surface's edges.
std::vector<Rect> AreasTaken(const Surface& surface, const std::vector<Poster>& posters) {
    std::vector<Rect> taken;
    for (const Poster& poster : posters) {
        const Vector3 at = surface.pose.Inverse() * poster.at;
        const Vector2 half = SizeOf(poster) / 2.0f;
        if (std::abs(at.z) < 0.5f) taken.push_back({Vector2(at) - half, Vector2(at) + half});
    }
    return taken;
}

}  // namespace

Scenery::Scenery(const RoomPlan& plan) {
    Dice dice(plan.seed);
    // A seed is drawn for every surface, seen or not, so a face's look depends on the plan's seed
    // and its place in the list.
    for (const Surface& surface : SurfacesOf(plan.size)) {
        faces.push_back({surface, dice.Seed(), AreasTaken(surface, plan.posters)});
    }
    for (const Poster& poster : plan.posters) {
        posters.push_back({.mesh = PrimitiveMesh(Primitive::Quad),
                           .material = UnlitMaterial(poster.picture, Wrap::Clamp),
                           .toWorld = Compose(poster.at, FromEuler(poster.rotation), {SizeOf(poster), 1})});
    }
}

DrawItem Scenery::Paint(const Face& face, float texelsPerMetre) {
    // The painter and LitMesh must get the same extent, or boards and stones would come out at the
    // wrong scale.
    const Vector2 metres = glm::min(face.surface.size, kLargestTextureMetres);
    SurfacePainter painter(metres, texelsPerMetre);
    Dice dice(face.seed);
    switch (face.surface.kind) {
        case Surface::Kind::Floor:
            PaintFloor(painter, dice);
            break;
        case Surface::Kind::Wall:
            PaintWall(painter, dice, face.taken);
            break;
        case Surface::Kind::Ceiling:
            PaintCeiling(painter, dice);
            break;
    }
    return {.mesh = LitMesh(face.surface, metres),
            .material = UnlitMaterial(std::make_shared<const Picture>(painter.Finish()), Wrap::Mirror)};
}

Picture Scenery::Photograph(const Pose& eye, const Intrinsics& intrinsics) {
    // Shrunk toward the eye, a poster looks the same, and wins over a surface that it lies flat on.
    constexpr float kShrink = 0.99f;
    // Moves a point p to eye + 0.99 (p - eye), so a poster 4 m away is drawn 4 cm nearer and 1%
    // smaller.
    const Matrix towardEye = Compose(eye.position * (1 - kShrink), {}, Vector3(kShrink));
    // A copy, because the shift depends on this eye and must not pile up in the member from one
    // photograph to the next.
    std::vector<DrawItem> items = posters;
    for (DrawItem& poster : items) poster.toWorld = towardEye * poster.toWorld;

    for (Face& face : faces) {
        if (face.surface.PartInView(eye, intrinsics, std::numeric_limits<float>::max()).empty()) continue;
        // The first sight fixes the resolution: a picture 1920 pixels wide gives 300 texels per
        // metre, and later photographs of another size reuse that look.
        if (!face.look)
            face.look = Paint(face, std::max(intrinsics.size.x, intrinsics.size.y) / kPictureSideMetres);
        items.push_back(*face.look);
    }

    if (!film || film->Dimensions() != intrinsics.size) film = Make<RenderTexture>(intrinsics.size);
    Graphics::Get().DrawView(*film, eye, intrinsics, items);
    return Graphics::Get().Read(*film, PixelFormat::Rgba);
}

}  // namespace arshow
