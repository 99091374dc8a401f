#pragma once

#include "core/Service.h"
#include "render/Drawable.h"

namespace arshow {

class Catalog;

struct GraphicsSettings {
    Size screen{720, 1280};
    /// Draw with the OpenGL ES 3.0 context that is current, a window's, instead of one that needs no display.
    bool useCurrentContext = false;
    /// Smooths the edges of what the cameras draw, by several samples for each pixel.
    bool smoothEdges = true;
};

/// Draws the world. The screen is a render texture, which a host reads back or presents. All calls belong to
/// the frame's thread.
class Graphics : public Service<Graphics> {
public:
    explicit Graphics(const GraphicsSettings& settings);
    ~Graphics();

    Size ScreenSize() const { return screen->Dimensions(); }
    void Resize(Size size);
    Event<Size> resized;

    /// Draws every live camera, then the overlays. Without a camera the screen is black.
    void DrawFrame();
    /// Blacks the screen out and keeps the cameras and overlays from drawing over it in this frame.
    void ClearScreen();
    /// As RGB.
    Picture ReadScreen();
    /// Copies the screen onto the current context's own surface, fitted to its size.
    void Present(Size surface);

    // Drawing at once, outside the cameras.

    void Clear(RenderTexture& target, Color color);
    /// Draws a material over a part of the target, given in the unit square.
    void DrawQuad(RenderTexture& target, Rect area, const Shared<Material>& material);
    /// Draws unlit items as a pinhole camera at `eye` sees them, over black.
    void DrawView(RenderTexture& target, const Pose& eye, const Intrinsics& intrinsics,
                  std::span<const DrawItem> items);
    Picture Read(RenderTexture& source, PixelFormat format = PixelFormat::Rgb);

    /// Lets go of the shader programs that the last frame did not use, which are made again when needed. For
    /// a player that has become idle: over many shows they come to tens of megabytes.
    void ForgetUnusedPrograms();

    /// How many textures, buffers and frame buffers exist on the graphics card, for finding leaks.
    int ObjectCount() const;

private:
    struct Parts;

    /// Makes the context current and frees what belonged to resources that are gone.
    Parts& Ready() const;
    void DrawCamera(Camera& camera);
    void DrawOverlays();

    std::unique_ptr<Parts> parts;
    Shared<RenderTexture> screen;
    bool blackedOut = false;
};

inline Size ScreenSize() { return Graphics::Get().ScreenSize(); }

/// Makes this folder's components and resources known to templates. Textures from files come with media.
void RegisterRender(Catalog& catalog);

/// Reads the object form of a texture, {"size": [w, h]} or {"file": name, "wrap": ..., "smooth": ...}, and
/// file names through `decode`.
void RegisterTextures(Catalog& catalog, std::function<Picture(ByteView, const std::string& name)> decode);

}  // namespace arshow
