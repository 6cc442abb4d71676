#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/device.h"
#include "platform/sdk/sdk_utils.h"
#include "support/headless_fixture.h"

namespace {

using bistro::LanguageType;
using bistro::SDKUtils;

struct LocaleCase {
    const char* locale;
    LanguageType expected;
};

class SystemLanguageMapping : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageMapping, MapsTheDeviceLanguageToAGameLanguage) {
    EXPECT_EQ(SDKUtils::LanguageKindOf(GetParam().locale), GetParam().expected) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SystemLanguageMapping,
    ::testing::Values(
        LocaleCase{"ar_SA", LanguageType::ar_SA}, LocaleCase{"ar_EG", LanguageType::ar_SA},
        LocaleCase{"zh_CN", LanguageType::zh_CN}, LocaleCase{"zh_SG", LanguageType::zh_CN},
        LocaleCase{"zh_Hans_HK", LanguageType::zh_CN}, LocaleCase{"zh_TW", LanguageType::zh_TW},
        LocaleCase{"zh_HK", LanguageType::zh_TW}, LocaleCase{"zh-Hant", LanguageType::zh_TW},
        LocaleCase{"zh", LanguageType::en_US}, LocaleCase{"cs_CZ", LanguageType::cs_CZ},
        LocaleCase{"da_DK", LanguageType::da_DK}, LocaleCase{"nl_BE", LanguageType::nl_NL},
        LocaleCase{"en_US", LanguageType::en_US}, LocaleCase{"en_GB", LanguageType::en_US},
        LocaleCase{"en_CA", LanguageType::en_US}, LocaleCase{"fi_FI", LanguageType::fi_FI},
        LocaleCase{"fr_FR", LanguageType::fr_FR}, LocaleCase{"fr_CA", LanguageType::fr_FR},
        LocaleCase{"de_AT", LanguageType::de_DE}, LocaleCase{"hi_IN", LanguageType::hi_IN},
        LocaleCase{"hu_HU", LanguageType::hu_HU}, LocaleCase{"id_ID", LanguageType::id_ID},
        LocaleCase{"it_IT", LanguageType::it_IT}, LocaleCase{"ja_JP", LanguageType::ja_JP},
        LocaleCase{"ko_KR", LanguageType::ko_KR}, LocaleCase{"nb_NO", LanguageType::no_NO},
        LocaleCase{"nn_NO", LanguageType::no_NO}, LocaleCase{"pl_PL", LanguageType::pl_PL},
        LocaleCase{"pt_PT", LanguageType::pt_BR}, LocaleCase{"pt_BR", LanguageType::pt_BR},
        LocaleCase{"ru_RU", LanguageType::ru_RU}, LocaleCase{"es_ES", LanguageType::es_ES},
        LocaleCase{"es_MX", LanguageType::es_ES}, LocaleCase{"es_US", LanguageType::es_ES},
        LocaleCase{"sv_SE", LanguageType::sv_SE}, LocaleCase{"th_TH", LanguageType::th_TH},
        LocaleCase{"tr_TR", LanguageType::tr_TR}, LocaleCase{"uk_UA", LanguageType::uk_UA},
        LocaleCase{"vi_VN", LanguageType::vi_VN},
        // Languages the game does not offer, and what the device cannot name, start in English.
        LocaleCase{"af_ZA", LanguageType::en_US}, LocaleCase{"eu_ES", LanguageType::en_US},
        LocaleCase{"el_GR", LanguageType::en_US}, LocaleCase{"he_IL", LanguageType::en_US},
        LocaleCase{"ro_RO", LanguageType::en_US}, LocaleCase{"sr_RS", LanguageType::en_US},
        LocaleCase{"ms_MY", LanguageType::en_US}, LocaleCase{"fa_IR", LanguageType::en_US},
        LocaleCase{"ur_PK", LanguageType::en_US}, LocaleCase{"bn_BD", LanguageType::en_US},
        LocaleCase{"C", LanguageType::en_US}, LocaleCase{"", LanguageType::en_US},
        // Encoding and modifier parts are not part of the language.
        LocaleCase{"de_DE.UTF-8", LanguageType::de_DE}, LocaleCase{"sr_RS@latin", LanguageType::en_US},
        LocaleCase{"ZH_cn", LanguageType::zh_CN}));

// Sets the locale variables for one test and puts them back afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* lang) {
        for (const char* var : kVars) {
            const char* v = std::getenv(var);
            saved_[Index(var)] = v ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(var);
        }
        setenv("LANG", lang, 1);
    }
    ~ScopedLocale() {
        for (const char* var : kVars) {
            const auto& v = saved_[Index(var)];
            if (v)
                setenv(var, v->c_str(), 1);
            else
                unsetenv(var);
        }
    }

private:
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    static std::size_t Index(const char* var) {
        for (std::size_t i = 0; i < 3; ++i)
            if (std::string(kVars[i]) == var) return i;
        return 0;
    }
    std::optional<std::string> saved_[3];
};

using SDKUtilsTest = bistro_test::HeadlessFixture;

TEST_F(SDKUtilsTest, SystemLanguageKindFollowsTheDesktopLanguage) {
    {
        ScopedLocale locale("zh_CN.UTF-8");
        EXPECT_EQ(SDKUtils::GetSystemLanguage(), "zh_CN");
        EXPECT_EQ(SDKUtils::GetSystemLanguageKind(), LanguageType::zh_CN);
    }
    {
        ScopedLocale locale("zh.UTF-8");
        EXPECT_EQ(SDKUtils::GetSystemLanguageKind(), LanguageType::en_US);
    }
    {
        ScopedLocale locale("ar_SA.UTF-8");
        EXPECT_EQ(SDKUtils::GetSystemLanguageKind(), LanguageType::ar_SA);
    }
}

TEST_F(SDKUtilsTest, OfflineDeviceCannotConnect) {
    EXPECT_TRUE(SDKUtils::IsCanConnet());
    app().device().SetOnline(false);
    EXPECT_FALSE(SDKUtils::IsCanConnet());
    app().device().SetOnline(true);
    EXPECT_TRUE(SDKUtils::IsCanConnet());
}

}  // namespace
