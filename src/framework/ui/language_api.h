// The device's language as one of the game's languages, for the first start.
#pragma once

#include "shell/config/language_type.h"

namespace bistro {

class LanguageAPI {
public:
    LanguageAPI() = delete;

    static LanguageType GetSystemLanguageKind();
};

}  // namespace bistro
