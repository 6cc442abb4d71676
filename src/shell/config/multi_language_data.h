// The texts of one text id in every language of the game.
#pragma once

#include <map>
#include <string>

#include "shell/config/language_type.h"

namespace bistro {

struct MultiLanguageData {
    std::string refId;
    // Every language, each with its text ("" where the table has none); empty for an unknown id.
    std::map<LanguageType, std::string> languageDataDic;
};

}  // namespace bistro
