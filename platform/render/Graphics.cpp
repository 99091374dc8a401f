/*
 * Draws each frame into the screen texture: cameras in sorted order, then the overlays, all
 * painted by one ViewPainter. Calls that touch the graphics card go through Ready() first, which
 * makes an owned context current and sweeps the painter. The flag `blackedOut` links ClearScreen()
 * with DrawFrame(), whether the screen is cleared before a frame or in the middle of one.
 * Present() and Read() take the finished picture from the texture.
 */
#include "render/Graphics.h"

#include <algorithm>

#include "render/gl/Context.h"
#include "render/passes/ViewPainter.h"
#include "scene/World.h"

namespace arshow {
namespace {

constexpr float kViewNearClip = 0.02f;
constexpr float kViewFarClip = 500;

template <class T>
std::vector<Ref<T>> AllLive() {
    // Without a world there are no cameras, so a frame comes out black instead of failing.
    return World::Exists() ? World::Get().Live<T>() : std::vector<Ref<T>>{};
}

bool Sees(const Camera& camera, int layer) {
    // The range check keeps the shift defined. A mask of 5 has bits 0 and 2, so layer 2 is seen
    // and layer 1 is not.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.cullingMask) >> layer & 1) != 0;
}

}  // namespace

struct Graphics::Parts {
    explicit Parts(const GraphicsSettings& settings)
        : context(settings.useCurrentContext ? nullptr : std::make_unique<gl::Context>()),
          smoothEdges(settings.smoothEdges) {}

    /// Null when the context is the host's.
    std::unique_ptr<gl::Context> context;
    // Declared after the context, so that it is destroyed first, while an owned context still
    // exists.
    passes::ViewPainter painter;
    bool smoothEdges;
};

Graphics::Graphics(const GraphicsSettings& settings)
    : parts(std::make_unique<Parts>(settings)), screen(Make<RenderTexture>(settings.screen)) {
    glDisable(GL_DITHER);
}

// The context has to be current before the members go, since the painter is destroyed right after
// this.
Graphics::~Graphics() { Ready(); }

Graphics::Parts& Graphics::Ready() const {
    if (parts->context) parts->context->MakeCurrent();
    parts->painter.Sweep();
    return *parts;
}

void Graphics::Resize(Size size) {
    if (size == ScreenSize()) return;
    screen = Make<RenderTexture>(size);
    // Raised after the new texture is in place, so that handlers already read the new size.
    resized.Raise(size);
}

void Graphics::DrawFrame() {
    parts->painter.NextFrame();
    // ClearScreen() was called since the last frame: the black screen stands for this whole frame,
    // and the next one draws again.
    if (std::exchange(blackedOut, false)) return;

    auto cameras = AllLive<Camera>();
    // False sorts before true, so a camera with a target and order 5 precedes a screen camera of
    // order -1. Equals keep their order.
    std::ranges::stable_sort(cameras, {},
                             [](const auto& each) { return std::pair(!each->target, each->order); });
    const auto first = std::ranges::find_if(cameras, [](const auto& each) { return !each->target; });
    // The first screen camera covers the old picture only if it has a background or a backdrop.
    // Otherwise the last frame would show through.
    if (first == cameras.end() || !((*first)->background || (*first)->Backdrop())) Clear(*screen, kBlack);

    for (const auto& camera : cameras) Guarded([&] { DrawCamera(*camera); });
    if (!blackedOut) Guarded([&] { DrawOverlays(); });
    // A clear in the middle of this frame must not swallow the next one too.
    blackedOut = false;
    glFlush();
}

void Graphics::DrawCamera(Camera& camera) {
    // A handler of an earlier camera's `rendered` may have called ClearScreen().
    if (blackedOut) return;
    DrawList list(camera.Self()->WorldPose());
    for (const auto& drawable : AllLive<Drawable>()) {
        if (Sees(camera, drawable->Self()->layer)) Guarded([&] { drawable->Draw(list); });
    }
    const Shared<RenderTexture> target = camera.target ? camera.target : screen;
    const passes::View view{camera.Projection(), passes::Lighting(AllLive<Light>()), camera.Backdrop(),
                            camera.background, parts->smoothEdges};
    Ready().painter.PaintView(*target, list, view);
    camera.rendered.Raise(target);
}

void Graphics::DrawOverlays() {
    auto drawables = AllLive<Drawable>();
    std::ranges::stable_sort(drawables, {}, [](const auto& each) { return each->OverlayOrder(); });
    DrawList list;
    for (const auto& drawable : drawables) Guarded([&] { drawable->DrawOverlay(list); });
    Ready().painter.PaintOverlay(*screen, list);
}

void Graphics::ClearScreen() {
    Clear(*screen, kBlack);
    blackedOut = true;
}

Picture Graphics::ReadScreen() { return Read(*screen); }

void Graphics::Present(Size surface) {
    const Size size = Ready().painter.Bind(*screen);
    const Vector2 room = Vector2(surface) / Vector2(size);
    // The smaller ratio fits the whole screen in: 720 x 1280 on a surface of 1080 x 2400 gives
    // min(1.5, 1.875), so 1080 x 1920 with bars of 240 above and below.
    const Size fitted = glm::round(Vector2(size) * std::min(room.x, room.y));
    const Size from = (surface - fitted) / 2;
    const Size to = from + fitted;

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The target's y runs from `to` back to `from`, which turns the picture upside down as it is
    // copied.
    glBlitFramebuffer(0, 0, size.x, size.y, from.x, to.y, to.x, from.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Graphics::Clear(RenderTexture& target, Color color) { Ready().painter.Clear(target, color); }

void Graphics::DrawQuad(RenderTexture& target, Rect area, const Shared<Material>& material) {
    Ready().painter.PaintQuad(target, area, material);
}

void Graphics::DrawView(RenderTexture& target, const Pose& eye, const Intrinsics& intrinsics,
                        std::span<const DrawItem> items) {
    DrawList list(eye);
    for (const DrawItem& item : items) list.Add(item);
    const Matrix projection = PinholeProjection(intrinsics, kViewNearClip, kViewFarClip);
    Ready().painter.PaintView(target, list, {.projection = projection, .background = kBlack});
}

Picture Graphics::Read(RenderTexture& source, PixelFormat format) {
    // Always read as RGBA bytes, a pair that OpenGL ES accepts for ordinary colour buffers and
    // whose rows need no padding; other formats are converted afterwards.
    Picture picture(Ready().painter.Bind(source), PixelFormat::Rgba);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    if (format != PixelFormat::Rgba) return picture.Converted(format);
    return picture;
}

void Graphics::ForgetUnusedPrograms() { Ready().painter.ForgetUnusedPrograms(); }

int Graphics::ObjectCount() const {
    // Sweeps first, so that copies already due to be freed are not counted.
    Ready();
    return gl::objectCount;
}

}  // namespace arshow
