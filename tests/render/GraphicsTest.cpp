/*
 * Draws overlays, layers, textures and views, then reads the pixels back and counts the objects
 * held on the graphics card. Most scenes go through the fixture's camera to the screen, while
 * others are drawn straight into a texture with no scene at all. The counts show that what is made
 * for a mesh, material or target is given back, even when its last owner lets go on another
 * thread.
 */
#include <thread>

#include "support/RenderFixture.h"

namespace arshow {
namespace {

using GraphicsTest = RenderFixture;

/// Covers the lower-left ten pixels square of the screen.
class Badge : public Drawable {
public:
    // Runs for each drawing of the screen and builds its mesh anew, so a changed colour shows in
    // the next one.
    void DrawOverlay(DrawList& list) override {
        MeshData square;
        square.AddQuad(Rect{{0, 0}, {10, 10}}, {}, color);
        list.Add({Make<Mesh>(square), MakeFlatMaterial()});
    }
    int OverlayOrder() const override { return order; }

    Color color;
    int order = 0;
};

/// Two layers, of which the later is the further away.
class Card : public Drawable {
public:
    // The second layer lies 0.01 behind the first. Compared by depth it would be hidden, so seeing
    // green proves that layers added together keep their list order.
    void Draw(DrawList& list) override {
        const auto layer = [](Color color, float z) {
            return DrawItem{PrimitiveMesh(Primitive::Quad), MakeFlatMaterial(), Compose({0, 0, z}, {}),
                            color};
        };
        list.AddLayered({layer(kRed, 0), layer(kGreen, 0.01f)}, {});
    }
};

TEST_F(GraphicsTest, OverlaysComeInOrderAfterTheCamerasReport) {
    const auto top = SceneObject::Create("Top")->Add<Badge>();
    top->color = kRed;
    top->order = 1;
    // Created second but with the lower order 0, so the red badge of order 1 must still end up on
    // top.
    SceneObject::Create("Below")->Add<Badge>();
    Picture reported;
    // The camera reports its picture before overlays are drawn, so the corner that is red on
    // screen must still be background here.
    camera->rendered.Listen(camera,
                            [&](const Shared<RenderTexture>& drawn) { reported = graphics.Read(*drawn); });

    const Picture screen = Shoot();
    EXPECT_EQ(PixelAt(screen, {0, 0}), kRed);
    // Both badges cover the same 10 by 10 pixels, hence 100 and not 200.
    EXPECT_EQ(CountPixels(screen, [](Color color) { return color != kBackground; }), 100);
    EXPECT_EQ(PixelAt(reported, {0, 0}), kBackground);
}

TEST_F(GraphicsTest, LayersKeepTheirOrderAndHideBehindSolids) {
    SceneObject::Create("Card")->Add<Card>();
    // Spans x from 0.1 to 1.1 and stands in front of the card, so layers that ignore each other's
    // depth must still respect that of solid shapes.
    AddShape(Primitive::Quad, Plain(Shading::Unlit, kBlue), {0.6f, 0, -0.1f});
    EXPECT_THAT(SeenAt({-0.3f, 0, 0}), NearColor(kGreen));
    EXPECT_THAT(SeenAt({0.3f, 0, 0}), NearColor(kBlue));
}

TEST_F(GraphicsTest, TheScreenIsBlackWhenClearedOrWithoutACamera) {
    graphics.ClearScreen();
    // Clearing holds for one reading; the next one shows the camera's view again.
    EXPECT_EQ(SeenAt({}), kBlack);
    EXPECT_EQ(SeenAt({}), kBackground);
    camera->SetEnabled(false);
    EXPECT_EQ(SeenAt({}), kBlack);
}

TEST_F(GraphicsTest, SmoothsEdgesAtAnyScreenSize) {
    AddShape(Primitive::Quad, Plain(Shading::Unlit))->Rotate({0, 0, 20});
    for (const Size& size : {Size(61, 40), Size(90, 130), Size(50, 50)}) {
        graphics.Resize(size);
        const Picture screen = Shoot();
        ASSERT_EQ(screen.size, size);
        EXPECT_EQ(PixelAtShare(screen, {0.5f, 0.5f}), kWhite);
        // The tilted edges must give blended pixels, neither white nor background, and more of
        // them than the screen has rows.
        EXPECT_GT(CountPixels(screen, [](Color color) { return color != kWhite && color != kBackground; }),
                  size.y);
    }
}

TEST_F(GraphicsTest, DrawsAtOnceIntoATexture) {
    RenderTexture target({40, 20});
    graphics.Clear(target, kBlue);
    // Given in shares of the target: the lower right quarter, columns 20 to 39 and rows 0 to 9.
    // Half red over blue makes (0.5, 0, 0.5), and 800 - 200 = 600 pixels stay blue.
    graphics.DrawQuad(target, {{0.5f, 0}, {1, 0.5f}},
                      Plain(Shading::Unlit, {1, 0, 0, 0.5f}, Blending::Transparent));
    Picture picture = graphics.Read(target, PixelFormat::Rgba);
    EXPECT_THAT(PixelAt(picture, {20, 9}), NearColor({0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(CountPixels(picture, [](Color color) { return color == kBlue; }), 600);

    const DrawItem item{PrimitiveMesh(Primitive::Quad), Plain(Shading::Unlit, kGreen),
                        Compose({1, 0.5f, 5}, {})};
    // The quad is 2 units ahead, where 10 pixels cover 2 units. It spans y from 0 to 1, which is
    // rows 10 to 14, so row 9 lies just outside. That pixel is black, not blue, as the view starts
    // by clearing the target.
    graphics.DrawView(target, {.position = {0, 0, 3}}, Intrinsics::FromFieldOfView({40, 20}, 90), {&item, 1});
    picture = graphics.Read(target);
    EXPECT_EQ(PixelAt(picture, {25, 10}), kGreen);
    EXPECT_EQ(PixelAt(picture, {24, 9}), kBlack);
}

TEST_F(GraphicsTest, ViewsIntoTargetsOfAnySizeHideWhatIsFurther) {
    // The nearer shape is listed first, so without a depth comparison the large red one would be
    // painted over it.
    const DrawItem items[] = {
        {PrimitiveMesh(Primitive::Quad), Plain(Shading::Unlit, kGreen), Compose({0, 0, 4}, {})},
        {PrimitiveMesh(Primitive::Quad), Plain(Shading::Unlit, kRed), Compose({0, 0, 6}, {}, Vector3(20))}};
    std::optional<int> objects;
    for (const Size& size : {Size(40, 20), Size(90, 70), Size(30, 50)}) {
        {
            RenderTexture target(size);
            graphics.DrawView(target, {}, Intrinsics::FromFieldOfView(size, 90), items);
            const Picture picture = graphics.Read(target);
            EXPECT_EQ(PixelAt(picture, size / 2), kGreen) << size.x;
            EXPECT_EQ(PixelAt(picture, {0, 0}), kRed) << size.x;
        }
        // Counted after the target's block has ended. The first size sets the number, and later
        // sizes may not add to it, whether larger or smaller.
        if (!objects) objects = graphics.ObjectCount();
        EXPECT_EQ(graphics.ObjectCount(), *objects);
    }
}

TEST_F(GraphicsTest, ObjectsOnTheCardGoWithTheirResources) {
    AddShape(Primitive::Quad, Plain(Shading::Unlit));
    Shoot();
    // Taken after a first picture, so that whatever stays for good is already included.
    const int idle = graphics.ObjectCount();

    Shared<Material> material;
    // Made on a thread that has ended before the first use, so the objects on the card can come
    // into being no earlier than the drawing.
    std::jthread([&] { material = MakeFlatMaterial(Make<PictureTexture>(QuarteredPicture({4, 4}))); }).join();
    const auto shape = AddShape(Primitive::Sphere, material);
    Shoot();
    EXPECT_GT(graphics.ObjectCount(), idle);

    shape->Destroy();
    // Lets go of the shape's hold on the material. The thread below then drops the last reference,
    // and the count must still return to where it was.
    world.DestroyEnded();
    std::jthread([&] { material = nullptr; }).join();
    EXPECT_EQ(graphics.ObjectCount(), idle);
}

// Uses no fixture, so the loop's own instance is the one in use. Material and target live through
// three of them, and each starts with no objects and has to create them again for the same
// resources.
TEST(Graphics, ResourcesOutliveIt) {
    const auto material = MakeFlatMaterial(Make<PictureTexture>(FilledPicture({2, 2}, kRed)));
    RenderTexture target({2, 2});
    for (int run = 0; run < 3; ++run) {
        Graphics graphics({.screen = {8, 8}});
        EXPECT_EQ(graphics.ObjectCount(), 0);
        graphics.DrawQuad(target, {{0, 0}, {1, 1}}, material);
        EXPECT_EQ(PixelAt(graphics.Read(target), {0, 0}), kRed);
    }
}

}  // namespace
}  // namespace arshow
