#pragma once

#include "show/ModelBasic.h"

namespace arshow {

class Label;
class WorldText;

/// A model with a code lock.
class PasswordModelBasic : public ModelBasic {
public:
    /// What a keypad shows after a wrong code; the next key clears it.
    static inline const std::string kWrongCode = "Error";

    void Fields(FieldList& fields) override;

    bool ComparePassword(const std::string& inputvalue) const { return inputvalue == password; }

    /// Without one the lock never opens.
    std::optional<std::string> password;
    /// Files of the route; empty for none.
    std::string rightSound;
    std::string errorSound;
    int maxErrorTime = 0;

protected:
    /// In characters.
    std::size_t PasswordLength() const;

    virtual void Delete(Label& text);
    virtual void Delete(WorldText& text);
    /// Adds a key's name, as long as the text is shorter than the code.
    virtual void InputNum(Label& text, const std::string& num);
    virtual void InputNum(WorldText& text, const std::string& num);

private:
    static void RemoveLast(std::string& entry);
    void Append(std::string& entry, const std::string& num) const;
};

}  // namespace arshow
