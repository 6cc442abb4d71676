/*
 * Checks how a language key becomes the text on screen, by passing the result of
 * LocalString::TryGet through CommonUtils::GetStr. The fixture loads a small table, and the tests
 * then switch the language on the shared core object or replace the table. Each lookup has to
 * reflect the state of that moment, with English as the fallback language and the key itself as
 * the last resort.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/text/arabic.h"
#include "framework/utils/common_utils.h"
#include "text_fixture.h"

namespace {

using bistro::CommonUtils;
using bistro::LanguageType;
using bistro::LocalString;

const char* const kTable = R"({
    "Greeting": {"en-US": " Welcome ", "Zh-CN": "欢迎", "ar-SA": "مرحبا بكم", "fa-IR": "خوش آمدید", "ur-PK": "خوش آمدید"},
    "EnglishOnly": {"en-US": "Only English"},
    "ChineseOnly": {"Zh-CN": "只有中文"},
    "Blank": {"en-US": "   ", "Zh-CN": ""}
})";

class GetStrTest : public text_test::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        UseLanguageTable(kTable);
    }
    std::string Str(const std::string& key) { return CommonUtils::GetStr(LocalString::TryGet(key)); }
};

TEST_F(GetStrTest, AnEmptyKeyIsUnset) {
    EXPECT_EQ(Str(""), "[unset]");
    core->curLanguageType = LanguageType::ar_SA;
    EXPECT_EQ(Str(""), "[unset]");
}

TEST_F(GetStrTest, AKeyWithoutTextComesBackAsItself) {
    EXPECT_EQ(Str("NotInTheTable"), "NotInTheTable");
    EXPECT_EQ(Str("Blank"), "Blank");
    // English is current here, and the fallback does not reach for Chinese, so the key is shown.
    EXPECT_EQ(Str("ChineseOnly"), "ChineseOnly");
    core->curLanguageType = LanguageType::zh_CN;
    EXPECT_EQ(Str("Blank"), "Blank");
    EXPECT_EQ(Str("NotInTheTable"), "NotInTheTable");
}

TEST_F(GetStrTest, TextsComeInTheCurrentLanguageTrimmedAndFollowAChangeAtOnce) {
    // The table holds spaces around this text, and they are cut off.
    EXPECT_EQ(Str("Greeting"), "Welcome");
    core->curLanguageType = LanguageType::zh_CN;
    EXPECT_EQ(Str("Greeting"), "欢迎");
    EXPECT_EQ(Str("ChineseOnly"), "只有中文");
    core->curLanguageType = LanguageType::en_US;
    EXPECT_EQ(Str("Greeting"), "Welcome");
}

TEST_F(GetStrTest, ALanguageWithoutTheTextFallsBackToEnglish) {
    core->curLanguageType = LanguageType::zh_CN;
    EXPECT_EQ(Str("EnglishOnly"), "Only English");
    // The table has no German texts, so English is tried, and then the key.
    core->curLanguageType = LanguageType::de_DE;
    EXPECT_EQ(Str("Greeting"), "Welcome");
    EXPECT_EQ(Str("ChineseOnly"), "ChineseOnly");
}

TEST_F(GetStrTest, ArabicTextsAreShapedAndNoOthers) {
    core->curLanguageType = LanguageType::ar_SA;
    const std::string shaped = Str("Greeting");
    // Compared with the engine's own shaping; the next check makes sure that shaping changes the
    // text at all.
    EXPECT_EQ(shaped, engine::ShapeArabic("مرحبا بكم"));
    EXPECT_NE(shaped, "مرحبا بكم");
    // A missing key comes back as the key, unshaped.
    EXPECT_EQ(Str("NotInTheTable"), "NotInTheTable");
    // Persian and Urdu are written right to left too but are not shaped.
    core->curLanguageType = LanguageType::fa_IR;
    EXPECT_EQ(Str("Greeting"), "خوش آمدید");
    core->curLanguageType = LanguageType::ur_PK;
    EXPECT_EQ(Str("Greeting"), "خوش آمدید");
}

TEST_F(GetStrTest, ANewlyRegisteredTableIsUsedAtOnce) {
    // Holding the old loader keeps its address from being reused, so a lookup that remembered the
    // old table would be noticed.
    auto first = bistro::GameDataManager::GetInstance().GetLoader("language");  // kept alive
    EXPECT_EQ(Str("Greeting"), "Welcome");
    UseLanguageTable(R"({"Greeting": {"en-US": "Hello again"}})");
    EXPECT_EQ(Str("Greeting"), "Hello again");
}

TEST_F(GetStrTest, BeforeTheTableIsRegisteredTheKeyIsShownAndTheMistakeLogged) {
    bistro::GameDataManager::GetInstance().RegisterLoader(bistro::LoaderMap{});
    EXPECT_EQ(Str("Greeting"), "Greeting");
    EXPECT_TRUE(engine::Log::Contains("Greeting"));
}

TEST_F(GetStrTest, WithoutAnApplicationCoreTextsAreEnglish) {
    // The core pointer must not be used after this line.
    engine::DestroyImmediate(core->sceneObject());
    EXPECT_EQ(Str("Greeting"), "Welcome");
}

}  // namespace
