// The hub's settings and gold shop played from the bistro program's first scene by the scripted
// player, through taps only, across launches on one data folder: the music turned off stays off at
// the next launch; Simplified Chinese chosen from the list closes the game and the next launch shows
// Chinese texts and word pictures on the title, in the hub and in a level; a gold pack bought
// through the desktop store is in the purse, on the label and in the saved data, also at the next
// launch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "content/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/store/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/comon_audio.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/misc/setting_menu_view.h"
#include "player/game_player.h"
#include "player/hub_menus.h"
#include "player/hub_screens.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::LanguageType;

class HubMenusE2E : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Launch();
    }
    void TearDown() override {
        menus_.reset();
        player_.reset();
        HeadlessFixture::TearDown();
    }

    // The bistro program's start: the content, the first scene, the player at the input layer.
    void Launch() {
        RegisterContent();
        app().scenes().LoadScene(0);
        player_ = std::make_unique<bistro_player::GamePlayer>(app());
        player_->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << "the player: " << what; };
        menus_ = std::make_unique<bistro_player::HubMenus>(*player_);
    }
    // The game closed (the store committed as at any quit) and started again on the same folder.
    void NextLaunch() {
        menus_.reset();
        player_.reset();
        Relaunch();
        Launch();
    }

    bistro_player::GamePlayer& Player() { return *player_; }
    bistro_player::HubMenus& Menus() { return *menus_; }
    bistro::GameManager& Core() { return *bistro::GameManager::instance; }

    // The gold as a launch reads it from the store file.
    int SavedGold() {
        EXPECT_TRUE(app().prefs().Flush());
        engine::PrefStore file(dataDir() + "/prefs.sqlite");
        bistro::Json json =
            bistro::Json::parse(file.GetString(bistro::PlayerPrefsKeys::Player_Prefs_Key_Money), nullptr, false);
        return json.is_object() && json.contains("gold") ? json["gold"].get<int>() : -1;
    }

    // The labels the screen shows: how many carry Chinese, and the first that still shows the English
    // text of a text id that has a Chinese one.
    struct Labels {
        int chinese = 0;
        std::string stranger;
    };
    static bool HasChinese(const std::string& text) {
        // The CJK ideographs and punctuation lie in UTF-8 sequences led by 0xE3 to 0xE9.
        for (unsigned char c : text)
            if (c >= 0xE3 && c <= 0xE9) return true;
        return false;
    }
    Labels LabelsOfTheScreen() {
        Labels out;
        auto texts = bistro::GameDataManager::GetInstance().GetLoader<bistro::LanguageLoader>(bistro::LanguageLoader::File_Name);
        for (engine::Text* text : app().FindAll<engine::Text>()) {
            if (!text->sceneObject()->activeInHierarchy() || text->text.empty()) continue;
            if (HasChinese(text->text)) ++out.chinese;
            else if (out.stranger.empty() && EnglishTexts().count(text->text))
                out.stranger = text->sceneObject()->name() + " shows \"" + text->text + "\"";
        }
        return out;
    }
    // The English texts of every text id that has a Chinese text.
    static const std::set<std::string>& EnglishTexts() {
        static std::set<std::string> english = [] {
            std::set<std::string> out;
            bistro::Json table = bistro::Json::parse(ReadResource("json/common/language.json"), nullptr, false);
            for (const auto& [id, entry] : table["data"].items())
                if (entry.contains("en-US") && entry.contains("Zh-CN") && entry["en-US"].is_string() &&
                    entry["en-US"].get<std::string>().size() > 3)
                    out.insert(entry["en-US"].get<std::string>());
            return out;
        }();
        return english;
    }
    static std::string ReadResource(const std::string& path) {
        const char* root = std::getenv("BISTRO_RESOURCE_DIR");
        std::ifstream in(std::string(root ? root : "resources") + "/" + path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void ExpectChineseLabels(const char* where) {
        Labels labels = LabelsOfTheScreen();
        EXPECT_GE(labels.chinese, 2) << where << " shows no Chinese text";
        EXPECT_EQ(labels.stranger, "") << where;
    }
    // The word picture on an image comes from the Chinese font pack.
    static void ExpectChineseWord(engine::SceneObject* obj, const char* what) {
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        ASSERT_TRUE(image && image->sprite) << what;
        EXPECT_EQ(image->sprite->pack, "UI/FontPack/2") << what;
    }

private:
    std::unique_ptr<bistro_player::GamePlayer> player_;
    std::unique_ptr<bistro_player::HubMenus> menus_;
};

TEST_F(HubMenusE2E, MusicTurnedOffStaysOffAtTheNextLaunch) {
    ASSERT_TRUE(Player().StartFromTitle());
    ASSERT_TRUE(Menus().ToggleMusic());
    EXPECT_FALSE(Core().IsOpenMusic);
    EXPECT_TRUE(bistro::ComonAudio::instance->audioSource->mute);
    ASSERT_TRUE(Menus().CloseSettings());

    NextLaunch();
    EXPECT_FALSE(Core().IsOpenMusic) << "read back at the start";
    Player().StepUntil([] { return false; }, 1);
    EXPECT_TRUE(bistro::ComonAudio::instance->audioSource->mute) << "the title's music is silent";
    ASSERT_TRUE(Player().StartFromTitle());
    ASSERT_TRUE(Menus().OpenSettings());
    auto* word = bistro_player::hub::Settings()->Background->Find("MusicBtn/TextImg_2")->GetComponent<engine::Image>();
    EXPECT_EQ(word->sprite->name, "SettingMenu_Word_Off") << "the switch says off";
    EXPECT_TRUE(Core().IsOpenSFX) << "the sound switch was left alone";
    // And on again, at once.
    ASSERT_TRUE(Menus().ToggleMusic());
    EXPECT_FALSE(bistro::ComonAudio::instance->audioSource->mute);
}

TEST_F(HubMenusE2E, SimplifiedChineseChosenInTheSettingsIsTheLanguageOfTheNextLaunch) {
    ASSERT_TRUE(Player().StartFromTitle());
    ASSERT_TRUE(Menus().ViewCredits());
    ASSERT_TRUE(Menus().ChooseLanguage(static_cast<int>(LanguageType::zh_CN)));
    ASSERT_TRUE(app().quitRequested()) << "the box closed the game";

    NextLaunch();
    EXPECT_EQ(Core().GetLanguageType(), LanguageType::zh_CN);
    // The title.
    ASSERT_TRUE(Player().StepUntil([&] { return Player().Current() == bistro_player::Screen::Title; }, 10));
    Player().StepUntil([] { return false; }, 3);
    ExpectChineseLabels("the title");
    // The hub: its texts and its buttons' word pictures.
    ASSERT_TRUE(Player().StartFromTitle());
    ExpectChineseLabels("the hub");
    ExpectChineseWord(bistro_player::hub::Nav()->BottomButton(bistro::GamePassManager::Button_Start)->Find("Txt"),
                      "the Play button's caption");
    ASSERT_TRUE(Menus().OpenSettings());
    ExpectChineseWord(bistro_player::hub::Settings()->FindChildInDict("TitleText"), "the settings' title");
    EXPECT_TRUE(bistro_player::hub::Settings()->FindChildInDict("Chinese")->activeInHierarchy());
    ASSERT_TRUE(Menus().CloseSettings());
    // A level.
    ASSERT_TRUE(Player().OpenMap());
    ASSERT_TRUE(Player().StartDay(1));
    Player().StepUntil([] { return false; }, 3);
    ExpectChineseLabels("the first day");
}

TEST_F(HubMenusE2E, AGoldPackBoughtThroughTheStoreIsInThePurseTheLabelAndTheSave) {
    ASSERT_TRUE(Player().StartFromTitle());
    const int before = Core().GetPlayerMoneyData()->GetGoldCount();
    ASSERT_TRUE(Menus().BuyGoldPack(2));
    const int after = Core().GetPlayerMoneyData()->GetGoldCount();
    EXPECT_GE(after, before + 12000);
    EXPECT_EQ(SavedGold(), after);
    ASSERT_TRUE(Player().ConfirmNotices());
    const int purse = Core().GetPlayerMoneyData()->GetGoldCount();
    EXPECT_EQ(bistro_player::hub::Nav()->goldCountLable->text, std::to_string(purse));
    ASSERT_TRUE(Menus().CloseGoldShop());

    NextLaunch();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), purse) << "the purchase is in the next launch's purse";
    ASSERT_TRUE(Player().StartFromTitle());
    EXPECT_EQ(bistro_player::hub::Nav()->goldCountLable->text, std::to_string(purse));
}

}  // namespace
