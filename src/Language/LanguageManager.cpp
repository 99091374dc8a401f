/*
 * Chooses the language object once, on waking, from the current command; a value without a case of
 * its own gets simplified Chinese.
 */
#include "Language/LanguageManager.h"

#include "Language/LanguageTables.h"
#include "bridge/Commander.h"

namespace arshow {

void LanguageManager::Awake() {
    switch (CurrentCommand().language) {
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
