#include "scanning/sparse/OneShot.h"

#include <utility>

#include "render/Graphics.h"
#include "scene/Catalog.h"

namespace arshow {
namespace {

Picture ReadMirrored(const Shared<RenderTexture>& source) {
    const auto material = Make<Material>(*LoadBuiltIn<Material>("materials/Sample_MirrorTexture.json"));
    material->texture = source;
    RenderTexture mirrored(source->Dimensions());
    Graphics::Get().DrawQuad(mirrored, {{0, 0}, {1, 1}}, material);
    return Graphics::Get().Read(mirrored);
}

}  // namespace

void OneShot::Shot(bool mirrored, std::function<void(Picture)> deliver) {
    mirror = mirrored;
    callback = std::move(deliver);
    capturing = static_cast<bool>(callback);
}

void OneShot::Awake() {
    Get<Camera>()->rendered.Listen(this, [this](const auto& source) { Grab(source); });
}

void OneShot::Grab(const Shared<RenderTexture>& source) {
    if (!std::exchange(capturing, false)) return;
    Destroy();
    callback(mirror ? ReadMirrored(source) : Graphics::Get().Read(*source));
}

}  // namespace arshow
