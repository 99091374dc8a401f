/*
 * Checks where shadows fall, how soft they are, which surfaces cast them and how masks hide them.
 * Most tests put a ShadowCatcher in the plane z = 0, place a caster before it and look where the
 * slanting light must carry the shadow. The catcher shows nothing but the shadow, so a pixel of it
 * is either background, full shadow or an edge in between. The light is shared by the whole test
 * and its mode may change between two pictures.
 */
#include "support/RenderFixture.h"

namespace arshow {
namespace {

/// The light comes from the viewer's left, so a shadow on the plane z = 0 lies as far to the right of its
/// caster as that is in front of the plane.
class ShadowTest : public RenderFixture {
protected:
    ShadowTest() : RenderFixture({128, 128}) {}

    // The half matches the opacity of 0.5 that AddCatcher() gives its material; the two must
    // change together.
    static bool IsShadow(Color color) { return IsNearColor(color, Mix(kBackground, kBlack, 0.5f)); }
    static void AddCatcher(float size = 4) {
        AddShape(Primitive::Quad, Plain(Shading::ShadowCatcher, {1, 1, 1, 0.5f}), {}, Vector3(size));
    }

    Ref<Light> light = AddLight({1, 0, 1}, ShadowMode::Hard);
};

TEST_F(ShadowTest, FallsOnTheCatcherAloneAtAnyScale) {
    // Camera, catcher and casters all grow with the unit, so the picture should stay the same. A
    // shadow bias or map size fixed in world units would fail at one end of the range.
    for (const float unit : {0.05f, 1.0f, 200.0f}) {
        camera->Self()->SetPosition({0, 0, -2 * unit});
        AddCatcher(40 * unit);
        AddShape(Primitive::Sphere, Plain(Shading::Lit), Vector3(0, 0.2f, -0.6f) * unit,
                 Vector3(0.3f * unit));
        // Far out of view, and no reason for a coarser map.
        AddShape(Primitive::Cube, Plain(Shading::Lit), Vector3(0, 500, -1) * unit, Vector3(unit));

        for (const ShadowMode mode : {ShadowMode::None, ShadowMode::Hard, ShadowMode::Soft}) {
            light->shadows = mode;
            // The sphere is 0.6 in front of the plane at height 0.2, so its shadow is centred on
            // (0.6, 0.2).
            EXPECT_EQ(IsShadow(SeenAt(Vector3(0.6f, 0.2f, 0) * unit)), mode != ShadowMode::None) << unit;
            // The shadow reaches 0.15 down from height 0.2, so height 0 is clear of it and must
            // match the background exactly.
            EXPECT_THAT(SeenAt(Vector3(0.6f, 0, 0) * unit), NearColor(kBackground, 0)) << unit;
        }
        // Hides the shapes of this round, or they would cast into the next one. Camera and light
        // have other names and stay.
        for (const auto& root : world.Roots()) root->SetActive(root->name != "Shape");
    }
}

TEST_F(ShadowTest, ACasterOutOfViewCastsAndASoftEdgeIsWide) {
    AddCatcher();
    // Three units to the left and three in front, so its shadow falls on the origin.
    AddShape(Primitive::Quad, Plain(Shading::Lit), {-3, 0, -3}, Vector3(1.5f));
    const auto edgePixels = [&] {
        // Counts the pixels that are neither full shadow nor background, which are those of the
        // edge.
        return CountPixels(Shoot(),
                           [](Color color) { return !IsShadow(color) && !IsNearColor(color, kBackground); });
    };
    EXPECT_TRUE(IsShadow(SeenAt({})));
    const int hard = edgePixels();
    light->shadows = ShadowMode::Soft;
    // The floor of 600 keeps the test meaningful when a hard edge has hardly any pixels in
    // between.
    EXPECT_GT(edgePixels(), std::max(3 * hard, 600));
}

TEST_F(ShadowTest, ASoftShadowOfASmallThingIsNotLostInALargeScene) {
    light->shadows = ShadowMode::Soft;
    AddCatcher(20);
    // Its shadow falls on the origin, and even the soft mode has to reach full darkness at its
    // centre.
    AddShape(Primitive::Quad, Plain(Shading::Lit), {-0.6f, 0, -0.6f}, Vector3(0.15f));
    // These two only stretch the space that the shadows have to cover.
    for (const float y : {-4, 4}) AddShape(Primitive::Cube, Plain(Shading::Lit), {0, y, -1}, Vector3(0.5f));
    EXPECT_TRUE(IsShadow(SeenAt({})));
}

TEST_F(ShadowTest, ALargeFlatCatcherShowsTheSameSoftShadowAsAnyOther) {
    graphics.Resize({480, 480});
    light->shadows = ShadowMode::Soft;
    AddShape(Primitive::Quad, Plain(Shading::Lit), {-3, 0.2f, -3}, Vector3(1.5f));
    // The depth of 1e-4 means nothing to a quad, but once the mesh is a cube it makes a slab so
    // thin that both catchers have practically the same surface.
    const auto catcher =
        AddShape(Primitive::Quad, Plain(Shading::ShadowCatcher, {1, 1, 1, 0.5f}), {}, {4, 4, 1e-4f});
    const Picture flat = Shoot();
    catcher->Get<MeshRenderer>()->mesh = PrimitiveMesh(Primitive::Cube);
    const Picture solid = Shoot();

    // Makes sure that the two pictures are not alike merely for want of a shadow.
    EXPECT_GT(CountPixels(flat, IsShadow), 10000);
    EXPECT_TRUE(
        std::ranges::equal(flat.pixels, solid.pixels, [](int a, int b) { return std::abs(a - b) <= 3; }));
}

TEST_F(ShadowTest, OnlySolidLitSurfacesCast) {
    AddCatcher();
    // Starts without a material; the loop sets one before each picture. Its shadow would fall on x
    // = 0.6.
    const auto caster = AddShape(Primitive::Quad, {}, {0, 0, -0.6f}, Vector3(0.3f))->Get<MeshRenderer>();
    // A cutout surface casts by its opacity: the clear one is cut away entirely and casts nothing,
    // the white one casts in full.
    const std::pair<Shared<Material>, bool> cases[] = {
        {Plain(Shading::Unlit), false},
        {Plain(Shading::Lit, kWhite, Blending::Transparent), false},
        {Plain(Shading::Lit, kClear, Blending::Cutout), false},
        {Plain(Shading::Lit, kWhite, Blending::Cutout), true}};
    for (const auto& [material, casts] : cases) {
        caster->material = material;
        EXPECT_EQ(IsShadow(SeenAt({0.6f, 0, 0})), casts);
    }
    // The material is still the last of the list, which has just cast, so only this switch can
    // remove the shadow.
    caster->castShadows = false;
    EXPECT_FALSE(IsShadow(SeenAt({0.6f, 0, 0})));
}

TEST_F(ShadowTest, ConvexShapesDoNotShadowThemselves) {
    // The light travels level and the two shapes share no height, so neither can shade the other.
    // Sides turned away from the light are dark already, and shadows may darken no pixel by more
    // than 3.
    AddShape(Primitive::Sphere, Plain(Shading::Lit), {0, 0.55f, 0});
    AddShape(Primitive::Cube, Plain(Shading::Lit), {0, -0.55f, 0}, Vector3(0.6f))->Rotate({0, -30, 0});
    light->shadows = ShadowMode::None;
    const Picture unshadowed = Shoot();
    for (const ShadowMode mode : {ShadowMode::Hard, ShadowMode::Soft}) {
        light->shadows = mode;
        const Picture shadowed = Shoot();
        int darkest = 0;
        for (std::size_t i = 0; i < shadowed.pixels.size(); ++i) {
            darkest = std::max(darkest, unshadowed.pixels[i] - shadowed.pixels[i]);
        }
        EXPECT_LE(darkest, 3);
    }
}

TEST_F(ShadowTest, AMaskHidesAModelAndItsShadow) {
    AddCatcher();
    AddShape(Primitive::Sphere, Plain(Shading::Lit), {0, 0, -0.8f}, Vector3(0.2f));
    // The sphere reaches from z = -0.9 to -0.7, so the mask at -1 is in front of it. The shadow at
    // x = 0.8 lies to the side of the mask, which is 0.4 wide, and has to go as well.
    const auto mask = AddShape(Primitive::Quad, Plain(Shading::DepthOnly), {0, 0, -1}, Vector3(0.4f));
    EXPECT_EQ(CountPixels(Shoot(), [](Color color) { return color != kBackground; }), 0);

    // Now behind the sphere, the mask no longer hides it, and the shadow returns.
    mask->SetPosition({0, 0, -0.6f});
    EXPECT_THAT(SeenAt({}), testing::Not(NearColor(kBackground)));
    EXPECT_TRUE(IsShadow(SeenAt({0.8f, 0, 0})));
}

TEST_F(ShadowTest, ACatcherInTheMasksPlaneShowsTheWholeShadow) {
    AddCatcher(50);
    AddShape(Primitive::Cube, Plain(Shading::Lit), {-0.5f, 0, -0.5f}, Vector3(0.5f));
    // Shares the plane of the catcher but is moved, turned and sized differently, so the depths
    // computed for the two can differ by rounding. Without a rule for such ties the shadow would
    // show specks or holes.
    const auto mask = AddShape(Primitive::Quad, Plain(Shading::DepthOnly), {0.1f, 0, 0}, Vector3(7));
    mask->Rotate({0, 0, 33});
    for (const Vector3& eye : {Vector3(0, 0, -2), Vector3(1.3f, 2, -0.4f), Vector3(3, -1, -9)}) {
        camera->Self()->SetPosition(eye);
        camera->Self()->LookAt({});
        mask->SetActive(false);
        const Picture alone = Shoot();
        EXPECT_GT(CountPixels(alone, IsShadow), 20);
        mask->SetActive(true);
        // The mask may not change a single byte, from any of the three viewpoints.
        EXPECT_EQ(Shoot().pixels, alone.pixels);
    }
}

}  // namespace
}  // namespace arshow
