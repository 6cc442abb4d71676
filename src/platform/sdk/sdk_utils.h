// Device queries the platform services and the shops need: whether the device is online and which
// of the game's languages matches the device's own.
#pragma once

#include <string>
#include <string_view>

#include "shell/config/language_type.h"

namespace bistro {

class SDKUtils {
public:
    SDKUtils() = delete;

    // True when the device reports any internet reachability; tests reachability only.
    static bool IsCanConnet();
    // The operating system's language as the engine reports it ("zh_CN", "en_US", "zh").
    static std::string GetSystemLanguage();
    // The device's language as one of the game's languages; en_US for languages the game does not
    // offer, for Chinese without a script, and for anything the device cannot name.
    static LanguageType GetSystemLanguageKind();
    // The mapping itself, for a locale name such as "pt_BR", "zh_Hant_HK" or "sr@latin".
    static LanguageType LanguageKindOf(std::string_view locale);
};

}  // namespace bistro
