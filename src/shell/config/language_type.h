// The game's languages by number (the language setting and the language table's columns) and the
// culture code under which the table holds each one's texts.
#pragma once

#include <array>
#include <string>

namespace bistro {

enum class LanguageType : int {
    en_US = 1,
    zh_CN = 2,
    zh_TW = 3,
    ja_JP = 4,
    ko_KR = 5,
    de_DE = 6,
    id_ID = 7,
    ms_MY = 8,
    vi_VN = 9,
    th_TH = 10,
    fil_PH = 11,
    my_MM = 12,
    lo_LA = 13,
    hi_IN = 14,
    bn_BD = 15,
    ur_PK = 16,
    ta_IN = 17,
    pa_IN = 18,
    es_ES = 19,
    fr_FR = 20,
    it_IT = 21,
    nl_NL = 22,
    sv_SE = 23,
    no_NO = 24,
    da_DK = 25,
    fi_FI = 26,
    ru_RU = 27,
    pl_PL = 28,
    uk_UA = 29,
    cs_CZ = 30,
    hu_HU = 31,
    ar_SA = 32,
    tr_TR = 33,
    fa_IR = 34,
    es_MX = 35,
    pt_BR = 36,
    en_CA = 37,
    es_US = 38,
    fr_CA = 39,
};

inline constexpr int kLanguageTypeCount = 39;

// Every language, in number order.
const std::array<LanguageType, kLanguageTypeCount>& AllLanguageTypes();

// The table's column of a language ("en-US"; "Zh-CN" with a capital Z; "tl-PH" for fil_PH); empty for
// a number that is no language.
const std::string& LanguageCultureCode(LanguageType type);

// Whether a stored number names one of the languages (1 to 39).
bool IsLanguageTypeNumber(int number);

}  // namespace bistro
