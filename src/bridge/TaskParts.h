#pragma once

namespace arshow {

/// The parts of a mode scene that a task's end takes down, which live on the floors above the bridge. The
/// player fills them in; the Commander calls them in the order in which a task ends. Each does nothing when
/// the scene has no such part.
class TaskParts {
public:
    TaskParts() = default;
    TaskParts(const TaskParts&) = delete;
    TaskParts& operator=(const TaskParts&) = delete;
    virtual ~TaskParts() = default;

    /// The show's recording.
    virtual void StopCapture() = 0;

    /// The scene UI's black cover, and the map-building screen's, fade out: the show is ready.
    virtual void OpenAnimation() = 0;
    /// The scene UI's cover goes opaque at once.
    virtual void OpenMask() = 0;
    virtual void CloseScanEffect() = 0;

    virtual void ReleaseShadowPlane() = 0;
    virtual void ReleaseScanManager() = 0;
    virtual void ReleaseShowManager() = 0;
    /// Unloads every asset and stops the loads that are pending.
    virtual void ReleaseAssets() = 0;
};

}  // namespace arshow
