/*
 * Joins the digits of the dials into a string and, if the base class accepts it as the code, hides
 * the lock and grants the rewards.
 */
#include "props/Locks/DialLock.h"

#include "props/Locks/BoPan.h"

namespace arshow {

void DialLock::Fields(FieldList& fields) {
    PasswordModelBasic::Fields(fields);
    fields.Add("boPans", boPans).Require("lockObj", lockObj);
    fields.Require("openClip", openClip).Require("boPanClip", boPanClip);
}

void DialLock::ComparePassword() {
    inputPassword = GetInputPassword();
    if (!ComparePassword(inputPassword)) return;
    lockObj->SetActive(false);
    GetRewards(false);
}

std::string DialLock::GetInputPassword() const {
    std::string digits;
    // Dials at 0, 4 and 7 give "047": leading zeros are kept.
    for (const auto& dial : boPans) digits += std::to_string(dial->Num);
    return digits;
}

}  // namespace arshow
