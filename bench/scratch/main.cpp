// What one step of a finger on a large scratch-off mask costs, beside uploading that mask whole.
#include <algorithm>

#include "render/Graphics.h"
#include "scene/World.h"
#include "show/media/TouchClearTexture.h"
#include "support/Goals.h"
#include "touch/Input.h"

namespace arshow {
namespace {

constexpr int kSide = 2048;

Ref<TouchClearTexture> AddMask(const Shared<PictureTexture>& picture) {
    const auto camera = SceneObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->Add<Camera>();

    const auto object = SceneObject::Create("Mask");
    object->SetActive(false);
    object->Add<AudioSource>();
    object->Add<MeshRenderer>()->OwnMaterial()->shading = Shading::Unlit;
    const auto mask = object->Add<TouchClearTexture>();
    FieldList::Of(*mask).Find("audioClips")->Set(ValueList(2));
    object->SetActive(true);
    mask->SetTexture(picture);
    return mask;
}

void Run() {
    Graphics graphics({.screen = {16, 16}});
    Input input;
    World world;
    Picture opaque({kSide, kSide}, PixelFormat::Rgba);
    std::ranges::fill(opaque.pixels, 255);
    // Two, because a texture takes the picture that it has already for no change.
    const std::array pictures{std::make_shared<const Picture>(opaque),
                              std::make_shared<const Picture>(opaque)};
    const auto whole = Make<PictureTexture>(pictures[0], PictureTexture::Mipmaps::Off);
    const auto mask = AddMask(whole);
    const auto scratched = mask->Get<MeshRenderer>()->OwnMaterial();
    const auto replaced = Make<Material>(*scratched);
    replaced->texture = whole;

    // An area beside the target draws nothing, and the texels have been copied when the call returns.
    RenderTexture pixel({1, 1});
    const auto upload = [&](const Shared<Material>& material) {
        graphics.DrawQuad(pixel, {{2, 2}, {3, 3}}, material);
    };
    int steps = 0, uploads = 0;
    const auto step = [&] { mask->CheckPoint(Vector2(0.2f + 0.01f * (++steps % 60))); };
    const auto timings = bench::Compare(
        [&] {
            step();
            upload(scratched);
        },
        [&] {
            whole->Replace(pictures[++uploads % 2]);
            upload(replaced);
        },
        41);
    bench::ReportRatio("A scratch step on a 2048x2048 mask, to uploading all of it", timings, 0.25);

    step();
    double texels = 0;
    for (const auto& [from, to] : scratched->texture.As<PictureTexture>()->TakeChanges()) {
        texels += (to.x - from.x) * (to.y - from.y);
    }
    const double brushSquare = 4.0 * mask->brushSize * mask->brushSize;
    bench::ReportAtMost("Texels that a scratch step uploads, to the eraser's square", texels / brushSquare, 1,
                        "x");
}

}  // namespace
}  // namespace arshow

int main() { arshow::Run(); }
