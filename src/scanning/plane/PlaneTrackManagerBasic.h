#pragma once

#include "ar/PlaneSession.h"
#include "scanning/ScanManagerBasic.h"

namespace arshow {

enum class PlaneType { Horizontal, Vertical };

/// The `scanInfo` of the plane modes.
struct PlaneTrack {
    std::string planeType;
    std::vector<std::string> assetName;

    void Fields(RecordFields& fields) { fields.Add("planeType", planeType).Add("assetName", assetName); }
    /// Nothing for a text that names no kind of surface.
    std::optional<PlaneType> Type() const;
};

/// Base of the scan managers that keep a reticle on the surface at the centre of the view, until the user
/// places the show there.
class PlaneTrackManagerBasic : public SingletonVariant<PlaneTrackManagerBasic, ScanManagerBasic> {
public:
    /// For the reticle, when the user confirms. There is one placement in a scene.
    virtual void EndPlacing() { allowShowTarget = false; }

protected:
    /// Takes the command's kind of surface, shows its tip, and has the session's `finding` follow it.
    void ChooseSurface(const PlaneTrack& track, PlaneFinding& finding);
    /// Has the reticle made, hidden, and then handed to PrepareReticle().
    void LoadReticle(const PlaneTrack& track);
    virtual void PrepareReticle() {}
    /// `normal` is that of the surface, whatever the angles are.
    void ShowReticle(Vector3 position, Vector3 angles, Vector3 normal);
    /// Flat on the ground, and turned as the camera is.
    void ShowReticleOnGround(Vector3 position);
    void DestroyReticle();

    /// Tells the Commander when the session tracks or is unsupported. False for every other state.
    static bool ReportOutcome(ARSessionState state);

    static Vector2 ScreenMiddle();

    /// The reticle; empty until its template has arrived.
    Ref<SceneObject> planeTarget;
    bool allowShowTarget = true;
    PlaneType planeType = PlaneType::Horizontal;
    /// The angles that the reticle last took from the camera or from its anchor.
    Vector3 cameraEuler;
};

}  // namespace arshow
