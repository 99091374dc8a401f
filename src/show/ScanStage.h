#pragma once

#include "common/Singleton.h"

namespace arshow {

/// The part of a scene's scan manager that the show stands on: the mask plane that models rise out of, and
/// the scan targets by name. The scan manager derives from it on the floor above.
class ScanStage : public Component {
public:
    /// The scene's scan manager; a bare stage is made when there is none.
    static Ref<ScanStage> Instance();
    /// The same without making one.
    static Ref<ScanStage> Existing() { return current; }

    /// Empty when there is none of that name.
    virtual Ref<SceneObject> GetScanTarget(const std::string& targetName) const;

    /// Where the scan has put the show's objects, when it has put them somewhere else than under the show
    /// manager: a plane places them at the reticle.
    Ref<SceneObject> ShowRoot() const { return showRoot; }
    void SetShowRoot(const Ref<SceneObject>& root) { showRoot = root; }

    Ref<SceneObject> MaskPlane() const { return maskPlane; }
    /// Each rise shows the mask plane and hides it again when it ends. Rises overlap, as a reward's does when
    /// its giver is solved on the way up, so the plane goes only when the last one that shows it has ended.
    void ShowMaskPlane();
    void HideMaskPlane();
    void SetMaskPlaneParent(const Ref<SceneObject>& parent) { maskPlane->SetParent(parent); }
    void SetMaskPlaneLocalPosition(Vector3 pos) { maskPlane->SetLocalPosition(pos); }
    void SetMaskPlanePosition(Vector3 pos) { maskPlane->SetPosition(pos); }
    /// The plane lies flat, so these take 90 off x to stand it across the z axis of that rotation.
    void SetMaskPlaneLocalRotation(Vector3 rotate) {
        maskPlane->SetLocalEulerAngles(rotate - 90.0f * kRight);
    }
    void SetMaskPlaneRotation(Vector3 rotate) { maskPlane->SetEulerAngles(rotate - 90.0f * kRight); }

protected:
    void Awake() override;

    /// In the order in which they were made; each goes by its object's name.
    std::vector<Ref<SceneObject>> targetList;

private:
    static inline Ref<ScanStage> current;

    Ref<SceneObject> maskPlane;
    int maskPlaneRises = 0;
    Ref<SceneObject> showRoot;
};

}  // namespace arshow
