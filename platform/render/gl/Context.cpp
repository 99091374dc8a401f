/*
 * Opens an OpenGL ES 3 context that draws without a window surface, and throws if a step fails.
 * The constructor opens the display, creates the context on it and leaves it current on the
 * calling thread; MakeCurrent() brings it back there after another was used.
 */
#include "render/gl/Context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string_view>

#include "core/Error.h"

namespace arshow::gl {
namespace {

[[noreturn]] void Fail(const char* step) {
    throw Error("OpenGL ES 3.0 is not available: {} failed with 0x{:x}", step, eglGetError());
}

/// The display belongs to the whole process, whose host may be using it too, so it is never terminated.
EGLDisplay OpenDisplay() {
    // Without a display this asks for the client extensions, and gives null where EGL cannot list
    // them.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    EGLDisplay display = EGL_NO_DISPLAY;
    if (extensions &&
        std::string_view(extensions).find("EGL_MESA_platform_surfaceless") != std::string::npos) {
        const auto open =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        display = open(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    } else {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    if (!eglInitialize(display, nullptr, nullptr)) Fail("opening the display");
    return display;
}

EGLContext CreateContext(EGLDisplay display) {
    // EGL looks for window support unless told otherwise, which a display without windows may not
    // offer, so pbuffer support is asked for instead.
    const EGLint needs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT_KHR, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                            EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, needs, &config, 1, &found) || found == 0) Fail("choosing a configuration");

    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    // Has to come before eglCreateContext(), which creates a context for the API bound at the
    // time.
    eglBindAPI(EGL_OPENGL_ES_API);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT) Fail("creating a context");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        Fail("using a context without a surface");
    }
    return context;
}

}  // namespace

// The display must be declared before the context, as members are initialised in that order and
// the second needs the first.
Context::Context() : display(OpenDisplay()), context(CreateContext(display)) {}

Context::~Context() {
    // Let go of first, since EGL puts off destroying a context that is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglReleaseThread();
}

void Context::MakeCurrent() const {
    // Switching makes EGL flush the context in use, so it is skipped when this one is current
    // already.
    if (eglGetCurrentContext() != context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace arshow::gl
