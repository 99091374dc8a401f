/*
 * Exposes scene objects, components and templates to scripts, under two limits. What a script
 * creates is announced to the shared Meter, which is asked for room before anything is made and
 * then given a test of whether each part still lives. What would move, hide, re-parent or destroy
 * an object passes RequireScriptsMayChange() first, which throws for the player's own. Both limits
 * work by throwing before the change, so a refused call leaves the scene as it was.
 */
#include "render/Camera.h"
#include "scene/Catalog.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "script/ScriptClass.h"
#include "script/bindings/Bindings.h"
#include "script/lua/Meter.h"

namespace arshow {
namespace {

constexpr int kLayers = 32;

// Lists an object, its components and all that is below it. It uses a stack of its own in place of
// recursion, so a deep tree costs heap and not call stack. The order is of no use to callers, who
// only count or visit the parts. `root` must be alive.
std::vector<Ref<Object>> PartsOf(const Ref<SceneObject>& root) {
    std::vector<Ref<SceneObject>> objects{root};
    std::vector<Ref<Object>> parts;
    while (!objects.empty()) {
        const auto object = objects.back();
        objects.pop_back();
        parts.emplace_back(object);
        for (const auto& component : object->Components()) parts.emplace_back(component);
        for (const auto& child : object->Children()) objects.push_back(child);
    }
    return parts;
}

/// A setter of the pose that leaves the player's own objects alone.
template <class Value>
auto Changing(void (SceneObject::*set)(Value), const char* change) {
    // The check runs before the setter on each call, as an object's protection is looked up at the
    // time and not when the class is bound.
    return [set, change](SceneObject& self, Value value) {
        RequireScriptsMayChange(self, change);
        (self.*set)(value);
    };
}

Ref<SceneObject> Create(const std::string& name) {
    lua::Meter& meter = Scripts::Get().Meter();
    // Throws when there is no room, so it has to come before the object exists.
    meter.ExpectRoom(1);
    const auto object = SceneObject::Create(name);
    // The captured reference turns false once the object is destroyed, which lets the Meter tell
    // what still takes up room.
    meter.Count([object] { return bool(object); });
    return object;
}

// Used for objects and templates alike. An object with two components and one bare child is 4
// parts: 2 objects and 2 components.
Ref<SceneObject> Copy(SceneObject& original, const Ref<SceneObject>& parent) {
    lua::Meter& meter = Scripts::Get().Meter();
    // Asks for the whole tree at once, so a copy is made in full or not at all.
    meter.ExpectRoom(PartsOf(&original).size());
    const auto copy = original.Copy(parent);
    // Walks the copy and not the original. Each part is counted by itself, so destroying one
    // component of the copy gives back the room of that one.
    for (const auto& part : PartsOf(copy)) meter.Count([part] { return bool(part); });
    return copy;
}

// A class that scripts know is matched by its kind, any other name is left to the Catalog. The
// first component that fits is returned, and an empty reference when none does.
Ref<Component> GetComponent(SceneObject& object, const std::string& type) {
    const ScriptKind* isOf = Scripts::Get().FindClass(type);
    if (!isOf) return Catalog::Get().FindComponent(object, type);
    for (const auto& component : object.Components()) {
        if ((*isOf)(Ref<Object>(component))) return component;
    }
    return {};
}

// Looks at the object itself first, then goes through each child's whole subtree before the next
// child, so a deep match under the first child beats a shallow one under the second.
Ref<Component> GetComponentBelow(SceneObject& object, const std::string& type) {
    if (const auto own = GetComponent(object, type)) return own;
    for (const auto& child : object.Children()) {
        if (const auto found = GetComponentBelow(*child, type)) return found;
    }
    return {};
}

void BindTree(ScriptClass<SceneObject>& object) {
    const auto setLayer = [](SceneObject& self, int layer) {
        // Valid layers are 0 to 31. The range is checked ahead of the protection, so a bad number
        // is reported as such on any object.
        if (layer < 0 || layer >= kLayers) throw Error("there is no layer {}", layer);
        // Moving to another layer counts as hiding, whichever layer it is.
        RequireScriptsMayChange(self, "hide");
        self.layer = layer;
    };
    object.Member("name", &SceneObject::name)
        .Member("tag", &SceneObject::tag)
        .Property(
            "layer", [](SceneObject& self) { return self.layer; }, setLayer)
        .Property("active", &SceneObject::IsActive)
        .Property("shown", &SceneObject::IsShown)
        .Property("parent", &SceneObject::Parent)
        .Property("children", &SceneObject::Children)
        .Method("SetActive",
                [](SceneObject& self, bool on) {
                    // Only switching off is refused; a script may always switch an object on.
                    if (!on) RequireScriptsMayChange(self, "hide");
                    self.SetActive(on);
                })
        .Method("SetParent",
                [](SceneObject& self, const Ref<SceneObject>& parent, std::optional<bool> keepWorldPose) {
                    RequireScriptsMayChange(self, "re-parent");
                    // Without the third argument the object stays where it is in the world and its
                    // local pose is worked out anew. Passing false keeps the local numbers, so the
                    // object may jump.
                    self.SetParent(parent, keepWorldPose.value_or(true) ? Keep::WorldPose : Keep::LocalPose);
                })
        .Method("FindChild", [](SceneObject& self, const std::string& path) { return self.FindChild(path); })
        .Method("GetComponent", GetComponent)
        .Method("GetComponentBelow", GetComponentBelow)
        .Method("Copy", Copy)
        .Method("Destroy", [](SceneObject& self) {
            RequireScriptsMayChange(self, "destroy");
            self.Destroy();
        });
}

void BindPose(ScriptClass<SceneObject>& object) {
    using Where = std::optional<Space>;
    // Gives the object itself, as the pose members are on SceneObject: `object.transform.position`
    // and `object.position` are the same property.
    object.Property("transform", [](SceneObject& self) { return Ref(&self); })
        .Property("position", &SceneObject::Position, Changing(&SceneObject::SetPosition, "move"))
        .Property("rotation", &SceneObject::Rotation, Changing(&SceneObject::SetRotation, "turn"))
        .Property("eulerAngles", &SceneObject::EulerAngles, Changing(&SceneObject::SetEulerAngles, "turn"))
        .Property("localPosition", &SceneObject::LocalPosition,
                  Changing(&SceneObject::SetLocalPosition, "move"))
        .Property("localRotation", &SceneObject::LocalRotation,
                  Changing(&SceneObject::SetLocalRotation, "turn"))
        .Property("localEulerAngles", &SceneObject::LocalEulerAngles,
                  Changing(&SceneObject::SetLocalEulerAngles, "turn"))
        .Property("localScale", &SceneObject::LocalScale, Changing(&SceneObject::SetLocalScale, "scale"))
        .Property("worldScale", &SceneObject::WorldScale)
        .Property("right", &SceneObject::Right)
        .Property("up", &SceneObject::Up)
        .Property("forward", &SceneObject::Forward)
        .Method("Translate",
                [](SceneObject& self, Vector3 by, Where space) {
                    RequireScriptsMayChange(self, "move");
                    // Without a space the movement follows the object's own axes, as does Rotate.
                    self.Translate(by, space.value_or(Space::Self));
                })
        .Method("Rotate",
                [](SceneObject& self, Vector3 by, Where space) {
                    RequireScriptsMayChange(self, "turn");
                    self.Rotate(by, space.value_or(Space::Self));
                })
        .Method("LookAt",
                [](SceneObject& self, Vector3 point, const std::optional<Vector3>& up) {
                    RequireScriptsMayChange(self, "turn");
                    self.LookAt(point, up.value_or(kUp));
                })
        .Method("PointToWorld", &SceneObject::PointToWorld)
        .Method("PointToLocal", &SceneObject::PointToLocal);
}

/// The components of the player's own objects are theirs to keep.
void RequireScriptsMayChange(const Component& component, const char* change) {
    // Looks only at the object that the component sits on. Unlike the check for objects it ignores
    // what is below, since losing a component takes no child away.
    if (component.Self()->IsProtectedFromScripts()) {
        throw Error("the {} of {} is the player's own, and no script may {} it", TypeName(typeid(component)),
                    component.Self()->Path(), change);
    }
}

}  // namespace

void RequireScriptsMayChange(const SceneObject& object, const char* change) {
    // Null when neither the object nor anything below it is protected. A change to a parent would
    // carry a protected child along, hence the search of the subtree.
    const auto own = object.ProtectedWithin();
    if (!own) return;
    // Two messages, so that an author who moves an innocent parent learns which object inside it
    // stands in the way.
    if (own.Get() == &object)
        throw Error("{} is the player's own, and no script may {} it", object.Path(), change);
    throw Error("{} holds {}, which is the player's own, and no script may {} it", object.Path(), own->Path(),
                change);
}

void BindScene() {
    // One ScriptClass is handed to both functions, which add their halves of the members to the
    // same class.
    ScriptClass<SceneObject> object("SceneObject");
    BindTree(object);
    BindPose(object);

    ScriptStatics("SceneObject")
        .Constructor(Create)
        .Function("Find", [](const std::string& path) { return World::Get().FindObject(path); })
        .Property("camera", [] { return Camera::Main() ? Camera::Main()->Self() : nullptr; });

    ScriptClass<Component>("Component")
        .Property("enabled", &Component::IsEnabled,
                  [](Component& self, bool on) {
                      // As with SetActive, switching on is free and only switching off is checked.
                      if (!on) RequireScriptsMayChange(self, "switch off");
                      self.SetEnabled(on);
                  })
        .Property("name", &Component::Name)
        .Property("sceneObject", &Component::Self)
        .Property("transform", &Component::Self)
        .Method("GetComponent",
                [](Component& self, const std::string& type) { return GetComponent(*self.Self(), type); })
        .Method("Destroy", [](Component& self) {
            RequireScriptsMayChange(self, "destroy");
            self.Destroy();
        });

    // Instantiating goes through Copy(), so the parts of a template are counted like those of a
    // copied object.
    ScriptClass<Template>("Template")
        .Method("Instantiate",
                [](Template& self, const Ref<SceneObject>& parent) { return Copy(*self.Root(), parent); });
}

}  // namespace arshow
