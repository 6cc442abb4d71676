// The settings as the player meets them: the gear slides the board in; the music and sound switches
// act at once and are stored; a language is chosen from the list (only those with texts), stored
// before the box that closes the game; the board reports back to the hub so that a screen asked for
// meanwhile opens after it.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/pool/object_pool.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/comon_audio.h"
#include "framework/audio/game_audio_manager.h"
#include "menus/misc/gold_menu_manager.h"
#include "menus/misc/setting_menu_view.h"
#include "misc_fixture.h"
#include "shell/game_manager.h"
#include "shell/save/player_prefs_keys.h"

namespace misc_test {
namespace {

using bistro::GamePassManager;
using bistro::LanguageType;
using bistro::PlayerPrefsKeys;
using bistro::SettingMenuView;

// Drives the settings board inside a running hub and checks three things side by side: what the
// board shows, what the core object holds, and what was written to the stored player data. The
// tests on this fixture enter the hub before they touch the view, and those that tap the board's
// buttons open it first. Taps go through the player helpers; where the exact frame matters, or no
// button can be reached, the view's handler is called directly. The text functions at the end are
// static and are tested without a game.
class Settings : public MiscFixture {
protected:
    SettingMenuView* View() { return bistro_player::hub::Settings(); }
    engine::SceneObject* Board() { return View()->Background.get(); }
    // Gives null when the list is not there, so a caller can use the result as a yes or no. The
    // number is the suffix of the cell's name: 2 looks for LanguageBtn_2 under the view's own grid
    // path.
    engine::SceneObject* LanguageCell(int number) {
        engine::SceneObject* list = View()->FindChildInDict("LanguageView");
        return list ? list->Find(std::string(SettingMenuView::Language_Grid_Path) + "/LanguageBtn_" + std::to_string(number))
                    : nullptr;
    }
    // Counts the click sounds spawned at this moment, not those played so far, so the number falls
    // again when a sound ends. Compare it only with a value taken just before. It is 0 while there
    // is no audio manager or no pool.
    int Clicks() {
        bistro::GameAudioManager* audio = bistro::GameAudioManager::instance.get();
        return audio && audio->spawnPool ? audio->spawnPool->SpawnedCount(bistro::AudioConstant::Button) : 0;
    }
    // Reads the stored value rather than the core's live one; a switch that changed only memory
    // would pass the Core() checks and fail here.
    int Stored(const char* key) { return bistro::CommonUtils::GetPlayerDataInt(key); }
};

TEST_F(Settings, TheGearSlidesTheBoardInWithTheVersionAndTheSwitchesAsTheyStand) {
    EnterHub();
    ASSERT_TRUE(Menus().OpenSettings());
    EXPECT_EQ(TextAt(View()->FindChildInDict("VersionText"), ""), "V1.2.6");
    // activeInHierarchy also needs the parents to be on, so this holds only if the English part
    // can really be seen, not merely if its own flag is set.
    EXPECT_TRUE(View()->FindChildInDict("English")->activeInHierarchy());
    EXPECT_FALSE(View()->FindChildInDict("Chinese")->activeInHierarchy());
    EXPECT_FALSE(Board()->Find("UploadBtn")->activeSelf());
    EXPECT_FALSE(Board()->Find("LoginOutBtn")->activeSelf()) << "the platform asks for no log-out";
    // English: the on/off word alone, at its English place.
    engine::SceneObject* music = Board()->Find("MusicBtn");
    EXPECT_FALSE(music->Find("TextImg_1")->activeSelf());
    // 40 is the x of the word when it stands alone; with the switch name beside it, as in Chinese,
    // the same node sits at 74.
    EXPECT_EQ(music->Find("TextImg_2")->transform().localPosition().x, 40);
    EXPECT_TRUE(HitActive(Top(GamePassManager::Setting_Button))) << "shown: the hub is unlocked";
}

TEST_F(Settings, TheMusicSwitchMutesTheMenuMusicAtOnceAndIsStored) {
    EnterHub();
    bistro::ComonAudio* music = bistro::ComonAudio::instance.get();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->audioSource);
    // The helper flips the switch, it does not set it, so the music has to be on at the start for
    // the expectations below to have the right sense.
    ASSERT_TRUE(Core().IsOpenMusic);
    ASSERT_TRUE(Menus().ToggleMusic());
    EXPECT_FALSE(Core().IsOpenMusic);
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Music), 0);
    EXPECT_TRUE(music->audioSource->mute) << "the playing music follows the switch";
    ASSERT_TRUE(Menus().ToggleMusic());
    EXPECT_TRUE(Core().IsOpenMusic);
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Music), 1);
    EXPECT_FALSE(music->audioSource->mute);
}

