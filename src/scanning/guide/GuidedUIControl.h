#pragma once

#include "ui/UIControlBasic.h"

namespace arshow {

/// A screen with arrows that guide the user to places that are out of view.
class GuidedUIControl : public SingletonVariant<GuidedUIControl, UIControlBasic> {
public:
    /// The arrow appears once its template has loaded.
    void CreateArrow(const Ref<SceneObject>& target);
    void ShowAllArrow();

protected:
    /// Whether a new arrow waits for ShowAllArrow().
    virtual bool HidesNewArrows() const { return false; }

private:
    std::vector<Ref<SceneObject>> arrowList;
};

}  // namespace arshow
