/*
 * Finds scene objects by path and works out where they appear on the screen and what text they
 * show. Aim builds on the others: it takes a screen point as it is, and otherwise looks the object
 * up and picks a point on it.
 */
#include "player/Places.h"

#include "core/Error.h"
#include "physics/Collider.h"
#include "render/WorldText.h"
#include "scene/World.h"
#include "widgets/InputField.h"

namespace arshow {

Ref<SceneObject> FindByPath(std::string_view path) {
    // The second search takes in all objects, so a hidden one is returned only when the first
    // search finds nothing.
    const auto shown = World::Get().FindObject(path);
    return shown ? shown : World::Get().FindObject(path, Among::All);
}

std::optional<Vector2> ScreenPointOf(const SceneObject& object) {
    if (const auto area = object.Find<Rectangle>()) return area->ScreenCenter();
    return Camera::Main() ? std::optional(Project(object.Position())) : std::nullopt;
}

Vector2 Project(Vector3 point) {
    if (!Camera::Main()) throw Error("The scene {} has no camera", World::Get().SceneName());
    return Camera::Main()->WorldToScreen(point);
}

Vector2 Aim(const Place& place) {
    if (const auto* point = std::get_if<Vector2>(&place)) return *point;
    const auto object = FindByPath(std::get<std::string>(place));
    if (!object) throw Error("There is no object \"{}\"", std::get<std::string>(place));
    // A widget's centre is already a screen point, so it needs neither colliders nor a camera.
    if (const auto area = object->Find<Rectangle>()) return area->ScreenCenter();

    auto colliders = object->FindAll<Collider>();
    // Colliders further down count only when the object has none itself.
    if (colliders.empty()) colliders = object->FindAllBelow<Collider>();
    std::optional<Bounds> solid;
    for (const auto& collider : colliders) {
        const Bounds box = collider->LocalHull().Transformed(collider->Self()->LocalToWorld()).Box();
        // Starting from the first box keeps an arbitrary initial box out of the union. Boxes from
        // 0 to 2 and from 4 to 10 along an axis give 0 to 10 with centre 5, not the mean of their
        // centres, 4.
        if (!solid) solid = box;
        solid->Enclose(box);
    }
    return Project(solid ? solid->center : object->Position());
}

std::optional<std::string> TextOf(const SceneObject& object) {
    // The order decides for an object with several of these: an input field comes before a label,
    // and a label before world text.
    if (const auto field = object.Find<InputField>()) return field->Text();
    if (const auto label = object.Find<Label>()) return label->text;
    if (const auto text = object.Find<WorldText>()) return text->text;
    return std::nullopt;
}

}  // namespace arshow
