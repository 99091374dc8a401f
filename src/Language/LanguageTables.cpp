/*
 * Holds the texts of the three languages and loads the pictures that carry words. Each constructor
 * only fills a table, and LanguageTable answers from it.
 */
#include "Language/LanguageTables.h"

#include "scene/Catalog.h"

namespace arshow {

Shared<Sprite> LanguageTable::GetResourcesSprite(const std::string& spritename) const {
    // The folder brings its own slash: "UI/en/" and "Save" give "UI/en/Save.png".
    const auto texture = LoadBuiltIn<Texture>(texts.spriteFolder + spritename + ".png");
    if (!texture) return nullptr;
    auto sprite = Make<Sprite>(texture);
    sprite->name = spritename;
    sprite->pixelsPerUnit = 200;  // Drawn at twice their size, to stay sharp on large screens.
    return sprite;
}

// The order within the lists matters, as callers get them without keys: modes are position,
// rotation, scale, and mapTips are failed, recognised, lost. The first size rule must stay the fit
// to the image, because GetControlPlaneSizeRule leaves it out.
LanguageSimpleChinese::LanguageSimpleChinese()
    : LanguageTable({
          .planeTip = "请 扫 描 周 围 平 面",
          .wallTip = "请 扫 描 周 围 立 面",
          .modes = {"位置", "旋转", "缩放"},
          .input = "输入...",
          .amplitude = "调整幅度",
          .spriteFolder = "UI/zh_simp/",
          .sizeRules = {"拉伸至识别图大小", "素材自身大小", "自定义大小"},
          .scanTip = "请 扫 描 周 围 环 境",
          .save = "保存",
          .mapTips = {"保存失败", "识别成功", "地图丢失"},
          .videoLoading = "资源正在加载中,请稍等...",
          .objectMissing = "文件不存在，请联系管理员。",
          .imageMissing = "识别图载入失败",
      }) {}

LanguageTraditionalChinese::LanguageTraditionalChinese()
    : LanguageTable({
          .planeTip = "請 掃 描 周 圍 平 面",
          .wallTip = "請 掃 描 周 圍 立 面",
          .modes = {"位置", "旋轉", "縮放"},
          .input = "輸入...",
          .amplitude = "調整幅度",
          .spriteFolder = "UI/zh_trad/",
          .sizeRules = {"拉伸至識別圖大小", "素材自身大小", "自定義大小"},
          .scanTip = "請 掃 描 周 圍 環 境",
          .save = "儲存",
          .mapTips = {"儲存失敗", "識別成功", "地圖丟失"},
          .videoLoading = "資源正在加載中，請稍等...",
          .objectMissing = "文件不存在，請聯繫管理員。",
          .imageMissing = "識別圖載入失敗",
      }) {}

// The text for a missing object starts with a space because it follows the asset's name directly:
// "tree" gives "tree the file does not exist, ...". The Chinese texts need none.
LanguageEnglish::LanguageEnglish()
    : LanguageTable({
          .planeTip = "Please scan the surrounding plane",
          .wallTip = "Please scan the surrounding wall",
          .modes = {"Position", "Rotation", "Scale"},
          .input = "Input...",
          .amplitude = "Adjustment range",
          .spriteFolder = "UI/en/",
          .sizeRules = {"Fit to image size", "Original material size", "Custom dimensions"},
          .scanTip = "Please scan the surrounding environment",
          .save = "Save",
          .mapTips = {"Save failed", "Recognition successful", "Map lost"},
          .videoLoading = "Resources are loading, please wait...",
          .objectMissing = " the file does not exist, please contact the administrator.",
          .imageMissing = "Recognition image loading failed",
      }) {}

}  // namespace arshow
