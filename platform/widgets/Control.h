#pragma once

#include "touch/Finger.h"
#include "widgets/Graphic.h"

namespace arshow {

/// What a component derives from, besides Component, to be told of the fingers that come down on a graphic on
/// or below its object. The nearest object with such a component gets the calls.
class PointerListener {
public:
    virtual void OnPointerDown(const Finger& /*finger*/) {}
    virtual void OnPointerUp(const Finger& /*finger*/) {}
    /// After OnPointerUp(), when the finger lifts over the same object.
    virtual void OnClick(const Finger& /*finger*/) {}
    /// Once the finger has moved a little; OnDrag() follows in the same frame and whenever it moves.
    virtual void OnBeginDrag(const Finger& /*finger*/) {}
    virtual void OnDrag(const Finger& /*finger*/) {}
    virtual void OnEndDrag(const Finger& /*finger*/) {}
    /// One that does not leaves a drag to the nearest listener above it that does, and then gets no click.
    virtual bool FollowsDrags() const { return true; }

protected:
    ~PointerListener() = default;
};

/// Base of the widgets that a user works. It shades its graphic while it is pressed or locked.
class Control : public Component, public PointerListener {
public:
    void Fields(FieldList& fields) override;

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    bool interactable = true;
    /// When empty, the graphic of its own object.
    Ref<Graphic> targetGraphic;

protected:
    /// A tap, while it is interactable.
    virtual void OnUse() {}

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const Finger& finger) override;
    void OnPointerUp(const Finger& finger) override;
    void OnClick(const Finger& finger) override;
    bool FollowsDrags() const override { return false; }

private:
    void Shade(float brightness);

    bool pressed = false;
};

}  // namespace arshow
