/*
 * Checks the mesh data that Mesh accepts, the built-in shapes, and how skinned meshes and sprites
 * place their vertices. The first two tests work on data alone; the MeshTest ones draw and also
 * compare WorldBounds(), which has to agree with what is seen.
 */
#include "render/SpriteRenderer.h"
#include "support/RenderFixture.h"

namespace arshow {
namespace {

using MeshTest = RenderFixture;

TEST(Mesh, RefusesDataOutOfRange) {
    const std::vector<Vector3> three(3);
    // Three positions allow indices 0 to 2 and whole triangles only. Texture coordinates and the
    // offsets of a morph target, where given, need one entry for each vertex.
    const MeshData cases[] = {{.positions = three, .indices = {0, 1, 3}},
                              {.positions = three, .indices = {0, 1}},
                              {.positions = three, .uvs = {Vector2()}},
                              {.positions = three, .morphTargets = {{.positions = {Vector3()}}}}};
    for (const MeshData& data : cases) EXPECT_THROW(Mesh{data}, Error);
}

TEST(Mesh, PrimitivesAreOneUnitAcrossAndFaceOutward) {
    using enum Primitive;
    for (const Primitive primitive : {Quad, Plane, Cube, Sphere, Cylinder, Cone}) {
        const Shared<Mesh> mesh = PrimitiveMesh(primitive);
        // The comparisons give 0 or 1: a Plane is flat in y and a Quad in z, so their sizes are
        // (1, 0, 1) and (1, 1, 0).
        const Vector3 size{1, primitive != Plane, primitive != Quad};
        EXPECT_LT(glm::distance(mesh->LocalBounds().Max(), size / 2.0f), 1e-5f);
        EXPECT_LT(glm::length(mesh->LocalBounds().center), 1e-5f);

        const MeshData& data = mesh->Data();
        for (std::size_t i = 0; i < data.indices.size(); i += 3) {
            const auto corner = [&](int which) { return data.positions[data.indices[i + which]]; };
            const Vector3 front = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
            // The limit of 0.9 allows about 26 degrees between a triangle and the normal of its
            // first corner, as curved sides are made of flat triangles.
            ASSERT_GT(glm::dot(front, data.normals[data.indices[i]]), 0.9f) << int(primitive);
            // The shapes are centred on the origin, so a front that faces outward points away from
            // it. Quad and Plane pass through the origin and give exactly 0.
            ASSERT_GE(glm::dot(front, corner(0)), 0) << int(primitive);
        }
    }
}

TEST_F(MeshTest, JointsAndMorphTargetsMoveVertices) {
    MeshData data = PrimitiveMesh(Primitive::Quad)->Data();
    // The first two vertices follow joint 0, the last two joint 1. Joint 9 does not exist, but its
    // weight is 0, so it must do no harm.
    data.joints = {{0, 9}, {0, 9}, {1}, {1}};
    data.weights.assign(4, {1, 0, 0, 0});
    data.morphTargets = {{.positions = std::vector(4, kRight)}};

    const auto model = SceneObject::Create("Model");
    model->SetPosition({0, -0.2f, 0});
    const auto renderer = model->Add<SkinnedMeshRenderer>();
    renderer->mesh = Make<Mesh>(data);
    renderer->material = Plain(Shading::Unlit, kRed);
    renderer->joints = {model->AddChild("Foot"), model->AddChild("Head")};
    renderer->joints[1]->SetLocalPosition({0, 0.5f, 0});
    renderer->skin = Make<Skin>();
    // Undoes the bind pose, in which the head is 0.5 up. While the joint stays there the quad
    // keeps its shape, and its top edge is at -0.2 + 0.5 = 0.3.
    renderer->skin->inverseBindMatrices = {Matrix(), Compose({0, -0.5f, 0}, {})};
    EXPECT_THAT(SeenAt({0, 0.7f, 0}), NearColor(kBackground));

    // The head moves up by 0.5 and takes the top edge from 0.3 to 0.8, past the point at 0.7.
    renderer->joints[1]->SetLocalPosition({0, 1, 0});
    EXPECT_THAT(SeenAt({0, 0.7f, 0}), NearColor(kRed));
    // Half of a morph by one unit to the right moves the quad from -0.5..0.5 to 0..1.
    renderer->morphWeights = {0.5f};
    EXPECT_THAT(SeenAt({0.9f, 0.7f, 0}), NearColor(kRed));

    // The bounds must follow joints and morphs even for a model that is not being drawn.
    model->SetActive(false);
    EXPECT_LT(glm::distance(renderer->WorldBounds().Min(), Vector3(0, -0.7f, 0)), 1e-5f);
    EXPECT_LT(glm::distance(renderer->WorldBounds().Max(), Vector3(1, 0.8f, 0)), 1e-5f);
}

TEST_F(MeshTest, ASpriteShowsOneCellOfItsSheetAroundItsPivot) {
    const auto renderer = SceneObject::Create("Sprite")->Add<SpriteRenderer>();
    renderer->sprite = Make<Sprite>(Make<PictureTexture>(QuarteredPicture({200, 100})));
    renderer->sprite->pivot = {0, 0};
    // Each cell is 100 by 50 pixels, which at 100 pixels per unit makes 1 by 0.5. With the pivot
    // in the lower left corner, that is also the maximum of the bounds.
    renderer->columns = renderer->rows = 2;
    EXPECT_EQ(renderer->WorldBounds().Max(), Vector3(1, 0.5f, 0));
    // Frames run along the rows from the top left. The fifth, frame 4, starts again at the first
    // cell.
    for (const Color color : {kRed, kGreen, kBlue, kWhite, kRed}) {
        EXPECT_THAT(SeenAt({0.5f, 0.25f, 0}), NearColor(color));
        ++renderer->frame;
    }
}

}  // namespace
}  // namespace arshow
