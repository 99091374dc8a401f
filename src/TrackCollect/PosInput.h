#pragma once

#include "TrackCollect/SteppedInput.h"

namespace arshow {

/// Edits the local position, or puts the object where the camera is.
class PosInput final : public SteppedInput {
public:
    void ChangeLanguage();
    void TextLanguage();
    void ImageLanguage();

protected:
    void Awake() override;
    void Start() override;

private:
    void Refresh() override;
    void Type(int axis, float value) override;
    void Step(int axis, float from, float by) override;
    Vector3 OwnValues() const override { return controlObj->LocalPosition(); }

    void SetAxis(int axis, float value);
    /// Takes the object's named point along, so that its view and distance checks follow the object.
    void BringPoint() const;

    Ref<Button> camPosButton;
};

}  // namespace arshow
