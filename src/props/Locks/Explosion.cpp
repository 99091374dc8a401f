/*
 * Runs a sprite sheet and dims a light over the same time, then raises `finished` and destroys its
 * object. All of it starts in `Awake()`, so listeners should be added before the object is first
 * shown.
 */
#include "props/Locks/Explosion.h"

#include <algorithm>

#include "animation/Tween.h"
#include "media/AudioSource.h"
#include "render/Light.h"
#include "render/SpriteRenderer.h"

namespace arshow {

void Explosion::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("sheet", sheet).Add("flash", flash).Add("seconds", seconds);
}

void Explosion::Awake() {
    if (sheet) PlaySheet();
    if (flash) TweenField(flash, &Light::intensity, 0, seconds);

    const auto sound = Find<AudioSource>();
    // A missing sound or clip counts as 0 seconds. With `seconds` at 1 and a clip of 2.5, the
    // object lasts 2.5 seconds.
    const float soundSeconds = sound && sound->clip ? sound->clip->Length() : 0;
    After(std::max(seconds, soundSeconds), [this] {
        finished.Raise();
        Self()->Destroy();
    });
}

void Explosion::PlaySheet() {
    // Frames count from 0, so 4 columns and 4 rows end at frame 15.
    const float lastFrame = float(sheet->columns) * float(sheet->rows) - 1;
    const auto show = [sheet = sheet](float frame) { sheet->frame = int(frame); };
    TweenValue(
        sheet, [] { return 0.0f; }, show, lastFrame, seconds)
        .SetEase(Ease::Linear)
        .OnComplete(sheet, [sheet = sheet] { sheet->SetEnabled(false); });
}

}  // namespace arshow
