/*
 * Checks the mapping from language numbers to table codes, the loader that answers a text id in a
 * given language, and the contents of the shipped language table. The loader tests pass parsed
 * JSON straight to ChangeGameRecordData, without files or the registry, so its exceptions reach
 * the test directly. When no language is passed, the loader follows the GameManager's
 * curLanguageType, which is why the fixture creates that component. The tests on the shipped table
 * look at the raw JSON first and then at the texts as loaded through GameDataManager.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "framework/utils/json.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/config/language_type.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameManager;
using bistro::Json;
using bistro::LanguageLoader;
using bistro::LanguageType;

TEST(LanguageTypeTest, EachLanguageHasItsTableCode) {
    struct Case {
        int number;
        const char* code;
    };
    // The codes are compared letter for letter, including the capital in "Zh-CN" and "tl-PH" for
    // number 11.
    for (const Case& c : {Case{1, "en-US"}, Case{2, "Zh-CN"}, Case{3, "zh-TW"}, Case{11, "tl-PH"}, Case{32, "ar-SA"},
                          Case{34, "fa-IR"}, Case{36, "pt-BR"}, Case{39, "fr-CA"}})
        EXPECT_EQ(bistro::LanguageCultureCode(static_cast<LanguageType>(c.number)), c.code) << c.number;
    // Numbers just outside the range 1 to 39 give an empty code instead of failing.
    EXPECT_EQ(bistro::LanguageCultureCode(static_cast<LanguageType>(0)), "");
    EXPECT_EQ(bistro::LanguageCultureCode(static_cast<LanguageType>(40)), "");

    std::set<std::string> codes;
    int expected = 1;
    for (LanguageType t : bistro::AllLanguageTypes()) {
        // The numbers must run 1, 2, 3 and so on without a gap, in the order of the list.
        EXPECT_EQ(static_cast<int>(t), expected++);
        codes.insert(bistro::LanguageCultureCode(t));
    }
    // A set drops duplicates, so two languages sharing a code would leave fewer than 39.
    EXPECT_EQ(codes.size(), 39u);
}

class LanguageLoaderTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        core = Make("GameManager")->AddComponent<GameManager>();
    }
    // Takes the records themselves, without the "data" wrapper that a table file has around them.
    void Read(const char* data) { loader.ChangeGameRecordData(Json::parse(data)); }

    GameManager* core = nullptr;
    LanguageLoader loader;
};

TEST_F(LanguageLoaderTest, AnEnglishOnlyEntryIsTrimmedInEnglishAndEmptyElsewhere) {
    // The raw string leaves \n and \t for the JSON parser to decode, so the loader gets a real
    // line break and tab to trim. The space inside the text stays.
    Read(R"({"Hello": {"en-US": "  Hello there \n\t"}})");
    EXPECT_EQ(loader.GetContentText("Hello", LanguageType::en_US), "Hello there");
    for (LanguageType t : bistro::AllLanguageTypes()) {
        if (t != LanguageType::en_US) {
            EXPECT_EQ(loader.GetContentText("Hello", t), "") << static_cast<int>(t);
        }
    }
    bistro::MultiLanguageData record = loader.GetMultiLanguageData("Hello");
    EXPECT_EQ(record.refId, "Hello");
    // A known id gets an entry for all 39 languages, though the table gave only one a text. The
    // other 38 are empty.
    EXPECT_EQ(record.languageDataDic.size(), 39u);
}

TEST_F(LanguageLoaderTest, OnlyTheTablesOwnCodesAreRead) {
    // Codes match by exact case, so "zh-CN" is ignored and "Zh-CN" is read. Likewise fil_PH takes
    // its text from "tl-PH" and not from "fil-PH".
    Read(R"({"Small": {"zh-CN": "小"}, "Capital": {"Zh-CN": "大"}, "Tagalog": {"tl-PH": "Kumusta", "fil-PH": "x"}})");
    EXPECT_EQ(loader.GetContentText("Small", LanguageType::zh_CN), "");
    EXPECT_EQ(loader.GetContentText("Capital", LanguageType::zh_CN), "大");
    EXPECT_EQ(loader.GetContentText("Tagalog", LanguageType::fil_PH), "Kumusta");
}

TEST_F(LanguageLoaderTest, UnknownIdsAnswerNothing) {
    Read(R"({"Hello": {"en-US": "Hello"}})");
    EXPECT_EQ(loader.GetContentText("Goodbye"), "");
    bistro::MultiLanguageData record = loader.GetMultiLanguageData("Goodbye");
    EXPECT_EQ(record.refId, "");
    // An unknown id gives a record with no languages at all, unlike a known id without texts,
    // which still lists them with empty strings.
    EXPECT_TRUE(record.languageDataDic.empty());
}

TEST_F(LanguageLoaderTest, TheTextFollowsTheCurrentLanguage) {
    Read(R"({"Yes": {"en-US": "Yes", "Zh-CN": "是", "ja-JP": "はい"}})");
    EXPECT_EQ(loader.GetContentText("Yes"), "Yes");
    // The language is looked up at each call, so a change takes effect without reading the table
    // again.
    core->curLanguageType = LanguageType::zh_CN;
    EXPECT_EQ(loader.GetContentText("Yes"), "是");
    core->curLanguageType = LanguageType::ja_JP;
    EXPECT_EQ(loader.GetContentText("Yes"), "はい");
    core->curLanguageType = LanguageType::de_DE;
    // There is no fallback: German has no text here, and the answer is empty rather than the
    // English "Yes".
    EXPECT_EQ(loader.GetContentText("Yes"), "");
}

TEST_F(LanguageLoaderTest, NumbersAreReadAsTheirTextAndANullTextFailsNamingRecordAndCode) {
    Read(R"({"Count": {"en-US": 12}})");
    EXPECT_EQ(loader.GetContentText("Count", LanguageType::en_US), "12");
    try {
        // The English text of "Broken" is fine, so the error must name the one code that is null
        // and not just the record.
        Read(R"({"Fine": {"en-US": "Fine"}, "Broken": {"en-US": "Broken", "Zh-CN": null}})");
        FAIL() << "a null text must fail the read";
    } catch (const bistro::TableLoadError& e) {
        EXPECT_EQ(e.record(), "Broken");
        EXPECT_EQ(e.field(), "Zh-CN");
    }
}

// The shipped language table: every text in English and Simplified Chinese.
class ShippedLanguageTableTest : public bistro_test::HeadlessFixture {};

TEST_F(ShippedLanguageTableTest, EveryTextHasEnglishAndSimplifiedChinese) {
    // Works on the raw text because the loader would hide the faults looked for here: it answers a
    // missing code with an empty text and skips codes it does not know.
    const std::string text = engine::Resources::Current().LoadText("json/common/language");
    ASSERT_FALSE(text.empty());
    Json root = Json::parse(text);
    ASSERT_TRUE(root.contains("data"));
    ASSERT_TRUE(root["data"].is_object());
    EXPECT_FALSE(root["data"].empty());
    std::set<std::string> known;
    for (LanguageType t : bistro::AllLanguageTypes()) known.insert(bistro::LanguageCultureCode(t));
    for (const auto& item : root["data"].items()) {
        const Json& entry = item.value();
        ASSERT_TRUE(entry.is_object()) << item.key();
        for (const char* code : {"en-US", "Zh-CN"}) {
            // Stops the test before entry[code] is read for a key that is not there.
            ASSERT_TRUE(entry.contains(code)) << item.key() << " has no " << code;
            EXPECT_TRUE(entry[code].is_string()) << item.key();
            EXPECT_FALSE(entry[code].get<std::string>().empty()) << item.key() << " " << code;
        }
        // Catches misspelt codes. A "zh-CN" entry, for one, would load without an error and leave
        // its text unseen.
        for (const auto& language : entry.items())
            EXPECT_TRUE(known.count(language.key())) << item.key() << " has an unknown code " << language.key();
    }
}

TEST_F(ShippedLanguageTableTest, TheMessageBoxAndFrameworkTextsAreThere) {
    // The call without arguments registers the game's own loaders and must come before the
    // loading, which runs over what is registered.
    bistro::GameDataManager::GetInstance().RegisterLoader();
    ASSERT_FALSE(bistro::GameDataManager::GetInstance().LoaderGameData().has_value());
    auto language = bistro::GameDataManager::GetInstance().GetLoader<LanguageLoader>("language");
    ASSERT_NE(language, nullptr);
    for (const char* id : {"Attention_Word_Title", "Attention_Word_Yes", "Attention_Word_No", "Network_No_Connet",
                           "GameData_Load_Failed"})
        EXPECT_NE(language->GetContentText(id, LanguageType::en_US), "") << id;
    // These texts take a value at "{0}", so a translation that lost the placeholder would drop
    // that value when shown.
    for (const char* id : {"ADTip_1", "RecoveryMenuTip_3", "GameData_Load_Failed"})
        for (LanguageType t : {LanguageType::en_US, LanguageType::zh_CN})
            EXPECT_NE(language->GetContentText(id, t).find("{0}"), std::string::npos) << id;
}

}  // namespace
