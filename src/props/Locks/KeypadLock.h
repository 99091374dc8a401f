#pragma once

#include "show/PasswordModelBasic.h"

namespace arshow {

/// A prop whose code is typed on keys named "0" to "9", "Del" and "Enter", and shown by a Label or a
/// WorldText.
template <class Display>
class KeypadLock : public PasswordModelBasic {
protected:
    void PressKey(const std::string& key) {
        if (key == "Enter") return ComparePassword();
        if (key == "Del") return Delete(*inputText);
        InputNum(*inputText, key);
    }

    virtual void OnWrongCode() {}

    Ref<Display> inputText;

private:
    void ComparePassword() {
        if (PasswordModelBasic::ComparePassword(inputText->text)) return GetRewards(false);
        inputText->text = kWrongCode;
        OnWrongCode();
    }
};

}  // namespace arshow
