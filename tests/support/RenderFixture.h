#pragma once

#include "render/Font.h"
#include "render/Graphics.h"
#include "render/Light.h"
#include "render/MeshRenderer.h"
#include "scene/World.h"
#include "support/LogCatcher.h"
#include "support/Pixels.h"

namespace arshow {

/// A world with a small screen and a main camera that looks at the origin from two metres down -z. A test
/// fails if it logs an error. For tests that link arshow_render.
class RenderFixture : public testing::Test {
protected:
    static constexpr Color kBackground = Color::FromBytes(100, 120, 140);

    explicit RenderFixture(Size screen = {96, 96}) : graphics({.screen = screen}) {
        const auto object = SceneObject::Create("Camera");
        object->tag = "MainCamera";
        object->SetPosition({0, 0, -2});
        camera = object->Add<Camera>();
        camera->background = kBackground;
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    static Shared<Material> Plain(Shading shading, Color color = kWhite,
                                  Blending blending = Blending::Opaque) {
        auto material = Make<Material>();
        material->shading = shading;
        material->color = color;
        material->blending = blending;
        return material;
    }

    static Ref<SceneObject> AddShape(Primitive shape, Shared<Material> material, Vector3 position = {},
                                     Vector3 scale = Vector3(1)) {
        const auto object = SceneObject::Create("Shape");
        object->SetPosition(position);
        object->SetLocalScale(scale);
        const auto renderer = object->Add<MeshRenderer>();
        renderer->mesh = PrimitiveMesh(shape);
        renderer->material = std::move(material);
        return object;
    }

    static Ref<Light> AddLight(Vector3 direction, ShadowMode shadows = ShadowMode::None) {
        const auto light = SceneObject::Create("Light")->Add<Light>();
        light->Self()->SetRotation(LookRotation(direction));
        light->shadows = shadows;
        return light;
    }

    /// Draws a frame and reads it back.
    Picture Shoot() {
        graphics.DrawFrame();
        return graphics.ReadScreen();
    }

    /// Draws a frame and gives the pixel that shows a point of the world.
    Color SeenAt(Vector3 point) { return PixelAt(Shoot(), camera->WorldToScreen(point)); }

    LogCatcher log;
    Graphics graphics;
    Font font;
    World world;
    Ref<Camera> camera;
};

}  // namespace arshow
