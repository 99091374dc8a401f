#pragma once

#include "media/AudioSource.h"
#include "show/PasswordModelBasic.h"

namespace arshow {

/// A prop whose code is typed on keys named "0" to "9", "Del" and "Enter".
class KeypadLock : public PasswordModelBasic {
protected:
    /// `display` is the Label or WorldText that shows what has been typed.
    template <class Display>
    void PressKey(const std::string& key, Display& display) {
        clickSound->Play();
        if (key == "Del") return Delete(display);
        if (key != "Enter") return InputNum(display, key);
        if (ComparePassword(display.text)) return GetRewards(false);
        display.text = kWrongCode;
        OnWrongCode();
    }

    virtual void OnWrongCode() {}

    Ref<AudioSource> clickSound;
};

}  // namespace arshow
