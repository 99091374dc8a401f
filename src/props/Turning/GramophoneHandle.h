#pragma once

#include "props/Turning/Gramophone.h"
#include "props/Turning/SpringWheel.h"
#include "render/MeshRenderer.h"
#include "touch/Selectable.h"

namespace arshow {

/// A gramophone's crank, which is wound by almost a full clockwise turn.
class GramophoneHandle final : public Component {
public:
    void Fields(FieldList& fields) override;

    void HandleFingerDown(const Ref<Finger>& finger);
    void HandleFingerUpdate(const Ref<Finger>& finger);
    void HandleFingerUp(const Ref<Finger>& finger);

protected:
    void Awake() override;
    void Update() override;

private:
    void FinishWinding();
    void Release();

    /// Shows by its colour whether the crank is held.
    Ref<MeshRenderer> arrowMesh;
    Color onDragColor;
    Color endDragColor;
    Ref<Gramophone> gramophone;

    Shared<Material> arrowMaterial;
    Ref<Selectable> selectable;
    Ref<AudioSource> audioSource;
    SpringWheel crank;
    /// The crank follows its finger.
    bool startDrag = false;
    bool playCompleted = false;
};

}  // namespace arshow
