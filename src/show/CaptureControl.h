#pragma once

#include "common/Singleton.h"

namespace arshow {

class ObjectBasic;
class Recorder;

/// Records a short clip of the view, once in a scene, as soon as a shown object comes onto the screen.
class CaptureControl final : public LastCreated<CaptureControl> {
public:
    void Fields(FieldList& fields) override;

    void StopCapture();
    static bool IsObjectInCameraView(const std::vector<Ref<ObjectBasic>>& objects);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Ref<Recorder> capture;
    bool captureCompleted = false;
    float stopTime = 0;
    bool useCapture = false;
};

}  // namespace arshow
