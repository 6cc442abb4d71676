/*
 * Translates between language numbers, enum values and culture codes. Numbers start at 1 and array
 * indexes at 0, so each step between them shifts by one.
 */
#include "shell/config/language_type.h"

namespace bistro {

namespace {

// Indexed by number - 1. The odd codes are the table's own and must stay as they are.
const std::array<std::string, kLanguageTypeCount> kCodes = {
    "en-US", "Zh-CN", "zh-TW", "ja-JP", "ko-KR", "de-DE", "id-ID", "ms-MY", "vi-VN", "th-TH",
    "tl-PH", "my-MM", "lo-LA", "hi-IN", "bn-BD", "ur-PK", "ta-IN", "pa-IN", "es-ES", "fr-FR",
    "it-IT", "nl-NL", "sv-SE", "no-NO", "da-DK", "fi-FI", "ru-RU", "pl-PL", "uk-UA", "cs-CZ",
    "hu-HU", "ar-SA", "tr-TR", "fa-IR", "es-MX", "pt-BR", "en-CA", "es-US", "fr-CA",
};

}  // namespace

const std::array<LanguageType, kLanguageTypeCount>& AllLanguageTypes() {
    // Built once, on the first call: index 0 holds language 1, index 1 holds language 2, and so on
    // up to the count.
    static const std::array<LanguageType, kLanguageTypeCount> all = [] {
        std::array<LanguageType, kLanguageTypeCount> a{};
        for (int i = 0; i < kLanguageTypeCount; ++i) a[static_cast<std::size_t>(i)] = static_cast<LanguageType>(i + 1);
        return a;
    }();
    return all;
}

const std::string& LanguageCultureCode(LanguageType type) {
    // The function returns a reference, so the empty answer has to outlive the call.
    static const std::string none;
    const int n = static_cast<int>(type);
    // Language 1 reads index 0, "en-US". A 0 let through would turn into a huge index after the
    // subtraction and cast.
    if (!IsLanguageTypeNumber(n)) return none;
    return kCodes[static_cast<std::size_t>(n - 1)];
}

bool IsLanguageTypeNumber(int number) { return number >= 1 && number <= kLanguageTypeCount; }

}  // namespace bistro
