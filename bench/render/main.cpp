#include <cmath>
#include <numbers>

#include "render/BareFrame.h"
#include "render/Graphics.h"
#include "render/Light.h"
#include "render/MeshRenderer.h"
#include "scene/World.h"
#include "support/Goals.h"

namespace arshow::bench {
namespace {

const Size kScreen{720, 1280};
constexpr int kRounds = 41;

/// A ring of 50,000 triangles that faces the camera and is nearly as wide as the screen.
MeshData Ring() {
    constexpr std::uint32_t kAround = 250;
    constexpr std::uint32_t kAcross = 100;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    MeshData mesh;
    for (std::uint32_t i = 0; i < kAround; ++i) {
        const Vector3 outward{std::cos(kTurn * i / kAround), std::sin(kTurn * i / kAround), 0};
        for (std::uint32_t j = 0; j < kAcross; ++j) {
            const Vector3 normal =
                outward * std::cos(kTurn * j / kAcross) + kForward * std::sin(kTurn * j / kAcross);
            mesh.positions.push_back(outward * 0.65f + normal * 0.35f);
            mesh.normals.push_back(normal);
            const auto at = [&](std::uint32_t di, std::uint32_t dj) {
                return (i + di) % kAround * kAcross + (j + dj) % kAcross;
            };
            mesh.indices.insert(mesh.indices.end(),
                                {at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(1, 1), at(0, 1)});
        }
    }
    return mesh;
}

void MeasureFrame(std::string_view what, bool smoothEdges) {
    Graphics graphics({.screen = kScreen, .smoothEdges = smoothEdges});
    World world;
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Self()->SetPosition({0, 0, -2});
    SceneObject::Create("Light")->Add<Light>();
    const auto model = SceneObject::Create("Model")->Add<MeshRenderer>();
    model->mesh = Make<Mesh>(Ring());

    const Intrinsics intrinsics = Intrinsics::FromFieldOfView(kScreen, 60);
    std::array pictures{std::make_shared<Picture>(kScreen, PixelFormat::Rgb),
                        std::make_shared<Picture>(kScreen, PixelFormat::Rgb)};
    const auto frame = [&] {
        std::swap(pictures[0], pictures[1]);
        camera->ShowPicture({pictures[0], intrinsics});
        graphics.DrawFrame();
        glFinish();
    };
    frame();

    const BareFrame bare(kScreen, smoothEdges ? 4 : 1, *pictures[0], model->mesh->Data(),
                         camera->Projection() * camera->Self()->WorldToLocal());
    const auto bareFrame = [&] {
        bare.Draw();
        glFinish();
    };
    ReportRatio(what, Compare(frame, bareFrame, kRounds), 1.3);
}

void MeasureScratch() {
    const Size size{2048, 2048};
    const int radius = size.x / 8;
    Graphics graphics({.screen = {16, 16}});
    RenderTexture target({1, 1});
    Picture opaque(size, PixelFormat::Rgba);
    opaque.pixels.assign(opaque.pixels.size(), 255);
    const auto mask = Make<PictureTexture>(std::move(opaque), PictureTexture::Mipmaps::Off);
    const auto whole = Make<PictureTexture>(mask->Pixels(), PictureTexture::Mipmaps::Off);
    const auto upload = [&](const Shared<Texture>& texture) {
        // An area beside the target draws nothing, and the texels have been copied when the call returns.
        graphics.DrawQuad(target, {{2, 2}, {3, 3}}, MakeFlatMaterial(texture));
    };

    int step = 0;
    const auto scratch = [&] {
        const Size middle(radius + ++step * 37 % (size.x - 2 * radius));
        for (int row = -radius; row < radius; ++row) {
            const int reach = int(std::sqrt(radius * radius - row * row));
            mask->ClearAlpha(middle.y + row, middle.x - reach, middle.x + reach);
        }
        upload(mask);
    };
    std::array pictures{std::make_shared<Picture>(mask->Pixels()), std::make_shared<Picture>(mask->Pixels())};
    const auto replace = [&] {
        std::swap(pictures[0], pictures[1]);
        whole->Replace(pictures[0]);
        upload(whole);
    };
    ReportRatio("A scratch step on a 2048x2048 mask / uploading it whole", Compare(scratch, replace, kRounds),
                0.25);
}

}  // namespace
}  // namespace arshow::bench

int main() {
    arshow::bench::MeasureFrame("A frame of 50,000 triangles / bare OpenGL ES", false);
    arshow::bench::MeasureFrame("The same with smooth edges / bare OpenGL ES, multisampled", true);
    arshow::bench::MeasureScratch();
}
