/*
 * Compares a frame of the full renderer with the same picture and mesh drawn by BareFrame, once
 * plain and once with smoothed edges. Each measurement sets up its own graphics and world, draws
 * one frame through them, and then builds the bare version from the same mesh and the camera's
 * matrices. Both share one OpenGL context and are timed in turn.
 */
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
            // Gives the index of a neighbouring vertex and wraps at both ends, which closes the
            // ring without doubled vertices. For i = 249 and j = 5, at(1, 0) is 0 * 100 + 5 = 5.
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
    // Must agree with the eye position written into BareFrame's mesh shader.
    camera->Self()->SetPosition({0, 0, -2});
    SceneObject::Create("Light")->Add<Light>();
    const auto model = SceneObject::Create("Model")->Add<MeshRenderer>();
    model->mesh = Make<Mesh>(Ring());

    const Intrinsics intrinsics = Intrinsics::FromFieldOfView(kScreen, 60);
    std::array pictures{std::make_shared<Picture>(kScreen, PixelFormat::Rgb),
                        std::make_shared<Picture>(kScreen, PixelFormat::Rgb)};
    const auto frame = [&] {
        // Hands the camera the other picture each time, so that the renderer has a new one to
        // upload, as BareFrame uploads on each draw.
        std::swap(pictures[0], pictures[1]);
        camera->ShowPicture({pictures[0], intrinsics});
        graphics.DrawFrame();
        // Waits until the GPU is done, so that the time covers the drawing and not just the
        // issuing of commands.
        glFinish();
    };
    frame();

    // Built after the first frame, when the camera has already been given the intrinsics. The
    // later swaps exchange pointers, not pictures, so the reference held here stays valid.
    const BareFrame bare(kScreen, smoothEdges ? 4 : 1, *pictures[0], model->mesh->Data(),
                         camera->Projection() * camera->Self()->WorldToLocal());
    const auto bareFrame = [&] {
        bare.Draw();
        glFinish();
    };
    ReportRatio(what, Compare(frame, bareFrame, kRounds), 1.3);
}

}  // namespace
}  // namespace arshow::bench

int main() {
    arshow::bench::MeasureFrame("A frame of 50,000 triangles / bare OpenGL ES", false);
    arshow::bench::MeasureFrame("The same with smooth edges / bare OpenGL ES, multisampled", true);
}
