// A scene object's life and its place in the tree.
#include "scene/SceneObject.h"

#include <algorithm>

#include "core/Error.h"
#include "scene/World.h"

namespace arshow {
namespace {

/// Everything that walks the tree recurses.
constexpr int kMaxDepth = 1024;

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Free takes each child out of the list, which ends the first loop; children go before the
// object's own components.
SceneObject::~SceneObject() {
    while (!children.empty()) children.back()->Free();
    while (!components.empty()) Detach(*components.back());
}

Ref<SceneObject> SceneObject::Create(std::string name) { return World::Get().top->AddChild(std::move(name)); }

Ref<SceneObject> SceneObject::AddChild(std::string childName) {
    std::unique_ptr<SceneObject> child(new SceneObject(std::move(childName)));
    child->origin = origin;
    return Adopt(std::move(child));
}

Ref<SceneObject> SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    // Comes before the first change, so a child that reaches too deep leaves the tree as it was
    // and is deleted with its pointer.
    CheckRoomFor(*child);
    SceneObject& adopted = *child;
    adopted.parent = this;
    // A list iterator stays valid through a later splice, so the object can move or remove itself
    // without a search.
    adopted.place = children.insert(children.end(), std::move(child));
    adopted.Walk(Among::All, [this](SceneObject& object) {
        object.inWorld = inWorld;
        return false;
    });
    adopted.UpdateShown();
    return &adopted;
}

void SceneObject::CheckRoomFor(const SceneObject& child) const {
    const auto fits = [](const auto& fits, const SceneObject& object, int room) -> bool {
        return room > 0 && std::ranges::all_of(object.children, [&](const auto& below) {
                   return fits(fits, *below, room - 1);
               });
    };
    // Room is what is left under this object: if it lies two deep, counting itself, 1024 - 2 =
    // 1022 levels remain, and a child with one object below it needs 2 of them.
    int room = kMaxDepth;
    for (const SceneObject* above = this; above; above = above->parent) --room;
    if (!fits(fits, child, room))
        throw Error("\"{}\" would lie more than {} objects deep", child.name, kMaxDepth);
}

void SceneObject::Destroy() {
    if (!inWorld) {
        if (!parent) throw Error("The root of a template cannot be destroyed: {}", Description());
        return Free();
    }
    if (IsEnding()) return;
    MarkEnding();
    // Only the top of the ended branch is queued, since its destructor frees what lies below. That
    // is why SetParent queues an ending object that it takes out of the branch.
    World::Get().endedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
    World::Get().CallAfter(this, seconds, [this] { Destroy(); });
}

void SceneObject::MarkEnding() {
    Walk(Among::All, [](SceneObject& object) {
        object.BeginEnding();
        for (const auto& component : object.components) component->BeginEnding();
        return false;
    });
}

void SceneObject::Free() {
    // Holding the object here lets erase drop an empty pointer, so the destructor runs on return,
    // when the list no longer names the object. No member may be used after that.
    const std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
}

void SceneObject::SetActive(bool value) {
    active = value;
    UpdateShown();
}

void SceneObject::UpdateShown() {
    // The callbacks come only when the whole tree is in its new state, and are free to change it again.
    std::vector<Ref<Component>> affected;
    PassOnShown(affected);
    for (const auto& component : affected) component->Settle();
}

void SceneObject::PassOnShown(std::vector<Ref<Component>>& affected) {
    // Without a parent this is false, so a template's root and everything below it come out
    // hidden.
    const bool wanted = active && !leaving && parent && parent->shown;
    // With this object unchanged, nothing below it needs a change either, so turning off an object
    // under a hidden parent ends here.
    if (shown == wanted) return;
    shown = wanted;
    for (const auto& component : components) {
        if (!shown) ++component->timesHidden;
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->PassOnShown(affected);
}

Ref<SceneObject> SceneObject::Parent() const {
    // In the world the top object is kept from callers: for top/A/B, A reports no parent and B
    // reports A. In a template the real parent is given.
    return parent && (parent->parent || !inWorld) ? parent : nullptr;
}

Ref<SceneObject> SceneObject::Root() const {
    // A handle gives what it holds to change, so a const object's own handle needs the cast.
    Ref<SceneObject> root = const_cast<SceneObject*>(this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    while (const auto above = root->Parent()) root = above;
    return root;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    SceneObject& target = newParent ? *newParent : *World::Get().top;
    if (&target == parent) return;
    if (&target == this || target.IsBelow(*this)) throw Error("{} cannot be put below itself", Description());
    if (!parent || target.inWorld != inWorld)
        throw Error("{} cannot be moved into or out of a template", Description());
    target.CheckRoomFor(*this);

    // Both depend on the present parent, so they are read before the move.
    const Pose pose = WorldPose();
    const Vector3 scale = WorldScale();
    MoveUnder(target);
    if (keep == Keep::WorldPose) RestoreWorldPose(pose, scale);
    // Leaving a parent that is about to be destroyed does not save it.
    if (IsEnding()) World::Get().endedObjects.emplace_back(this);
    // The new parent may be shown where the old one was hidden, or the reverse.
    UpdateShown();
}

void SceneObject::MoveUnder(SceneObject& newParent) {
    // Splice moves the list node itself, so place stays valid; the object becomes the last child.
    newParent.children.splice(newParent.children.end(), parent->children, place);
    parent = &newParent;
    MarkMoved();
}

Ref<SceneObject> SceneObject::ProtectedWithin() const {
    const SceneObject* found = nullptr;
    Walk(Among::All, [&found](const SceneObject& object) {
        if (object.protectedFromScripts) found = &object;
        return found != nullptr;
    });
    // As for the root: a handle gives what it holds to change, so a const object's needs the cast.
    return const_cast<SceneObject*>(found);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

// An object does not count as below itself, so SetParent tests that case apart.
bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

std::string SceneObject::Path() const {
    const auto above = Parent();
    return above ? above->Path() + '/' + name : name;
}

std::string SceneObject::Description() const {
    return origin ? fmt::format("\"{}\" (from {})", Path(), *origin) : fmt::format("\"{}\"", Path());
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    if (path.empty())
        return const_cast<SceneObject*>(this);  // NOLINT(cppcoreguidelines-pro-type-const-cast): as Root
    const auto slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name, so a dead end goes on to the next: for "a/b" with two
        // children "a", the second is followed when the first has no "b".
        if (auto found = child->FindChild(slash == std::string_view::npos ? "" : path.substr(slash + 1)))
            return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
    auto child = FindChild(path);
    if (!child) throw Error("{} has no child \"{}\"", Description(), path);
    return child;
}

}  // namespace arshow