TEST_F(Settings, TurningSoundOffPlaysNoClickAndTurningItOnPlaysOne) {
    EnterHub();
    ASSERT_TRUE(Menus().ToggleSound());
    EXPECT_FALSE(Core().IsOpenSFX);
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_SFX), 0);
    // The click is counted while it plays: in the frame of the press.
    StepSeconds(1);
    // Taken after a full second, so that sounds from earlier presses have ended and cannot drop
    // out of the count between the two readings.
    int before = Clicks();
    // A direct call runs no frame between the press and the count, so the new click is still among
    // the spawned sounds when it is read.
    View()->OnSFXBtnClicked();
    EXPECT_TRUE(Core().IsOpenSFX);
    EXPECT_EQ(Clicks(), before + 1) << "the click of the switch just turned on";
    StepSeconds(1);
    // A fresh baseline is needed: the click counted above has ended by now, and the old number
    // plus one would no longer fit.
    before = Clicks();
    View()->OnSFXBtnClicked();
    EXPECT_FALSE(Core().IsOpenSFX);
    EXPECT_EQ(Clicks(), before) << "no click with the sound just turned off";
}

TEST_F(Settings, OnlyLanguagesWithTextsCanBeChosenAndTheCurrentOneIsMarked) {
    EnterHub();
    ASSERT_TRUE(Menus().OpenSettings());
    TapButtonOn(Board(), "LanguageBtn");
    // What one cell should look like: marked is its Image_2, choosable is whether a tap can reach
    // its Button. The current language is marked and cannot be chosen; one without texts is
    // neither marked nor choosable.
    struct Row {
        int number;
        bool marked;
        bool choosable;
    };
    for (const Row& row : {Row{1, true, false}, Row{2, false, true}, Row{3, false, false}, Row{4, false, false},
                           Row{27, false, false}, Row{39, false, false}}) {
        engine::SceneObject* cell = LanguageCell(row.number);
        ASSERT_NE(cell, nullptr) << row.number;
        EXPECT_EQ(cell->Find("Image_2")->activeSelf(), row.marked) << row.number;
        EXPECT_EQ(bistro_player::Reachable(app(), cell, "Button") != nullptr, row.choosable) << row.number;
    }
    int listed = 0;
    // Numbers run from 1 up to and including the count, and each cell found adds 1, so one gap in
    // the numbering makes the sum fall short.
    for (int n = 1; n <= bistro::kLanguageTypeCount; ++n) listed += LanguageCell(n) ? 1 : 0;
    EXPECT_EQ(listed, bistro::kLanguageTypeCount) << "every language of the tables is listed";
}

TEST_F(Settings, ChoosingTheMarkedLanguageDoesNothing) {
    EnterHub();
    ASSERT_TRUE(Menus().OpenSettings());
    TapButtonOn(Board(), "LanguageBtn");
    const int clicks = Clicks();
    // Called directly because the marked cell has no button that a tap could reach; this checks
    // that the handler itself also ignores the current language.
    View()->OnChooseLanguage(LanguageCell(1));
    // Two frames give a box the time to appear, so the empty text below means that none came and
    // not that it was read too early.
    Step(2);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(Clicks(), clicks) << "no sound either";
    EXPECT_EQ(Core().GetLanguageType(), LanguageType::en_US);
}

TEST_F(Settings, ChoosingAnotherLanguageStoresItFirstAndTheBoxSaysTheGameClosesThenCloses) {
    EnterHub();
    ASSERT_TRUE(Menus().OpenSettings());
    TapButtonOn(Board(), "LanguageBtn");
    engine::SceneObject* chinese = LanguageCell(2);
    Tap(At(chinese->Find("Button")));
    Step(2);
    EXPECT_EQ(Core().GetLanguageType(), LanguageType::zh_CN);
    // The stored number is the same as the cell's: LanguageBtn_2 gives 2.
    EXPECT_EQ(Stored(PlayerPrefsKeys::Player_Prefs_Key_Language), 2) << "stored before the box";
    EXPECT_TRUE(chinese->Find("Image_2")->activeSelf());
    EXPECT_FALSE(LanguageCell(1)->Find("Image_2")->activeSelf());
    // The old language goes first and the new one second; the two searches below check that the
    // one text carries both languages.
    EXPECT_EQ(BoxText(), SettingMenuView::SwitchTip(LanguageType::en_US, LanguageType::zh_CN));
    EXPECT_NE(BoxText().find("start it again"), std::string::npos) << BoxText();
    EXPECT_NE(BoxText().find("重新启动"), std::string::npos) << BoxText();
    // Choosing must not quit by itself. The order is store, show the box, and request the quit
    // only when its button is pressed.
    EXPECT_FALSE(app().quitRequested());
    ASSERT_TRUE(Menus().ConfirmBox());
    EXPECT_TRUE(app().quitRequested()) << "the box's button closes the game";
}

