#pragma once

#include "ar/CameraSession.h"
#include "ar/Planes.h"
#include "scene/Template.h"

namespace arshow {

enum class ARSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking,
};

/// The platform's standard session: camera pictures, the device's motion and planes. Its state first changes
/// in the frame after its start. Without one of the three, or the camera permission, it is unsupported.
class PlaneSession final : public CameraSession {
public:
    void Advance() override;

    Event<ARSessionState> stateChanged;

protected:
    void Start() override { started = true; }

private:
    void Open();
    void Become(ARSessionState next);

    bool started = false;
    ARSessionState state = ARSessionState::None;
};

/// Says which planes the standard session looks for, and gives each a visual below its own object.
class PlaneFinder final : public Component {
public:
    void Fields(FieldList& fields) override;

    PlaneFinding finding = PlaneFinding::Horizontal;
    /// Carries a PlaneVisual. Without it planes are not drawn.
    Shared<Template> visual;

protected:
    void Update() override;

private:
    NewPlanes newPlanes;
};

/// Casts rays at the planes of the PlaneFinder on the same object.
class PlaneRaycaster final : public Component {
public:
    /// Refills `hits` with those inside the planes' outlines, nearest first, and tells whether there are any.
    bool Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits) const;
};

}  // namespace arshow
