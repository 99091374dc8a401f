#include "scenes/Scenes.h"

#include "bridge/Commander.h"
#include "scene/Template.h"
#include "ui/ICollectUI.h"
#include "ui/UIControlBasic.h"

namespace arshow {
namespace {

Ref<SceneObject> AddFromFile(SceneObject& parent, std::string_view folder, std::string_view name) {
    return ReadTemplate(*BuiltInFiles(), fmt::format("{}/{}.json", folder, name))->Instantiate(&parent);
}

/// Adds the children of a file's root, without the root.
void AddContents(SceneObject& parent, const std::string& file) {
    const Shared<Template> contents = ReadTemplate(*BuiltInFiles(), file);
    for (const auto& child : contents->Root()->Children()) child->Copy(&parent);
}

/// The parts that hold a task together, which a route's scripts may see but not take apart.
Ref<SceneObject> Protected(Ref<SceneObject> object) {
    if (object) object->ProtectFromScripts();
    return object;
}

/// From the bottom up: the mode's own widgets, the editing panel, then what all screens share, so that
/// nothing ever covers the back button.
void AddScreen(SceneObject& top, const ModeScene& scene) {
    const auto canvas = AddFromFile(top, "screens", scene.screen);
    if (scene.ui) scene.ui(*canvas);
    const auto ui = canvas->Find<UIControlBasic>();
    if (dynamic_cast<ICollectUI*>(ui.Get())) AddFromFile(*canvas, "screens", "ControlPlane");
    if (ui) AddContents(*canvas, "screens/Common.json");
    Protected(canvas);
    Protected(canvas->FindChild("Back"));
}

/// The order matters: the screen starts before the scan manager that drives it, and that before the show
/// manager, whose show may be complete within its start.
void BuildModeScene(SceneObject& top, const ModeScene& scene) {
    AddContents(top, "scenes/Stage.json");
    for (const char* manager : {"ResourcesManager", "LanguageManager"}) Protected(top.FindChild(manager));
    if (!scene.screen.empty()) AddScreen(top, scene);
    const auto tracking = Protected(AddFromFile(top, "scenes", scene.tracking));
    if (scene.scanManager) scene.scanManager(*tracking);
    if (scene.showManager) scene.showManager(*Protected(top.AddChild("ShowManager")));
}

}  // namespace

void AddScenes(World& world) {
    world.AddScene(std::string(kEnterScene),
                   [](SceneObject& top) { With<Commander>(*Protected(top.AddChild(kCommanderObject))); });
    world.AddScene(std::string(kNullScene), [](SceneObject&) {});
    for (const Mode& mode : Modes()) {
        for (const ModeScene& scene : ModeScenes()) {
            if (scene.mode != mode.scanMode) continue;
            world.AddScene(std::string(mode.name),
                           [&scene](SceneObject& top) { BuildModeScene(top, scene); });
        }
    }
}

}  // namespace arshow
