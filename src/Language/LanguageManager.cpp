#include "Language/LanguageManager.h"

#include "Language/LanguageTables.h"
#include "bridge/Commander.h"

namespace arshow {

void LanguageManager::Awake() {
    const auto commander = Commander::Instance();
    switch (commander ? commander->language : Language::zh_Simp) {
        case Language::zh_Trad:
            language = Make<LanguageTraditionalChinese>();
            break;
        case Language::en:
            language = Make<LanguageEnglish>();
            break;
        default:
            language = Make<LanguageSimpleChinese>();
    }
}

}  // namespace arshow
