/*
 * Connects finger events to the drawing steps of BowMechanism: down draws, updates pull and up
 * looses. m_IsStart links the three, so a lift without a draw shoots nothing.
 */
#include "props/AttackMonster/Bow.h"

#include "touch/Input.h"

namespace arshow {

void Bow::Fields(FieldList& fields) {
    SimpleModelBasic::Fields(fields);
    AddBowFields(fields);
    fields.Add("drawSound", drawSound);
}

void Bow::Awake() {
    Mount(Self());
    Input& input = Input::Get();
    input.fingerDown.ListenWhileEnabled(this, [this] { FingerDown(); });
    input.fingerUpdate.ListenWhileEnabled(this, [this] {
        // The power gathered here is not applied to the arrow, unlike in LongbowShoot.
        if (m_IsStart) Pull();
    });
    input.fingerUp.ListenWhileEnabled(this, [this] { FingerUp(); });
}

void Bow::OnEnable() {
    // A draw that hiding interrupted is over.
    m_IsStart = false;
    Relax();
}

void Bow::FingerDown() {
    m_AudioSource->volume = 1;
    m_AudioSource->Play(drawSound);
    Draw();
    m_IsStart = true;
}

void Bow::FingerUp() {
    if (!m_IsStart) return;
    // Loose() returns the new arrow, so its layer can be set straight away.
    Loose()->layer = kShootPrefabLayer;
    m_IsStart = false;
}

}  // namespace arshow
