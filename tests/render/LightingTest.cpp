/*
 * Lights a white surface and compares brightness at chosen points as the light, mesh, scale and
 * textures change. The fixture holds one material shared with the shape, so a change to it shows
 * in the next reading, which draws the scene anew. Most expectations are comparisons between two
 * readings, since exact shades depend on the lighting model.
 */
#include "support/RenderFixture.h"

namespace arshow {
namespace {

class LightingTest : public RenderFixture {
protected:
    float BrightnessAt(float x, float y = 0) { return Brightness(SeenAt({x, y, 0})); }
    void Use(Shared<Mesh> mesh) { shape->Get<MeshRenderer>()->mesh = std::move(mesh); }

    // Declared before the shape, which takes it while being initialised; members are set up in the
    // order of their declaration.
    Shared<Material> material = Plain(Shading::Lit);
    Ref<SceneObject> shape = AddShape(Primitive::Quad, material, {}, Vector3(2));
    Ref<Light> light = AddLight(kForward);
};

TEST_F(LightingTest, WhiteIsAboutWhiteAndNothingIsBlack) {
    EXPECT_GT(BrightnessAt(0.5f), 0.95f);
    // Now the light comes from behind. The surface must be dimmer but not black, and metal, which
    // has hardly any diffuse colour, must not fall below 0.4 either.
    light->Self()->SetRotation(LookRotation(-kForward));
    EXPECT_THAT(BrightnessAt(0.5f), testing::AllOf(testing::Gt(0.4f), testing::Lt(0.75f)));
    material->metallic = 1;
    EXPECT_GT(BrightnessAt(0.5f), 0.4f);
}

TEST_F(LightingTest, ATextureIsLitLikeTheSameColour) {
    const Color color = Color::FromBytes(20, 110, 200);
    material->color = color;
    const Color plain = SeenAt({0.5f, 0, 0});
    material->color = kWhite;
    material->texture = Make<PictureTexture>(FilledPicture({1, 1}, color));
    EXPECT_THAT(SeenAt({0.5f, 0, 0}), NearColor(plain, 1));
}

TEST_F(LightingTest, ShadesAlikeAtAnyScaleAndWithoutNormals) {
    Use(PrimitiveMesh(Primitive::Sphere));
    light->Self()->SetRotation(LookRotation({1, 0, 0.3f}));
    const float left = BrightnessAt(-0.6f);
    const float right = BrightnessAt(0.6f);
    EXPECT_GT(left, right + 0.2f);

    // One mirrored axis and three mirrored axes both turn the triangles inside out. A sphere looks
    // the same after either, so a swap of the bright and dark sides would mean that normals or
    // facing went wrong.
    for (const Vector3& scale : {Vector3(-2, 2, 2), Vector3(-2)}) {
        shape->SetLocalScale(scale);
        EXPECT_NEAR(BrightnessAt(-0.6f), left, 0.02f);
        EXPECT_NEAR(BrightnessAt(0.6f), right, 0.02f);
    }
    MeshData faceted = PrimitiveMesh(Primitive::Sphere)->Data();
    // Works on a copy of the data, so the shared primitive keeps its normals. Without them the
    // shade has to come from the faces, hence the wider tolerance.
    faceted.normals.clear();
    Use(Make<Mesh>(faceted));
    EXPECT_NEAR(BrightnessAt(-0.6f), left, 0.06f);
}

TEST_F(LightingTest, AFlattenedShapeIsLitAndAVanishedOneHarmless) {
    light->shadows = ShadowMode::Soft;
    const Color lit = SeenAt({0.5f, 0, 0});
    // A scale of 0 can't be inverted, which the usual way of transforming normals needs, yet the
    // flat shape must look as before. The cube shrunk to nothing stands before it and may neither
    // cast a shadow nor spoil the picture.
    shape->SetLocalScale({2, 2, 0});
    AddShape(Primitive::Cube, material, {0, 0, -1}, Vector3(0));
    EXPECT_THAT(SeenAt({0.5f, 0, 0}), NearColor(lit));
}

TEST_F(LightingTest, LampsReachAsFarAsTheirRangeAndCone) {
    light->SetEnabled(false);
    const float unlit = BrightnessAt(0.9f);
    light->SetEnabled(true);
    light->Self()->SetPosition({0, 0, -0.5f});

    // The lamp hangs 0.5 in front of the middle, so the point at 0.9 is about 1.03 away: within
    // range 10 but just beyond range 1. For the spot the range would do, but the point lies some
    // 61 degrees off its axis, outside the cone.
    const std::tuple<LightType, float, bool> cases[] = {
        {LightType::Point, 10, true}, {LightType::Point, 1, false}, {LightType::Spot, 10, false}};
    for (const auto& [type, range, reachesRim] : cases) {
        light->type = type;
        light->range = range;
        EXPECT_GT(BrightnessAt(0), unlit + 0.2f);
        EXPECT_EQ(BrightnessAt(0.9f) > unlit + 0.01f, reachesRim);
    }
}

TEST_F(LightingTest, ASurfaceLooksTheSameWhenItsProgramHasToBeMadeAgain) {
    std::vector<Ref<Light>> more = {AddLight({1, 0, 1})};
    for (const float x : {-0.6f, -0.2f, 0.2f, 0.6f}) {
        more.push_back(AddLight(kForward));
        more.back()->type = LightType::Point;
        more.back()->Self()->SetPosition({x, 0, -1});
    }
    const auto map = Make<PictureTexture>(FilledPicture({1, 1}, {0.6f, 0.5f, 0.9f}));
    // More kinds of surface than programs are kept for, so that the first are made again the second time.
    const auto look = [&](int kind) {
        for (int i = 0; i < std::ssize(more); ++i) more[i]->SetEnabled(i < kind % 6);
        material->normalTexture = kind / 6 % 2 ? map : nullptr;
        material->emissionTexture = kind / 12 % 2 ? map : nullptr;
        material->metallicRoughnessTexture = kind / 24 % 2 ? map : nullptr;
        return SeenAt({0.3f, 0.2f, 0});
    };
    std::vector<Color> first;
    first.reserve(48);
    for (int kind = 0; kind < 48; ++kind) first.push_back(look(kind));
    graphics.ForgetUnusedPrograms();
    // A tolerance of 0: a program made again must give the very same colour.
    for (int kind = 0; kind < 48; ++kind) EXPECT_THAT(look(kind), NearColor(first[kind], 0)) << kind;
}

TEST_F(LightingTest, ANormalMapTiltsTheSurfaceAlongItsTexture) {
    // Normal maps store -1 to 1 as 0 to 1, so 0.9 means 0.8, 0.5 means 0 and 0.8 means 0.6. The
    // first colour thus leans the surface to the right, the second upwards.
    const std::pair<Color, Vector3> cases[] = {{{0.9f, 0.5f, 0.8f}, kRight}, {{0.5f, 0.9f, 0.8f}, kUp}};
    for (const float mirror : {1.0f, -1.0f}) {
        shape->SetLocalScale({mirror, 1, 1});
        for (const auto& [bend, towards] : cases) {
            material->normalTexture = Make<PictureTexture>(FilledPicture({1, 1}, bend));
            // Shines from the side to which the surface leans, then from the opposite one. The
            // direction goes through the shape's transform, so under a mirrored scale the lean has
            // to turn over with the texture.
            light->Self()->SetRotation(LookRotation(-shape->PointToWorld(towards)));
            const float facing = BrightnessAt(0);
            light->Self()->SetRotation(LookRotation(shape->PointToWorld(towards)));
            EXPECT_GT(facing, BrightnessAt(0) + 0.2f);
        }
    }
}

TEST_F(LightingTest, TexturesScaleMetalnessAndEmission) {
    material->color = kBlue;
    material->roughness = 0.3f;
    const Color paint = SeenAt({0.8f, -0.7f, 0});
    material->metallic = 1;
    EXPECT_THAT(SeenAt({0.8f, -0.7f, 0}), testing::Not(NearColor(paint, 20)));
    // Metalness is read from the blue channel and roughness from the green one. Pure green
    // therefore cancels the metal and leaves the roughness at 0.3, which must bring the painted
    // look back.
    material->metallicRoughnessTexture = Make<PictureTexture>(FilledPicture({1, 1}, kGreen));
    EXPECT_THAT(SeenAt({0.8f, -0.7f, 0}), NearColor(paint));

    // With a black surface the light given off dominates, and white emission through a red texture
    // must glow red.
    material->color = kBlack;
    material->emission = kWhite;
    material->emissionTexture = Make<PictureTexture>(FilledPicture({1, 1}, kRed));
    const Color glow = SeenAt({0.8f, -0.7f, 0});
    EXPECT_GT(glow.r, glow.g + 0.6f);
}

}  // namespace
}  // namespace arshow
