#pragma once

#include "animation/Tween.h"
#include "show/ObjectBasic.h"

namespace arshow {

class Template;

/// A show object that is a model. At its first show it may rise out of the mask plane with a splash.
class ModelBasic : public ObjectBasic {
public:
    void Fields(FieldList& fields) override;

    using ObjectBasic::Show;
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;
    void Hide(Action action = {}) override;

    /// Brings a rise that is under way to its end at once.
    void FinishRising();

    /// Another way to appear: a cube that hides the model lifts off it.
    void CreateCubeMask(const Bounds& box, Action action);

    /// Rise at the next show.
    bool isStartAnimation = false;

protected:
    /// Once the model has been revealed, so after its rise.
    virtual void OnShow() {}
    /// Before Hide() deactivates it.
    virtual void OnHide() {}
    bool IsRising() const { return restingPlace.has_value(); }
    void OnDestroy() override;

    /// In the world, round all that it draws; measured once.
    const Bounds& GetBounds();

private:
    void ShowMoveAnimation(Action action);
    void Rise(const Template& splashTemplate);
    void PlaceMaskPlane(bool onImage);
    void StopRising();
    void GiveBackMaskPlane();

    Ref<SceneObject> splash;
    Tween tween;
    Bounds bounds;
    /// The local position that a rise under way leads to.
    std::optional<Vector3> restingPlace;
    /// The rise under way has shown the mask plane.
    bool showsMaskPlane = false;
    Action whenRisen;
};

/// The base of most props.
class SimpleModelBasic : public ModelBasic {};

}  // namespace arshow
