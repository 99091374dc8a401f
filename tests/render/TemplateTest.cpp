/*
 * Reads scene objects with render components from JSON, and checks what they become and how bad
 * input is refused. The constructor registers components and textures with the catalog before a
 * test reads its first template. WithComponents() then wraps a list of components in a template
 * file, reads it back and puts the object into the world, where it can be examined or drawn.
 */
#include "scene/Template.h"

#include "render/SpriteRenderer.h"
#include "scene/Catalog.h"
#include "support/RenderFixture.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

class RenderTemplateTest : public RenderFixture {
protected:
    RenderTemplateTest() {
        RegisterRender(catalog);
        // This decoder ignores the bytes it is given and returns the quartered picture, so what
        // tiles.png holds does not matter.
        RegisterTextures(catalog, [](ByteView, const std::string&) { return QuarteredPicture({8, 8}); });
        folder.Write("tiles.png", "");
    }

    Ref<SceneObject> WithComponents(const std::string& components) {
        // Overwrites the same file at each call, so a test can go through several templates.
        folder.Write("thing.json", R"({"components": [)" + components + "]}");
        return ReadTemplate(*OpenFolder(folder.Path()), "thing.json")->Instantiate();
    }

    Catalog catalog;
    TempFolder folder;
};

TEST_F(RenderTemplateTest, ReadsComponentsAndResources) {
    // The sprite is disabled, so it cannot cover the cube, but it still has bounds: 8 pixels at 4
    // per unit make 2.
    const auto thing = WithComponents(R"(
        {"type": "Light", "lightType": "Spot"},
        {"type": "SpriteRenderer", "enabled": false, "sprite": {"texture": "tiles.png", "pixelsPerUnit": 4}},
        {"type": "MeshRenderer", "mesh": "cube", "material": {"shading": "Unlit", "uvOffset": [0.5, 0],
            "texture": {"file": "tiles.png", "wrap": "Repeat", "smooth": false}}})");
    EXPECT_EQ(thing->Get<Light>()->type, LightType::Spot);
    EXPECT_EQ(thing->Get<SpriteRenderer>()->WorldBounds().Size(), Vector3(2, 2, 0));
    // The point is on the upper right of the cube's front, at u = 0.75. The offset makes that
    // 1.25, which repeats to 0.25 and shows red; without the repeat it would be green.
    EXPECT_THAT(SeenAt({0.25f, 0.25f, -0.5f}), NearColor(kRed));
}

TEST_F(RenderTemplateTest, ACameraAndAMaterialShareATextureByItsFile) {
    folder.Write("view.json", R"({"size": [16, 8]})");
    const std::string viewer = R"({"type": "Camera", "target": "view.json"})";
    const std::string surface = R"({"type": "MeshRenderer", "material": {"texture": "view.json"}})";
    // Either component may be the first to name the file. Whichever it is, the second has to get
    // the same object, or the surface would not show what the camera draws.
    for (const std::string& components :
         {fmt::format("{},{}", viewer, surface), fmt::format("{},{}", surface, viewer)}) {
        const auto thing = WithComponents(components);
        EXPECT_EQ(thing->Get<Camera>()->ViewSize(), Size(16, 8));
        EXPECT_EQ(thing->Get<MeshRenderer>()->material->texture.Get(), thing->Get<Camera>()->target.Get());
    }
}

TEST_F(RenderTemplateTest, RefusesWhatCannotBeDrawn) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "MeshRenderer", "mesh": "teapot"})", "A mesh is one of"},
        {R"({"type": "MeshRenderer", "material": {"texture": "gone.png"}})", "gone.png"},
        {R"({"type": "SpriteRenderer", "sprite": {}})", "texture"},
        {R"({"type": "Camera", "target": {"size": [100000, 1]}})", "size"}};
    // The message must name the cause, not just fail: the allowed meshes, the absent file, the
    // required texture or the size that is too large.
    for (const auto& each : cases) EXPECT_THAT([&] { WithComponents(each.first); }, FailsWith(each.second));
}

}  // namespace
}  // namespace arshow
