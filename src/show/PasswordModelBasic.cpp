/*
 * Edits the text of a keypad for a code lock, with the same rules for both kinds of text widget.
 */
#include "show/PasswordModelBasic.h"

#include "core/Text.h"
#include "render/WorldText.h"
#include "widgets/Label.h"

namespace arshow {

void PasswordModelBasic::Fields(FieldList& fields) {
    ModelBasic::Fields(fields);
    fields.Add("password", password).Add("rightSound", rightSound).Add("errorSound", errorSound);
    fields.Add("maxErrorTime", maxErrorTime);
}

// Counts characters, not UTF-8 bytes. Without a password the length is 0, so Append adds nothing.
std::size_t PasswordModelBasic::PasswordLength() const { return DecodeUtf8(password.value_or("")).size(); }

void PasswordModelBasic::Delete(Label& text) { RemoveLast(text.text); }

void PasswordModelBasic::Delete(WorldText& text) { RemoveLast(text.text); }

void PasswordModelBasic::InputNum(Label& text, const std::string& num) { Append(text.text, num); }

void PasswordModelBasic::InputNum(WorldText& text, const std::string& num) { Append(text.text, num); }

void PasswordModelBasic::RemoveLast(std::string& entry) {
    // The error word goes as a whole; the entry is then empty and nothing more is removed.
    if (entry == kWrongCode) entry.clear();
    std::u32string characters = DecodeUtf8(entry);
    if (!characters.empty()) characters.pop_back();
    entry = EncodeUtf8(characters);
}

void PasswordModelBasic::Append(std::string& entry, const std::string& num) const {
    if (entry == kWrongCode) entry.clear();
    // The length is tested before the key is added: with a code of 4 characters, an entry of 3
    // still takes a key and one of 4 ignores it.
    if (DecodeUtf8(entry).size() < PasswordLength()) entry += num;
}

}  // namespace arshow
