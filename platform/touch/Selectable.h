#pragma once

#include "touch/Finger.h"

namespace arshow {

/// An object that a finger selects by coming down on a collider on or below it (the nearest selectable above
/// the collider wins). A disabled one cannot be selected, and hiding or disabling deselects.
class Selectable final : public Component {
public:
    bool IsSelected() const;
    /// Whether this finger came down on it.
    bool IsSelectedBy(const Ref<Finger>& finger) const;

    /// Raised for every finger that comes down on it, also when it is selected already.
    Event<Ref<Finger>> selected;
    /// Raised as a finger that came down on it lifts, having stayed in place and alone: a pinch is no tap.
    Event<Ref<Finger>> tapped;
    Event<> deselected;

protected:
    void OnDisable() override;

private:
    friend class FingerSelector;

    void Select(const Ref<Finger>& finger);
    /// Deselects it unless one of its fingers is still down.
    void Release();
    void Deselect();

    bool isSelected = false;
    Fingers fingers;
};

}  // namespace arshow
