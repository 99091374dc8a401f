#pragma once

#include <array>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "scene/Ref.h"

namespace arshow {

class Component;

using ComponentMaker = std::unique_ptr<Object> (*)();

template <class T>
std::unique_ptr<Object> MakeComponent() {
    return std::make_unique<T>();
}

enum class Space { World, Self };
inline auto EnumNames(Space) { return std::array{"World", "Self"}; }

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Which objects below one a search looks at.
enum class Among { Active, All };

/// A node of the scene: a name, a pose relative to its parent, components and children. An object is either
/// in the world or in a template; in a template it is never shown, so its components never wake.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    /// A new, active object at the top of the current scene.
    static Ref<SceneObject> Create(std::string name);
    /// A new, active last child.
    Ref<SceneObject> AddChild(std::string name);
    /// A copy with all that is below it, under `parent` (or at the top of the scene) at the same local pose.
    /// Links that stay within the copied tree lead to their copies. The components wake once all is in place.
    Ref<SceneObject> Copy(const Ref<SceneObject>& parent = {}) const;

    /// Takes effect at the end of the frame, for all that is below it too.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Lets an object at the top of the scene outlive every change of scene.
    void KeepAcrossScenes() { kept = true; }

    /// Marks one of the program's own objects, which scripts may see but not take apart: they neither
    /// destroy, hide, move nor re-parent it or an object above it, nor destroy or switch off its components.
    /// Its copies are not protected.
    void ProtectFromScripts() { protectedFromScripts = true; }
    bool IsProtectedFromScripts() const { return protectedFromScripts; }
    /// The object itself or the first one below it that is protected; none when there is none.
    Ref<SceneObject> ProtectedWithin() const;

    std::string name;
    std::string tag;
    /// From 0 to 31; cameras and ray casts pick layers by a mask.
    int layer = 0;

    /// Its own switch.
    bool IsActive() const { return active; }
    /// Whether it and all its parents are active, in the world.
    bool IsShown() const { return shown; }
    void SetActive(bool value);

    // The tree. A path is names joined by "/".

    /// Empty at the top.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root() const;
    /// A snapshot, so the loop may move or add children.
    std::vector<Ref<SceneObject>> Children() const;
    /// Throws when the new parent is the object itself or lies below it. Never yields NaN, even at zero
    /// scale.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    bool IsBelow(const SceneObject& ancestor) const;
    std::string Path() const;
    /// What errors call it: its path, and the template it came from.
    std::string Description() const;

    Ref<SceneObject> FindChild(std::string_view path) const;
    /// A child that has to be there: the error names this object, the template it came from, and the path.
    Ref<SceneObject> Child(std::string_view path) const;
    /// A component that has to be on that child.
    template <class T>
    Ref<T> Child(std::string_view path) const {
        return Child(path)->Get<T>();
    }

    // Components. A search for a kind also finds the kinds derived from it.

    /// The component wakes before this returns if the object is shown.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(MakeComponent<T>));
    }
    template <class T>
    Ref<T> Find() const {
        return static_cast<T*>(First(ObjectKind::Of<T>()));
    }
    /// A component that has to be there: the error names this object, its template and the kind.
    template <class T>
    Ref<T> Get() const {
        return Required(Find<T>());
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return Narrowed<T>(All(ObjectKind::Of<T>()));
    }
    /// On this object (active or not) or below it, depth first.
    template <class T>
    Ref<T> FindBelow(Among among = Among::Active) const {
        return static_cast<T*>(FirstBelow(ObjectKind::Of<T>(), among));
    }
    /// The same, for one that has to be there.
    template <class T>
    Ref<T> GetBelow(Among among = Among::Active) const {
        return Required(FindBelow<T>(among));
    }
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Among among = Among::Active) const {
        return Narrowed<T>(AllBelow(ObjectKind::Of<T>(), among));
    }
    /// On this object or the nearest of its parents.
    template <class T>
    Ref<T> FindAbove() const {
        return static_cast<T*>(FirstAbove(ObjectKind::Of<T>()));
    }
    std::vector<Ref<Component>> Components() const;

    // The pose. A value that is not finite is refused with an error.

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const;
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    Pose WorldPose() const;
    /// Exact unless a turned parent is stretched unevenly.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees);
    void SetWorldPose(const Pose& pose);

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    /// Where what it shows faces, which is against its forward axis.
    Vector3 Front() const { return Rotation() * kFront; }

    /// In Space::Self along its own axes, in world units whatever its scale.
    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    /// Points its forward axis at a point.
    void LookAt(Vector3 point, Vector3 up = kUp);
    /// Turns its front to a point, so that a viewer there sees what it shows.
    void FaceTo(Vector3 point, Vector3 up = kUp);

    const Matrix& LocalToWorld() const;
    /// Finite even at zero scale.
    Matrix WorldToLocal() const;
    Vector3 PointToWorld(Vector3 local) const;
    Vector3 PointToLocal(Vector3 world) const;

