/*
 * Draws small scenes through one or more cameras and compares single pixels or whole screens with
 * what geometry predicts. The fixture's camera stands two units before the origin, looking
 * forward, and its screen is 96 pixels square, which the numbers here rely on. Camera pictures,
 * layers and render targets are then added, and each new reading draws the scene again.
 */
#include "support/RenderFixture.h"

namespace arshow {
namespace {

using CameraTest = RenderFixture;

CameraPicture PictureOf(Picture picture) {
    // Worked out first, because the picture's size is needed and the picture is moved from in the
    // next line.
    const Intrinsics intrinsics = Intrinsics::FromFieldOfView(picture.size, 60);
    return {std::make_shared<Picture>(std::move(picture)), intrinsics};
}

TEST_F(CameraTest, ShowsItsPictureExactlyAroundAModel) {
    const auto noise = [](Size at) {
        // Neighbouring pixels differ strongly, so a shift by one pixel or any smoothing would
        // break the exact comparison.
        return Color::FromBytes(at.x * 37 % 256, at.y * 101 % 256, at.x * at.y % 256);
    };
    const CameraPicture picture = PictureOf(PaintedPicture(ScreenSize(), noise, PixelFormat::Rgb));
    camera->ShowPicture(picture);
    EXPECT_EQ(Shoot().pixels, picture.picture->pixels);

    // A fully clear cutout shape covers the middle of the view, yet must leave every byte of the
    // picture as it was.
    AddShape(Primitive::Quad, Plain(Shading::Unlit, kClear, Blending::Cutout));
    EXPECT_EQ(Shoot().pixels, picture.picture->pixels);

    camera->ClearPicture();
    EXPECT_THAT(SeenAt({}), NearColor(kBackground, 0));
}

TEST_F(CameraTest, DrawsObjectsWhereItsCroppedPictureShowsThem) {
    const Vector3 point{0.25f, -0.15f, 0};
    const auto marker = AddShape(Primitive::Quad, Plain(Shading::Unlit, kGreen), point, Vector3(0.08f));
    // The screen is square, so the wide picture loses its sides and the tall one its top and
    // bottom. Unequal focal lengths and a centre off the middle make a mix-up of axes show.
    for (const Size& size : {Size(160, 90), Size(91, 160)}) {
        const Intrinsics intrinsics{size, {150, 140}, Vector2(size) * Vector2(0.45f, 0.53f)};
        const Vector2 spot = intrinsics.Project(point - camera->Self()->Position());
        const auto paint = [&](Size at) {
            // Pictures are painted from the lowest row up while the projection counts down from
            // the top, so y is flipped; the halves aim at pixel centres. In a picture 90 high, row
            // 0 lies at 89.5.
            return glm::distance(Vector2(at.x + 0.5f, size.y - at.y - 0.5f), spot) < 2 ? kRed : kBlack;
        };
        camera->ShowPicture(
            {std::make_shared<Picture>(PaintedPicture(size, paint, PixelFormat::Rgb)), intrinsics});

        marker->SetActive(false);
        EXPECT_THAT(SeenAt(point), NearColor(kRed));
        marker->SetActive(true);
        EXPECT_THAT(SeenAt(point), NearColor(kGreen));
        // The green marker must hide the red spot entirely: about 6 pixels across at this
        // distance, against 4 for the spot.
        EXPECT_EQ(CountPixels(Shoot(), [](Color color) { return color.r > 0.2f; }), 0);

        const Vector3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-4f);
        EXPECT_LT(glm::distance(camera->ScreenRay(onScreen).direction, Normalized(point + 2.0f * kForward)),
                  1e-4f);
    }
}

TEST_F(CameraTest, ScreenPointsCountFromTheLowerLeft) {
    camera->fieldOfView = 90;
    // At 90 degrees and a depth of 2 the view reaches 2 units up, so y = 2 is the upper edge, 96.
    // x = 1 is half of the way from the middle to the side: 48 + 24 = 72.
    EXPECT_LT(glm::distance(camera->WorldToScreen({1, 2, 0}), Vector3(72, 96, 2)), 1e-3f);
    EXPECT_LT(camera->WorldToViewport({0, 0, -3}).z, 0);
    // This point lies in the camera's own plane, at depth 0, where a plain perspective division
    // would give infinity.
    EXPECT_TRUE(IsFinite(camera->WorldToScreen({1, 0, -2})));
}

TEST_F(CameraTest, TheMainOneIsTaggedAndShown) {
    const auto other = SceneObject::Create("Other")->Add<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->Self()->SetActive(false);
    // The other camera is active but untagged, so there is no main camera until it gets the tag.
    EXPECT_FALSE(Camera::Main());
    other->Self()->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), other);
}

TEST_F(CameraTest, APortalShowsAnotherLayerInPlace) {
    camera->ShowPicture(PictureOf(FilledPicture({64, 48}, kBlue)));
    // Hides layer 9 from the main camera, so the red shape can be seen through the portal and
    // nowhere else.
    camera->cullingMask = ~(1 << 9);
    const auto portalCamera = camera->Self()->AddChild("Portal")->Add<Camera>();
    portalCamera->matchMainCamera = true;
    portalCamera->target = Make<RenderTexture>(ScreenSize());

    const auto surface = Plain(Shading::ScreenSpace);
    surface->texture = portalCamera->target;
    AddShape(Primitive::Quad, surface)->Rotate({0, 20, 90});
    // Ten units high around y = 5.2, so its lower edge is at 0.2. Through the portal y = 0.3 is
    // red and 0.1 shows the portal camera's black background. At 1.1 the view passes beside the
    // portal, and the blue picture remains although the red shape stands there.
    AddShape(Primitive::Quad, Plain(Shading::Unlit, kRed), {0, 5.2f, 1}, Vector3(10))->layer = 9;

    EXPECT_THAT(SeenAt({0.1f, 0.3f, 1}), NearColor(kRed));
    EXPECT_THAT(SeenAt({0.1f, 0.1f, 1}), NearColor(kBlack));
    EXPECT_THAT(SeenAt({0, 1.1f, 1}), NearColor(kBlue));
}

TEST_F(CameraTest, OneWithoutABackgroundDrawsOverThoseBeforeIt) {
    const auto later = camera->Self()->AddChild("Later")->Add<Camera>();
    later->background.reset();
    // Masks are bits: 2 selects layer 1, and the 1 below selects layer 0. The green shape is
    // further away than the red one and still wins, as its camera draws later; beside it the red
    // must survive.
    later->cullingMask = 2;
    later->order = 1;
    camera->cullingMask = 1;
    AddShape(Primitive::Quad, Plain(Shading::Unlit, kRed));
    AddShape(Primitive::Quad, Plain(Shading::Unlit, kGreen), {0, 0, 1}, Vector3(0.5f))->layer = 1;
    EXPECT_THAT(SeenAt({}), NearColor(kGreen));
    EXPECT_THAT(SeenAt({0.4f, 0, 0}), NearColor(kRed));
}

}  // namespace
}  // namespace arshow
