#pragma once

#include <optional>

#include "render/Camera.h"

namespace arshow {

/// The placement, tip and rewards that a command gives an object, with the setters that apply them. Each
/// returns the object, so that calls chain.
template <class Derived, class Base = Component>
class Placeable : public Base {
public:
    using Base::Self;

    void Fields(FieldList& fields) override {
        Base::Fields(fields);
        fields.Add("initPos", initPos).Add("initRotation", initRotation).Add("initScale", initScale);
        fields.Add("tips", tips).Add("rewardNames", rewardNames).Add("isFollowDevice", isFollowDevice);
    }

    const std::string& GetTargetName() const { return targetName; }
    Derived& SetTargetName(std::string value) { return Store(targetName, std::move(value)); }
    Derived& SetTips(std::optional<std::string> value) { return Store(tips, std::move(value)); }
    /// Only stores them.
    Derived& SetInitAttribute(Vector3 pos, Vector3 rot, Vector3 sca) {
        return Store(initPos, pos).Store(initRotation, rot).Store(initScale, sca);
    }

    Derived& SetPosition(Vector3 pos) { return Apply(&SceneObject::SetPosition, pos); }
    Derived& SetLocalPosition(Vector3 pos) { return Apply(&SceneObject::SetLocalPosition, pos); }
    Derived& SetEulerAngles(Vector3 ea) { return Apply(&SceneObject::SetEulerAngles, ea); }
    Derived& SetLocalEulerAngles(Vector3 lea) { return Apply(&SceneObject::SetLocalEulerAngles, lea); }

    Derived& SetInitPosition() { return SetPosition(initPos); }
    Derived& SetInitLocalPosition() { return SetLocalPosition(initPos); }
    Derived& SetInitEulerAngles() { return SetEulerAngles(initRotation); }
    Derived& SetInitLocalEulerAngles() { return SetLocalEulerAngles(initRotation); }
    Derived& SetInitScale() { return Apply(&SceneObject::SetLocalScale, initScale); }
    Derived& SetInit() { return SetInitPosition().SetInitEulerAngles().SetInitScale(); }
    Derived& SetInitLocal() { return SetInitLocalPosition().SetInitLocalEulerAngles().SetInitScale(); }

    /// Keeps the world pose.
    Derived& SetParent(const Ref<SceneObject>& go) {
        Self()->SetParent(go);
        return static_cast<Derived&>(*this);
    }

    /// Puts the object where the command says, without showing it.
    virtual void Init() { Place({}, true); }
    virtual bool GetActive() const { return Self()->IsActive(); }

    Vector3 initPos;
    Vector3 initRotation;
    Vector3 initScale;
    std::optional<std::string> tips;
    /// The objects that appear when this one is solved.
    std::vector<std::string> rewardNames;
    /// The scan target that last showed it; empty when none has.
    std::string targetName;
    /// It hangs under the camera once shown, and stays when its target is lost.
    bool isFollowDevice = false;

protected:
    /// How every show begins: under the given parent, else under the camera if it follows the device.
    void Place(const Ref<SceneObject>& parent, bool setInitValue) {
        if (parent) {
            SetParent(parent);
        } else if (isFollowDevice) {
            SetParent(Camera::Main()->Self());
        }
        if (setInitValue) SetInitLocal();
    }

private:
    // Only Derived derives from Placeable<Derived>.
    friend Derived;
    Placeable() = default;

    template <class T>
    Derived& Store(T& member, T value) {
        member = std::move(value);
        return static_cast<Derived&>(*this);
    }

    Derived& Apply(void (SceneObject::*set)(Vector3), Vector3 value) {
        (*Self().*set)(value);
        return static_cast<Derived&>(*this);
    }
};

}  // namespace arshow
