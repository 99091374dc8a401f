/*
 * Checks that a finished frame is scaled and centred onto a surface that belongs to someone else.
 * The fixture plays the host: it makes a context and an off-screen surface on the shared display
 * and makes them current, and Graphics then draws with that context. ReadSurface() reads what
 * arrived, so it needs the context to be still current.
 */
#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include "render/Graphics.h"
#include "scene/World.h"
#include "support/Pixels.h"

namespace arshow {
namespace {

/// The display that graphics open, and keep open once they are gone.
EGLDisplay OpenDisplay() {
    const Graphics opensTheDisplay({});
    // Asked while the Graphics object is alive, because EGL names a current display only while a
    // context is current.
    return eglGetCurrentDisplay();
}

/// A context with a surface of its own, as a host's window has.
class PresentTest : public testing::Test {
public:
    ~PresentTest() override {
        // Comes first because EGL puts off destroying a context or surface that is current. The
        // display itself is left open, as others share it.
        eglReleaseThread();
        eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
    }

protected:
    PresentTest() : display(OpenDisplay()) {}

    // Work that can fail is done here and not in the constructor, since a fatal assertion returns
    // from its function, which a constructor does not allow.
    void SetUp() override {
        const EGLint needs[] = {EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_ES3_BIT,
                                EGL_SURFACE_TYPE,
                                EGL_PBUFFER_BIT,
                                EGL_RED_SIZE,
                                8,
                                EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        eglChooseConfig(display, needs, &config, 1, &found);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        surface = eglCreatePbufferSurface(display, config, extent);
        ASSERT_TRUE(eglMakeCurrent(display, surface, surface, context));
    }

    Picture ReadSurface() const {
        Picture picture(size, PixelFormat::Rgba);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        // OpenGL delivers the bottom row first, hence the flip.
        return picture.Flipped();
    }

    const Size size{80, 40};
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

TEST_F(PresentTest, FitsTheScreenUprightOntoTheHostsSurface) {
    // Has to be built after SetUp() has made the host's context current, because it takes that one
    // over.
    Graphics graphics({.screen = {20, 20}, .useCurrentContext = true});
    World world;
    const auto picture = std::make_shared<Picture>(QuarteredPicture({20, 20}));
    SceneObject::Create("Camera")->Add<Camera>()->ShowPicture(
        {picture, Intrinsics::FromFieldOfView({20, 20}, 60)});
    graphics.DrawFrame();
    graphics.Present(size);

    // A 20 by 20 screen fits a surface of 80 by 40 at twice its size, 40 by 40, with (80 - 40) / 2
    // = 20 black columns on either side. The picture so covers columns 20 to 59. Here y counts
    // upward, so (20, 39) is its upper left corner and (59, 0) its lower right.
    const Picture shown = ReadSurface();
    EXPECT_EQ(PixelAt(shown, {19, 30}), kBlack);
    EXPECT_EQ(PixelAt(shown, {20, 39}), kRed);
    EXPECT_EQ(PixelAt(shown, {59, 0}), kWhite);
}

}  // namespace
}  // namespace arshow