TEST_F(Settings, TheCreditsOpenAndCloseBackAtTheirTop) {
    EnterHub();
    ASSERT_TRUE(Menus().ViewCredits());
    engine::SceneObject* list = View()->FindChildInDict("ThankView")->Find(SettingMenuView::Credits_List_Path);
    // The list has to rest at y 375 again once the credits have been viewed, so that the next
    // opening starts from the first line.
    EXPECT_EQ(list->transform().localPosition().y, 375);
    EXPECT_FALSE(TextAt(list, "Text").empty());
}

TEST_F(Settings, TheFitScreenSwitchSlidesTheBarsToTheNotchPlacesWhileTheBoardStays) {
    EnterHub();
    ASSERT_TRUE(Menus().OpenSettings());
    // The button flips the setting, so it must be off here for one tap to turn it on.
    ASSERT_FALSE(Core().isIphoneX);
    TapButtonOn(Board(), "FitScreenBtn");
    EXPECT_TRUE(Core().isIphoneX);
    // The bars slide to their places; compared before the slide ends, their y would lie somewhere
    // between the two positions.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Nav()->topbar->transform().localPosition().y, GamePassManager::Top_In_Y_Notch);
    EXPECT_FLOAT_EQ(Nav()->buttons->transform().localPosition().y, GamePassManager::Bottom_In_Y_Notch);
    EXPECT_TRUE(bistro_player::hub::SettingsOpen());
    EXPECT_TRUE(Board()->Find("FitScreenBtn/Tick")->activeSelf());
}

TEST_F(Settings, WithTheBoardOpenTheGoldButtonClosesItAndTheShopOpensAfterIt) {
    EnterHub();
    ASSERT_TRUE(Menus().OpenSettings());
    TapTop(GamePassManager::Gold_Button);
    Step(2);
    EXPECT_FALSE(bistro_player::hub::GoldShop()->IsOpen()) << "the shop waits for the board to leave";
    // Waits for the shop itself instead of a fixed time, with a limit of 3 so that a shop that
    // never opens fails the test and does not hang it.
    ASSERT_TRUE(Player().StepUntil([] { return bistro_player::hub::GoldShopOpen(); }, 3));
    EXPECT_FALSE(View()->IsOpen());
    // The hub keeps one flag per menu, and both must have changed over: the shop's set and the
    // board's cleared.
    EXPECT_TRUE(Nav()->isGoldMenuShowed);
    EXPECT_FALSE(Nav()->isSettingMenuShowed);
}

TEST_F(Settings, InChineseTheSwitchNamesShowBesideTheirWords) {
    // Set before the hub is entered, so that the board is built with Chinese already chosen.
    Core().SetLanguageType(LanguageType::zh_CN);
    EnterHub();
    ASSERT_TRUE(Menus().OpenSettings());
    EXPECT_TRUE(View()->FindChildInDict("Chinese")->activeInHierarchy());
    for (const char* name : {"MusicBtn", "SFXBtn"}) {
        engine::SceneObject* button = Board()->Find(name);
        EXPECT_TRUE(button->Find("TextImg_1")->activeSelf()) << name;
        EXPECT_EQ(button->Find("TextImg_2")->transform().localPosition().x, 74) << name;
    }
}

TEST(SettingsText, TheVersionAndTheDeviceLine) {
    // Underscores become dots and a V goes in front; the number of parts is free, as 2_0 shows.
    EXPECT_EQ(SettingMenuView::VersionText("1_2_6"), "V1.2.6");
    EXPECT_EQ(SettingMenuView::VersionText("2_0"), "V2.0");
    const std::string line = SettingMenuView::DeviceLine("Desk", {1080, 1920}, "Desktop", "user42");
    // rfind with position 0 can match only at the very start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(line.rfind("设备信息:Desk,1080 X 1920,Desktop,", 0), 0u) << line;
    // Holds for both kinds of build: the id must be found when isRelease is false and must be
    // absent when it is true.
    EXPECT_EQ(line.find("user42") != std::string::npos, !bistro::GameManager::isRelease)
        << "a release build shows no account id: " << line;
}

}  // namespace
}  // namespace misc_test
