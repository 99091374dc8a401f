#pragma once

#include "core/Service.h"
#include "scene/Component.h"

namespace arshow {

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
    /// wins. An unknown name is an error and changes nothing.
    void LoadScene(std::string_view name);
    const std::string& SceneName() const;
    /// Raised when a scene's components have woken.
    Event<std::string> sceneLoaded;

    /// The objects at the top, the kept ones included.
    std::vector<Ref<SceneObject>> Roots() const;
    /// The first shown object whose path ends in `path`.
    Ref<SceneObject> FindObject(std::string_view path) const;
    /// The first component of a kind on a shown object, awake yet or not. Walks the scene.
    template <class T>
    Ref<T> FindComponent() const;
    /// The live components of a kind, in the order in which they were enabled. Cheap enough for every frame.
    template <class T>
    std::vector<Ref<T>> Live();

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
};

/// Game time, in seconds.
struct Time {
    static float Delta();
    static double Now();
    static int Frame();
};

}  // namespace arshow
