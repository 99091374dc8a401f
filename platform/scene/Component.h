#pragma once

#include "scene/Event.h"
#include "scene/FieldList.h"
#include "scene/Routine.h"
#include "scene/SceneObject.h"

namespace arshow {

/// One behaviour of a scene object. Its constructor and its Fields() touch nothing but the component itself,
/// because templates are built on workers; everything else belongs in Awake() or later.
class Component : public Object {
public:
    /// Lists the fields. An override calls its base's first; this one lists "enabled".
    virtual void Fields(FieldList& fields);

    /// The object that carries it.
    Ref<SceneObject> Self() const { return object; }
    /// Its object's name.
    const std::string& Name() const { return object->name; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, awake, and on an object that is shown.
    bool IsLive() const { return liveStamp != 0; }

    /// Removes it from its object at the end of the frame.
    void Destroy();

    // Shorthand for the same calls on Self().
    Ref<SceneObject> Child(std::string_view path) const { return Self()->Child(path); }
    template <class T>
    Ref<T> Child(std::string_view path) const {
        return Self()->Child<T>(path);
    }
    template <class T>
    Ref<T> Find() const {
        return Self()->Find<T>();
    }
    template <class T>
    Ref<T> Get() const {
        return Self()->Get<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() const {
        return Self()->GetOrAdd<T>();
    }

    /// Starts a routine. On an object that is hidden it does not run at all.
    void Run(Routine routine);
    /// A timed call, in game time. Unlike a routine it goes on while the object is hidden.
    void After(float seconds, Action call);
    void Every(float period, Action call, float firstAfter = 0);

protected:
    /// When it first exists on a shown object, also while it is disabled. If this throws, the error is logged
    /// once and the component never becomes live: a broken template gives one error, not one a frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before its first Update().
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was awake. Its object and that object's other components are still there.
    virtual void OnDestroy() {}

    /// Of the components waiting to start, those with a lower number start first, and equals in the order in
    /// which they woke.
    virtual int StartOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class World;
    friend class Scheduler;

    enum class Stage { Asleep, Waking, Awake, Finished };

    /// Calls whichever of Awake(), OnEnable() and OnDisable() its own and its object's state now call for.
    void Settle();
    void Wake();
    /// The last callbacks before it is freed.
    void Finish();

    SceneObject* object = nullptr;
    ComponentMaker maker = nullptr;
    Stage stage = Stage::Asleep;
    bool enabled = true;
    bool started = false;
    std::uint64_t wakeStamp = 0;
    std::uint64_t liveStamp = 0;  ///< Its key among the live components; 0 while it is not one.
    unsigned timesHidden = 0;     ///< A routine lasts while this stays what it was.
};

}  // namespace arshow