private:
    friend class Catalog;
    friend class Component;
    friend class Template;
    friend class TemplateBuilder;
    friend class World;

    /// In the world, an object at the top is a child of one hidden from everybody: the world's own.
    using ChildList = std::list<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    /// Visits it and what is below it, depth first, until the visitor returns true. The visitor must leave
    /// the tree as it is.
    template <class Visitor>
    bool Walk(Among among, const Visitor& visit) {
        return WalkFrom(*this, among, visit);
    }
    template <class Visitor>
    bool Walk(Among among, const Visitor& visit) const {
        return WalkFrom(*this, among, visit);
    }
    /// The one walk for both: `Self` is SceneObject, const or not.
    template <class Self, class Visitor>
    static bool WalkFrom(Self& object, Among among, const Visitor& visit) {
        if (visit(object)) return true;
        for (const auto& child : object.children) {
            if ((among == Among::All || child->active) && WalkFrom<Self>(*child, among, visit)) return true;
        }
        return false;
    }

    Ref<SceneObject> Adopt(std::unique_ptr<SceneObject> child);
    void CheckRoomFor(const SceneObject& child) const;
    void MoveUnder(SceneObject& newParent);
    /// Takes it out of its parent, and so frees it.
    void Free();
    void MarkEnding();
    void UpdateShown();
    void PassOnShown(std::vector<Ref<Component>>& affected);

    /// Makes `copy`, a new and empty object that is not shown, a copy of this one.
    void CopyInto(SceneObject& copy) const;
    void CopyTree(SceneObject& copy, class Copies& copies) const;

    Object* Attach(ComponentMaker make);
    void Detach(const Component& component);
    Object* First(ObjectKind kind) const;
    Object* FirstBelow(ObjectKind kind, Among among) const;
    Object* FirstAbove(ObjectKind kind) const;
    std::vector<Object*> All(ObjectKind kind) const;
    std::vector<Object*> AllBelow(ObjectKind kind, Among among) const;
    [[noreturn]] void ThrowLacks(const std::type_info& component) const;

    template <class T>
    Ref<T> Required(Ref<T> found) const {
        if (!found) ThrowLacks(typeid(T));
        return found;
    }

    template <class T>
    static std::vector<Ref<T>> Narrowed(const std::vector<Object*>& found) {
        std::vector<Ref<T>> narrowed;
        narrowed.reserve(found.size());
        for (Object* component : found) narrowed.emplace_back(static_cast<T*>(component));
        return narrowed;
    }

    void CheckFinite(bool finite, std::string_view what) const;
    void MarkMoved();
    void RestoreWorldPose(const Pose& pose, Vector3 scale);

    SceneObject* parent = nullptr;
    ChildList children;
    ChildList::iterator place;  ///< Among its parent's children.
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const std::string> origin;  ///< The template it came from, for errors.
    bool inWorld = false;
    bool active = true;
    bool shown = false;
    bool kept = false;
    bool protectedFromScripts = false;
    bool leaving = false;  ///< Its last callbacks are under way: nothing shows it again.

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    /// While this is set, it is also set on everything below, and the two that follow are stale.
    mutable bool moved = true;
    mutable Matrix localToWorld;
    mutable Quaternion worldRotation;
};

}  // namespace arshow
