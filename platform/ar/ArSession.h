#pragma once

#include "device/Device.h"
#include "render/Camera.h"

namespace arshow {

enum class Availability { Available, Unavailable, Disabled, NotSelected };
inline auto EnumNames(Availability) {
    return std::array{"Available", "Unavailable", "Disabled", "NotSelected"};
}

/// A way of getting frames from the device that a session may choose.
class FrameSource : public Component {};
/// Camera pictures alone.
class CameraFrameSource final : public FrameSource {};

/// Camera pictures with the device's own motion.
class MotionFrameSource final : public FrameSource {
public:
    /// Where the ray through a point of the view (0 to 1, from the lower left) meets the level surfaces that
    /// the device has seen, extended without end; nearest first.
    std::vector<Vector3> HitTestHorizontalPlane(Vector2 viewPoint) const;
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
class ArSession final : public Component {
public:
    struct SourceReport {
        Ref<FrameSource> source;
        Availability availability;
    };

    SessionState State() const;
    Ref<FrameSource> ChosenSource() const;
    /// One entry for each source, in their order.
    std::vector<SourceReport> AvailabilityReport() const;
    Ref<Camera> SessionCamera() const;

    /// Closes the camera and takes its picture off the screen. Nothing is raised after this.
    void Stop();

    Event<SessionState> stateChanged;
};

}  // namespace arshow
