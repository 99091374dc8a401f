#pragma once

#include "common/Singleton.h"

namespace arshow {

class ArSession;
enum class SessionState;

/// Base of the one component in a scene that sets tracking up from the command and tells the Commander how
/// that went. It also keeps the scan targets by name, and the mask plane that models rise out of.
class ScanManagerBasic : public Component, public ISingletonMono<ScanManagerBasic> {
public:
    /// Stops tracking and destroys the manager and its targets.
    virtual void Release();
    /// Empty when there is none of that name.
    virtual Ref<SceneObject> GetScanTarget(const std::string& targetName) const;

    Ref<SceneObject> MaskPlane() const { return maskPlane; }
    void ShowMaskPlane() { maskPlane->SetActive(true); }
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
    void Start() override;

    /// Tells the Commander that tracking runs.
    static void ReportRunning();

    /// The component of a kind on the target of that name; empty when there is no such target.
    template <class T>
    Ref<T> FindTarget(const std::string& name) const {
        const auto target = GetScanTarget(name);
        return target ? target->Find<T>() : nullptr;
    }

    JsonObject scanInfo;
    /// The tracking session on the manager's own object, if it has one.
    Ref<ArSession> Session;
    /// In the order in which they were made; each goes by its object's name.
    std::vector<Ref<SceneObject>> targetList;

private:
    void OnSessionState(SessionState state);

    Ref<SceneObject> maskPlane;
};

}  // namespace arshow
