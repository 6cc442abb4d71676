#include "platform/sdk/sdk_utils.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

std::string Lower(std::string_view s) { return StringUtils::ToLowerAscii(s); }

// "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}: the language, then script and region parts.
std::vector<std::string> LocaleParts(std::string_view locale) {
    std::string_view s = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find_first_of("_-", start);
        if (end == std::string_view::npos) end = s.size();
        parts.push_back(Lower(s.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// Chinese needs its script: Hans or a region that writes it (mainland, Singapore) is simplified,
// Hant or Taiwan, Hong Kong, Macau is traditional; Chinese with neither starts in English.
LanguageType ChineseKind(const std::vector<std::string>& parts) {
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p == "hans" || p == "cn" || p == "sg") return LanguageType::zh_CN;
        if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return LanguageType::zh_TW;
    }
    return LanguageType::en_US;
}

struct LanguageCode {
    const char* code;
    LanguageType type;
};

// ISO 639 codes of the device languages the game offers ("in" and "nb"/"nn" are the older or
// written forms some systems report).
constexpr LanguageCode kCodes[] = {
    {"ar", LanguageType::ar_SA}, {"cs", LanguageType::cs_CZ}, {"da", LanguageType::da_DK},
    {"nl", LanguageType::nl_NL}, {"en", LanguageType::en_US}, {"fi", LanguageType::fi_FI},
    {"fr", LanguageType::fr_FR}, {"de", LanguageType::de_DE}, {"hi", LanguageType::hi_IN},
    {"hu", LanguageType::hu_HU}, {"id", LanguageType::id_ID}, {"in", LanguageType::id_ID},
    {"it", LanguageType::it_IT}, {"ja", LanguageType::ja_JP}, {"ko", LanguageType::ko_KR},
    {"no", LanguageType::no_NO}, {"nb", LanguageType::no_NO}, {"nn", LanguageType::no_NO},
    {"pl", LanguageType::pl_PL}, {"pt", LanguageType::pt_BR}, {"ru", LanguageType::ru_RU},
    {"es", LanguageType::es_ES}, {"sv", LanguageType::sv_SE}, {"th", LanguageType::th_TH},
    {"tr", LanguageType::tr_TR}, {"uk", LanguageType::uk_UA}, {"vi", LanguageType::vi_VN},
};

}  // namespace

bool SDKUtils::IsCanConnet() {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app && app->device().IsOnline();
}

std::string SDKUtils::GetSystemLanguage() {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? app->device().SystemLanguage() : std::string();
}

LanguageType SDKUtils::GetSystemLanguageKind() {
    const std::string locale = GetSystemLanguage();
    const LanguageType kind = LanguageKindOf(locale);
    engine::Log::Debug("System language {} -> language {}", locale, static_cast<int>(kind));
    return kind;
}

LanguageType SDKUtils::LanguageKindOf(std::string_view locale) {
    const std::vector<std::string> parts = LocaleParts(locale);
    const std::string& language = parts.front();
    if (language == "zh") return ChineseKind(parts);
    for (const LanguageCode& c : kCodes)
        if (language == c.code) return c.type;
    return LanguageType::en_US;
}

}  // namespace bistro
