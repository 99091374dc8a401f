// The components of a scene object: adding, finding and copying them.
#include <algorithm>

#include "core/Error.h"
#include "scene/World.h"

namespace arshow {
namespace {

/// A component that was destroyed by itself is passed over, so that another can take its place at once.
bool Answers(const Component& component, const SceneObject& object, ObjectKind kind) {
    // Once the object itself is ending, its ending components answer again, so that they can still
    // be found while the object goes.
    return kind.covers(component) && (!component.IsEnding() || object.IsEnding());
}

}  // namespace

Object* SceneObject::Attach(ComponentMaker make) {
    // This refers to the component on the heap, not to its slot in the vector, so it stays valid
    // even if Settle leads to more components being added here.
    Component& component = *components.emplace_back(static_cast<Component*>(make().release()));
    component.object = this;
    // CopyTree uses the maker to create another component of the same type without knowing that
    // type.
    component.maker = make;
    if (IsEnding()) component.BeginEnding();
    component.Settle();
    return &component;
}

void SceneObject::Detach(const Component& component) {
    const auto found = std::ranges::find(components.rbegin(), components.rend(), &component,
                                         &std::unique_ptr<Component>::get);
    // Holding the component until the function returns means that it is destroyed after its slot
    // has left the list. It must be on this object.
    const std::unique_ptr<Component> detached = std::move(*found);
    // The base of a reverse iterator lies one element further on: for index 1, found.base() is at
    // 2 and the extra step leads back to 1.
    components.erase(std::next(found).base());
}

std::vector<Ref<Component>> SceneObject::Components() const { return FindAll<Component>(); }

Object* SceneObject::First(ObjectKind kind) const {
    for (const auto& component : components) {
        if (Answers(*component, *this, kind)) return component.get();
    }
    return nullptr;
}

Object* SceneObject::FirstBelow(ObjectKind kind, Among among) const {
    Object* found = nullptr;
    Walk(among, [&](const SceneObject& object) { return (found = object.First(kind)) != nullptr; });
    return found;
}

Object* SceneObject::FirstAbove(ObjectKind kind) const {
    Object* found = First(kind);
    return found || !parent ? found : parent->FirstAbove(kind);
}

std::vector<Object*> SceneObject::All(ObjectKind kind) const {
    std::vector<Object*> found;
    for (const auto& component : components) {
        if (Answers(*component, *this, kind)) found.push_back(component.get());
    }
    return found;
}

std::vector<Object*> SceneObject::AllBelow(ObjectKind kind, Among among) const {
    std::vector<Object*> found;
    Walk(among, [&](const SceneObject& object) {
        std::ranges::copy(object.All(kind), std::back_inserter(found));
        return false;
    });
    return found;
}

void SceneObject::ThrowLacks(const std::type_info& component) const {
    throw Error("{} has no {}", Description(), TypeName(component));
}

Ref<SceneObject> SceneObject::Copy(const Ref<SceneObject>& newParent) const {
    // The copy is built outside the world, so nothing wakes while it is half done. Adopt hands it
    // to its parent once it is complete.
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    CopyInto(*copy);
    return (newParent ? *newParent : *World::Get().top).Adopt(std::move(copy));
}

// Works in two passes: CopyTree makes every object and component first, then the fields are
// copied. A field that links to a later part of the tree thus finds its twin already in `copies`.
void SceneObject::CopyInto(SceneObject& copy) const {
    Copies copies;
    CopyTree(copy, copies);
    for (const auto& original : FindAllBelow<Component>(Among::All)) {
        auto& twin = static_cast<Component&>(*copies.Of(original.Get()));
        FieldList::Of(twin).CopyFrom(FieldList::Of(*original), copies);
        twin.enabled = original->enabled;
    }
}

void SceneObject::CopyTree(SceneObject& copy, Copies& copies) const {
    copies.Add(*this, copy);
    copy.name = name;
    copy.tag = tag;
    copy.layer = layer;
    copy.origin = origin;
    copy.active = active;
    copy.localPosition = localPosition;
    copy.localRotation = localRotation;
    copy.localScale = localScale;
    // The pose was written straight to the fields, past the setters that would have done this.
    copy.MarkMoved();
    for (const auto& component : Components()) copies.Add(*component, *copy.Attach(component->maker));
    for (const auto& child : children) child->CopyTree(*copy.AddChild(""), copies);
}

}  // namespace arshow
