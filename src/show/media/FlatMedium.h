#pragma once

#include "show/ObjectBasic.h"

namespace arshow {

/// One unit wide, in the proportions of the tracked picture; outside the image modes, in its own.
inline constexpr std::string_view kTargetSizeRule = "1";
/// One unit wide, in its own proportions.
inline constexpr std::string_view kOwnSizeRule = "2";
/// The scale of the command or of the editing panel. Any other text, and none, means the same.
inline constexpr std::string_view kCustomSizeRule = "3";

/// Width over height of the tracked picture of that name, once it is known.
std::optional<float> TrackedAspectRatio(const std::string& targetName);

/// A picture or video on a plane, whose scale follows a size rule.
class FlatMedium : public ObjectBasic {
public:
    void Fields(FieldList& fields) override;

    /// Chooses a rule and takes its scale, which for a custom size is `initScale`. That drops a scale that
    /// the operator has typed, so it is for a rule that somebody picks, not for showing the current one.
    virtual void SetSizeRule(std::optional<std::string> value);

    std::optional<std::string> sizeRule;

protected:
    void Update() override;

    /// Width over height of what is seen, once it is known.
    virtual std::optional<float> OwnAspectRatio() const = 0;

    /// Takes the rule's scale, but keeps a custom one while an operator is editing.
    void ApplySizeRule();

private:
    bool IsCustom() const { return sizeRule != kTargetSizeRule && sizeRule != kOwnSizeRule; }

    bool waitsForTarget = false;
};

}  // namespace arshow
