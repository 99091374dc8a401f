#pragma once

#include <map>
#include <optional>

#include "core/Service.h"
#include "scene/Component.h"

namespace arshow {

class LiveComponents;
class Scheduler;

/// Fills a scene by adding children to `top`. They move into the world together, and all their components
/// wake, in the order of the tree, before any starts.
using SceneBuilder = std::function<void(SceneObject& top)>;

/// The running scene: its objects, game time, and the steps of a frame that components see.
class World : public Service<World> {
public:
    World();
    /// Destroys every object, with OnDisable() and OnDestroy().
    ~World();

    void AddScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Asks for a scene to replace the current one at the start of the next frame; of two requests the later
    /// wins. An unknown name is logged as an error and changes nothing.
    void LoadScene(std::string_view name);
    const std::string& SceneName() const { return sceneName; }
    /// Raised when a scene's components have woken.
    Event<std::string> sceneLoaded;

    /// The objects at the top, the kept ones included.
    std::vector<Ref<SceneObject>> Roots() const;
    /// The first object whose path ends in `path`; only a shown one, unless it is looked for among all.
    Ref<SceneObject> FindObject(std::string_view path, Among among = Among::Active) const;
    /// The first component of a kind on a shown object, awake yet or not. Walks the scene.
    template <class T>
    Ref<T> FindComponent() const {
        return static_cast<T*>(FirstShown(ObjectKind::Of<T>()));
    }
    /// The live components of a kind, in the order in which they were enabled. Cheap enough for every frame.
    template <class T>
    std::vector<Ref<T>> Live() {
        return SceneObject::Narrowed<T>(AllLive(ObjectKind::Of<T>()));
    }

    /// A timed call, in game time, for any owner. With a period it repeats, once a frame at most.
    void CallAfter(Owner owner, float seconds, Action call, std::optional<float> period = {});

    // The steps of a frame, for the engine to call. Each catches and logs what a callback throws.

    /// Advances game time.
    void BeginFrame(float seconds);
    /// Carries out a requested change of scene, if there is one.
    void SwitchScene();
    void RunStarts();
    void RunUpdates();
    void RunRoutinesAndTimedCalls();
    void RunLateUpdates();
    void DestroyEnded();

private:
    friend class Component;
    friend class SceneObject;
    friend struct Time;

    Object* FirstShown(ObjectKind kind) const;
    std::vector<Object*> AllLive(ObjectKind kind);
    void CallLive(void (Component::*callback)());
    void DestroyRoots(bool keptToo);
    void DestroyObjects(const std::vector<Ref<SceneObject>>& objects, std::vector<Ref<Component>> components);
    void BuildScene(SceneBuilder builder);

    std::unique_ptr<LiveComponents> live;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SceneObject> top;
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Ref<SceneObject>> endedObjects;
    std::vector<Ref<Component>> endedComponents;
    std::uint64_t wakings = 0;

    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::string sceneName;
    std::optional<std::string> requestedScene;

    double now = 0;
    float delta = 0;
    int frame = 0;
};

/// Game time, in seconds.
struct Time {
    static float Delta();
    static double Now();
    static int Frame();
};

}  // namespace arshow
