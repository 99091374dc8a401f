#pragma once

#include "ar/CameraSession.h"

namespace arshow {

enum class Availability { Available, Unavailable, Disabled, NotSelected };
inline auto EnumNames(Availability) {
    return std::array{"Available", "Unavailable", "Disabled", "NotSelected"};
}

/// A way of getting frames from the device that a session may choose.
class FrameSource : public Component {
public:
    virtual bool IsOfferedBy(const DeviceAbilities& device) const = 0;
};

/// Camera pictures alone.
class CameraFrameSource final : public FrameSource {
public:
    bool IsOfferedBy(const DeviceAbilities& device) const override { return device.camera; }
};

/// Camera pictures with the device's own motion.
class MotionFrameSource final : public FrameSource {
public:
    void Fields(FieldList& fields) override;
    bool IsOfferedBy(const DeviceAbilities& device) const override;

    /// Where the ray through a point of the view (0 to 1, from the lower left) meets the level surfaces that
    /// the device has seen, extended without end; nearest first. For a session whose world is that of the
    /// motion.
    std::vector<Vector3> HitTestHorizontalPlane(Vector2 viewPoint) const;

    /// Set by a scene that relies on the hit test: a device that sees no planes then does not offer it.
    bool needsPlanes = false;
};

/// A component on or below a session's object that looks at each new camera picture.
class FrameTracker : public Component {
public:
    /// Returns the camera's pose in the world that this tracker's target defines, when it knows it. `motion`
    /// is the device's own, if the session's source has it.
    virtual std::optional<Pose> Track(const CameraPicture& picture, const std::optional<Pose>& motion) = 0;
    /// Raises what Track() found out, once the camera has been moved.
    virtual void Announce() {}
};

enum class SessionState { None, Broken, Assembling, Assembled, Ready, Running, Paused };

/// Runs the camera: it picks the first frame source below its object that the device offers, shows the
/// pictures behind the main camera, and moves that camera as its trackers say, else with the device's motion.
/// Its state first changes in the frame after its start. Without a source or the camera permission it is
/// broken.
class ArSession final : public CameraSession {
public:
    struct SourceReport {
        Ref<FrameSource> source;
        Availability availability;
    };

    SessionState State() const { return state; }
    Ref<FrameSource> ChosenSource() const { return chosen; }
    /// One entry for each source, in their order.
    std::vector<SourceReport> AvailabilityReport() const { return report; }

    /// Closes the camera and takes its picture off the screen. Nothing is raised after this.
    void Stop();

    void Advance() override;

    Event<SessionState> stateChanged;

protected:
    void Start() override { started = true; }
    void OnDisable() override { Stop(); }

private:
    void Assemble();
    void ChooseSource();
    void Track(const DeviceFrame& frame);
    void Become(SessionState next);

    bool started = false;
    bool stopped = false;
    SessionState state = SessionState::None;
    Ref<FrameSource> chosen;
    std::vector<SourceReport> report;
};

}  // namespace arshow
