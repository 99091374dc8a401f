/*
 * Implements the whole language interface over one table of texts, so that a language differs from
 * another only in the table its constructor hands up. The getters return copies, and a few texts
 * serve more than one of them.
 */
#pragma once

#include "Language/ILanguageBasic.h"

namespace arshow {

/// A language that answers from a table of texts.
class LanguageTable : public ILanguageBasic {
public:
    // The constructors name these fields, which C++ allows only in the order of declaration. A
    // field left out there is simply empty.
    struct Texts {
        std::string planeTip;
        std::string wallTip;
        Words modes;
        std::string input;
        std::string amplitude;
        std::string spriteFolder;
        // Needs at least one entry, since GetControlPlaneSizeRule starts at the second.
        Words sizeRules;
        std::string scanTip;
        std::string save;
        Words mapTips;
        std::string videoLoading;
        std::string objectMissing;
        std::string imageMissing;
    };

    std::string GetPlaneTip() const override { return texts.planeTip; }
    std::string GetWallTip() const override { return texts.wallTip; }
    Words GetControlPlaneWords() const override { return texts.modes; }
    std::string GetControlPlaneInputWord() const override { return texts.input; }
    std::string GetControlPlaneAmplitudeWord() const override { return texts.amplitude; }
    Shared<Sprite> GetResourcesSprite(const std::string& spritename) const override;
    Words GetControlPlaneSizeRuleAll() const override { return texts.sizeRules; }
    Words GetControlPlaneSizeRule() const override {
        // Leaves out the first rule: English answers with "Original material size" and "Custom
        // dimensions".
        return {texts.sizeRules.begin() + 1, texts.sizeRules.end()};
    }
    Words GetSMapTrackCollectMapUIWords() const override { return {texts.scanTip, texts.save}; }
    Words GetSMapTrackCollectMapTipsWords() const override { return texts.mapTips; }
    // The same prompt as the first of the map UI words, so a change to scanTip shows in both.
    std::string GetMegaTip() const override { return texts.scanTip; }
    std::string GetVideoLoadingTip() const override { return texts.videoLoading; }
    std::string ObjNullTip() const override { return texts.objectMissing; }
    std::string ScanImageNullTip() const override { return texts.imageMissing; }

protected:
    explicit LanguageTable(Texts texts) : texts(std::move(texts)) {}

private:
    Texts texts;
};

class LanguageSimpleChinese final : public LanguageTable {
public:
    LanguageSimpleChinese();
};

class LanguageTraditionalChinese final : public LanguageTable {
public:
    LanguageTraditionalChinese();
};

class LanguageEnglish final : public LanguageTable {
public:
    LanguageEnglish();
};

}  // namespace arshow
