/*
 * Gives the rest of the program one place to ask for words, and passes each request on to the
 * language object that Awake has chosen. Callers need not know which language is in use, and a new
 * text needs a method both here and in ILanguageBasic.
 */
#pragma once

#include "Language/ILanguageBasic.h"
#include "common/Singleton.h"

namespace arshow {

/// Answers with the words of the command's language; simplified Chinese without a command.
class LanguageManager final : public Component, public ISingletonMono<LanguageManager> {
public:
    std::string GetPlaneTip() const { return language->GetPlaneTip(); }
    std::string GetWallTip() const { return language->GetWallTip(); }
    Words GetControlPlaneWords() const { return language->GetControlPlaneWords(); }
    std::string GetControlPlaneInputWord() const { return language->GetControlPlaneInputWord(); }
    std::string GetControlPlaneAmplitudeWord() const { return language->GetControlPlaneAmplitudeWord(); }
    Shared<Sprite> GetResourcesSprite(const std::string& name) const {
        return language->GetResourcesSprite(name);
    }
    Words GetControlPlaneSizeRuleAll() const { return language->GetControlPlaneSizeRuleAll(); }
    Words GetControlPlaneSizeRule() const { return language->GetControlPlaneSizeRule(); }
    Words GetSMapTrackCollectMapUIWords() const { return language->GetSMapTrackCollectMapUIWords(); }
    Words GetSMapTrackCollectMapTipsWords() const { return language->GetSMapTrackCollectMapTipsWords(); }
    std::string GetMegaTip() const { return language->GetMegaTip(); }
    std::string GetVideoLoadingTip() const { return language->GetVideoLoadingTip(); }
    std::string ObjNullTip() const { return language->ObjNullTip(); }
    std::string ScanImageNullTip() const { return language->ScanImageNullTip(); }

protected:
    void Awake() override;

private:
    // Empty until Awake has run. The methods above use it without a check, so none of them may be
    // called earlier. A later change of the command's language does not reach it.
    Shared<ILanguageBasic> language;
};

}  // namespace arshow
