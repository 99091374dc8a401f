#pragma once

#include "core/Error.h"
#include "scene/World.h"

namespace arshow {

/// A component of which a scene has one. The handle empties itself when that component is destroyed.
template <class T>
class ISingletonMono {
public:
    /// The scene's component of this kind; made, on an object named after the kind, when there is none.
    static Ref<T> Instance() {
        if (!Existing()) instance = SceneObject::Create(TypeName(typeid(T)))->template Add<T>();
        return instance;
    }

    /// The same without making one.
    static Ref<T> Existing() {
        if (!instance) instance = World::Get().FindComponent<T>();
        return instance;
    }

private:
    // Only T derives from ISingletonMono<T>.
    friend T;
    ISingletonMono() = default;

    static inline Ref<T> instance;
};

/// Derives from a singleton and narrows its Instance(), which is empty when the scene's one is of another
/// kind.
template <class Derived, class Base>
// A class template may stand between, handing its own parameter on as Derived, so Derived cannot be the only
// friend.
class SingletonVariant : public Base {  // NOLINT(bugprone-crtp-constructor-accessibility)
public:
    static Ref<Derived> Instance() { return Base::Instance().template As<Derived>(); }
    static Ref<Derived> Existing() { return Base::Existing().template As<Derived>(); }
};

/// A component whose Instance() is the one that woke last, and empty once that is gone.
template <class Derived>
class LastCreated : public Component {
public:
    static Ref<Derived> Instance() { return instance; }

protected:
    void Awake() override { instance = static_cast<Derived*>(this); }

private:
    // Only Derived derives from LastCreated<Derived>.
    friend Derived;
    LastCreated() = default;

    static inline Ref<Derived> instance;
};

}  // namespace arshow
