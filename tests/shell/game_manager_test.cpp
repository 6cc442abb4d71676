// The application core: one core per process, the start-up from the title scene (tables, language,
// the platform's init answer, the player data created on a first run and read and migrated on a
// later one), the full save, damaged saves and tables, the settings switches and scene changes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "platform/sdk_manager/sdk_hooks.h"
#include "shell/config/chef_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/config/suite_loader.h"
#include "shell/game_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/cloud/i_cloud.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/save/player_suite_data.h"
#include "shell/save/player_tutorial_data.h"
#include "shell/save/version_manager.h"
#include "shell/startup_fixture.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameManager;
using bistro::LanguageType;
using bistro::PlayerPrefsKeys;
using shell_test::StartupFixture;

// ---- A core added bare holds the settings and is the one core ----

using GameManagerTest = bistro_test::HeadlessFixture;

// The second core is made on its own object and removes that whole object. The removal takes
// effect at the end of a frame, so until Step both objects exist and `instance` must already point
// to the first. After Step the Ref reads as empty because its object is gone, and the language set
// on the first core is untouched.
TEST_F(GameManagerTest, SwitchesStartOnAndTheFirstCoreIsTheOne) {
    auto* core = Make("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), core);
    EXPECT_TRUE(core->IsOpenMusic);
    EXPECT_TRUE(core->IsOpenSFX);
    EXPECT_FALSE(core->IsOpenGlodAds);
    core->curLanguageType = LanguageType::zh_CN;
    EXPECT_EQ(GameManager::CurrentLanguage(), LanguageType::zh_CN);
    EXPECT_TRUE(core->IsLanguageType(LanguageType::zh_CN));

    engine::Ref<engine::SceneObject> second = Make("GameManager");
    second->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), core);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance.get(), core);
    EXPECT_EQ(GameManager::CurrentLanguage(), LanguageType::zh_CN);
    EXPECT_EQ(engine::FindAll<GameManager>().size(), 1u);
}

TEST_F(GameManagerTest, ASecondCoreMadeDuringAFrameGoesAtItsEnd) {
    auto* core = Make("GameManager")->AddComponent<GameManager>();
    engine::Ref<engine::SceneObject> second;
    // The hook makes the second core in the middle of the Update phase, so its removal is asked
    // for while a frame is running. The check on `second` keeps it to one extra core while that
    // object lives.
    int hook = app().AddPhaseHook(engine::FramePhase::Update, [&] {
        if (second) return;
        second = Make("GameManager");
        second->AddComponent<GameManager>();
    });
    Step();
    // The hook captures local variables by reference and must not outlive them. It would also make
    // another core in a later frame, because `second` is empty again once its object is destroyed.
    app().RemovePhaseHook(hook);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance.get(), core);
}

// CurrentLanguage is static and must answer with no core in the scene. It then falls back to en_US
// instead of reading through an empty `instance`.
TEST_F(GameManagerTest, WithoutACoreTheLanguageIsEnglish) {
    EXPECT_FALSE(GameManager::instance);
    EXPECT_EQ(GameManager::CurrentLanguage(), LanguageType::en_US);
}

// A bare core starts with no player data, so even a valid kind gives null. ClearCounterData is
// what fills the map, with nine kinds numbered 1 to 9. The numbers on either side, 0 and 10, must
// give null and must not add an entry or throw.
TEST_F(GameManagerTest, AKindThatIsNotInTheMapIsNone) {
    auto* core = Make("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(core->GetPlayerData(PlayerPrefsKeys::Player_Money_Data_Kind), nullptr);
    core->ClearCounterData();
    EXPECT_EQ(core->GetAllPlayerDataDict().size(), 9u);
    EXPECT_NE(core->GetPlayerMoneyData(), nullptr);
    EXPECT_NE(core->GetPlayerFurnitureData(), nullptr);
    EXPECT_EQ(core->GetPlayerData(10), nullptr);
    EXPECT_EQ(core->GetPlayerData(0), nullptr);
}

// ---- The start-up ----

class CoreStartTest : public StartupFixture {};

TEST_F(CoreStartTest, AFirstRunCreatesEveryKindsDefaultsTheNewestVersionAndAFullSave) {
    StartGame();
    GameManager& core = Core();
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    EXPECT_FALSE(core.IsFirstEnterGame());
    ASSERT_EQ(core.GetAllPlayerDataDict().size(), 9u);

    // What is stored is exactly every kind's first-run contents: a fresh kind given its defaults
    // writes the same texts.
    const std::map<std::string, std::string> stored = StoredKinds();
    // StoredKinds gives the text "<absent>" for a key that was not stored, so a missing write
    // shows up here by its key instead of passing as an empty text.
    for (const auto& [key, text] : stored) {
        // The user kind is stored once the game's server has answered its registration.
        if (key == PlayerPrefsKeys::Player_Prefs_Key_User) continue;
        EXPECT_NE(text, "<absent>") << key << " was not written on the first run";
    }
    // ClearCounterData swaps the loaded kinds for fresh ones. Giving those their defaults and
    // writing them must reproduce the snapshot taken above, which shows that the start-up stored
    // the defaults and nothing more.
    core.ClearCounterData();
    for (auto& [kind, data] : core.allPlayerDataDict) {
        data->FirstInitData();
        data->ToWrite();
    }
    EXPECT_EQ(StoredKinds(), stored);
    // The kinds in the map were just filled by hand, so the core loads its data again from the
    // store before the checks below ask it for values a player would see.
    core.InitPlayerData();

    // A few defaults a player sees: no gold, the first chef at work, the first level open.
    EXPECT_EQ(core.GetPlayerMoneyData()->GetGoldCount(), 0);
    EXPECT_TRUE(core.GetPlayerChefData()->IsUnlockChef("chef_1"));
    EXPECT_TRUE(core.GetPlayerPassData()->IsOpenPassLevel("pass_1_1"));
}

TEST_F(CoreStartTest, AFirstRunStoresTheDevicesLanguageAndLeavesTheSwitchesOnAndDoubleGoldOff) {
    StartGame();
    GameManager& core = Core();
    ASSERT_TRUE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Language));
    // The expected value is taken from the core and not fixed to one language, so the check holds
    // whatever language the machine running the test reports.
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Prefs_Key_Language), static_cast<int>(core.curLanguageType));
    EXPECT_TRUE(core.IsOpenMusic);
    EXPECT_TRUE(core.IsOpenSFX);
    EXPECT_FALSE(core.IsOpenGlodAds);
    // The switches have their default values although nothing is stored for music: a default is
    // not written until the player changes it. This is different from the language, which the
    // first run does store.
    EXPECT_FALSE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Music));
    // The headless screen is 1080 x 1920: no notch, and that is stored under the raw key.
    EXPECT_FALSE(core.isIphoneX);
    EXPECT_EQ(core.notchSizeY, 0);
    // The fallback of -1 tells a stored 0 from a key that is not there. Without it an absent key
    // could pass as "no notch".
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Is_IphoneX, -1), 0);
}

// The order matters here: no Step comes between StartGame and the checks. If the backend answered
// a frame later, isInit would still be false and the player data would not be there yet.
TEST_F(CoreStartTest, TheInstalledBackendAnswersInitAtOnceOnChannelNineWithoutALogin) {
    StartGame();
    // No frame has run: the answer came inside the start-up.
    bistro::ZappzSDKManager& facade = Facade();
    EXPECT_TRUE(facade.isInit);
    EXPECT_EQ(facade.curSDKChannel, bistro::SDKChannel::Office_Taptap);
    EXPECT_FALSE(facade.isNeedLogin);
    EXPECT_TRUE(facade.CheckCanEnterGame());
    EXPECT_NE(Core().GetPlayerMoneyData(), nullptr);
}

// The round trip is checked in two steps. Comparing after the second start shows that loading does
// not rewrite the store with other texts, and comparing after another full save shows that no
// field is lost between reading and writing.
TEST_F(CoreStartTest, ASecondStartReadsTheSameDataBack) {
    StartGame();
    Core().GetPlayerMoneyData()->AddGoldCount(1234, "test");
    Core().GetPlayerPassData()->AddPassLevelRefId("pass_1_2");
    Core().SaveAllPlayerData();
    const std::map<std::string, std::string> before = StoredKinds();

    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 1234);
    EXPECT_TRUE(Core().GetPlayerPassData()->IsOpenPassLevel("pass_1_2"));
    // Reading changed nothing stored, and what was read is what was stored: writing it all again
    // gives the same texts.
    EXPECT_EQ(StoredKinds(), before);
    Core().SaveAllPlayerData();
    EXPECT_EQ(StoredKinds(), before);
}

TEST_F(CoreStartTest, AnOlderSaveIsMigratedToTheNewestVersion) {
    StartGame();
    Core().GetPlayerMoneyData()->AddGoldCount(100, "test");
    Core().SaveAllPlayerData();
    // The version is set back by hand after the full save, so the data has today's shape but is
    // treated as an old player's at the next start.
    Store().SetString(PlayerPrefsKeys::Player_Prefs_Key_Version, "1_1_16");
    RelaunchGame();
    StartGame();
    // The step to 1_1_17 pays the old players' compensation, once.
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 100 + bistro::VersionManager::Old_Player_Compensation_Gold);
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    // The start above moved the stored version to 1_2_6, so this start finds nothing to migrate.
    // If the version were not written back, the compensation would be paid twice and the gold
    // would be 100 plus two payments.
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 100 + bistro::VersionManager::Old_Player_Compensation_Gold);
}

// Deleting one key and lowering the version imitates a save made before that kind existed. The
// start must fill only the gap, and the text must equal the one the first run wrote, which is kept
// in `furniture` before the key is deleted.
TEST_F(CoreStartTest, AKindNewInThisVersionGetsItsDefaultsAfterAnUpdate) {
    StartGame();
    const std::string furniture = Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Furniture);
    Store().DeleteKey(PlayerPrefsKeys::Player_Prefs_Key_Furniture);
    Store().SetString(PlayerPrefsKeys::Player_Prefs_Key_Version, "1_2_5");
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Furniture), furniture);
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
}

TEST_F(CoreStartTest, AStoredLanguageThatIsNoLanguageGivesWayToTheDevicesOne) {
    StartGame();
    const int device = Store().GetInt(PlayerPrefsKeys::Player_Prefs_Key_Language);
    // No language has the number 77. Casting it to the enum unchecked would leave the core with a
    // language that has no texts, so the start-up has to choose the device's language and also
    // write it over the stored number.
    Store().SetInt(PlayerPrefsKeys::Player_Prefs_Key_Language, 77);
    RelaunchGame();
    StartGame();
    EXPECT_EQ(static_cast<int>(Core().curLanguageType), device);
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Prefs_Key_Language), device);
}

TEST_F(CoreStartTest, TheStoredLanguageHoldsAtTheNextStart) {
    StartGame();
    Core().SetLanguageType(LanguageType::zh_CN);
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().curLanguageType, LanguageType::zh_CN);
}

// Whether any skin of the skeleton is labelled so.
bool SkinLabelled(const engine::SkeletonDataPtr& data, const std::string& label) {
    // A skeleton that could not be loaded gives a null pointer. It counts as not labelled, so the
    // test fails on its expectation and does not crash.
    if (!data) return false;
    for (const engine::SkeletonSkin& skin : data->skins)
        if (skin.sprite && skin.sprite->label == label) return true;
    return false;
}

// The placeholder pictures speak the game's language: the kitchen's stove, the police car's sign.
TEST_F(CoreStartTest, ThePicturesLabelsFollowTheStoredLanguage) {
    StartGame();
    EXPECT_EQ(engine::Resources::Current().FindSprite("Level/Scene_1", "Stove")->label, "Stove");
    // The new language is only stored at this point. The labels are checked after a relaunch
    // because they are put in place during the start-up.
    Core().SetLanguageType(LanguageType::zh_CN);
    RelaunchGame();
    StartGame();
    // The resources are fetched again after the relaunch, since the ones used above belonged to
    // the earlier launch.
    engine::Resources& resources = engine::Resources::Current();
    EXPECT_EQ(resources.FindSprite("Level/Scene_1", "Stove")->label, "灶台");
    EXPECT_EQ(resources.FindSprite("UI/Operation/ItemMenu/ItemPack", "foodMenu_6")->label, "香酥炸鸡");
    EXPECT_EQ(resources.FindSprite("UI/Title", "MakerLogo")->label, "ZAPPZ");  // a name stays
    const engine::SkeletonDataPtr police = resources.LoadSkeletonData("Level/BigEvent/PoliceCar");
    EXPECT_TRUE(SkinLabelled(police, "警察"));
    // The translated word must replace the drawn one. Finding both would mean that only some of
    // the skins were relabelled.
    EXPECT_FALSE(SkinLabelled(police, "POLICE"));
}

// A words file that cannot be read is told and the labels stay as drawn.
class BrokenLabelsTest : public StartupFixture {
protected:
    // The test folder becomes the main resource folder and the real one moves to the front of the
    // extra folders. The two label files are therefore found first, while everything the test
    // folder lacks still comes from the real resources.
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = StartupFixture::MakeConfig();
        broken_ = std::make_unique<bistro_test::TempDir>();
        std::filesystem::create_directories(broken_->path() + "/labels");
        // The first file mixes a bad entry with a good one: the word for "Stove" is a number, the
        // word for "Corner Cafe" is a text. The second file has a list where an object of words is
        // expected. Each stream is a temporary, so the file is written out and closed at the end
        // of its statement.
        std::ofstream(broken_->path() + "/labels/1.json") << R"({"words": {"Stove": 7, "Corner Cafe": "The Corner"}})";
        std::ofstream(broken_->path() + "/labels/2.json") << R"({"words": ["Stove"]})";
        cfg.extraResourceDirs.insert(cfg.extraResourceDirs.begin(), cfg.resourceDir);
        cfg.resourceDir = broken_->path();
        return cfg;
    }
    // The folder must live as long as the launch that reads from it, so it is held by the fixture
    // and not by MakeConfig, whose locals end when it returns.
    std::unique_ptr<bistro_test::TempDir> broken_;
};

// A fault in one word must cost only that word. In 1.json "Stove" keeps its drawn label while the
// awning, drawn as "Corner Cafe", still becomes "The Corner". In 2.json nothing can be used, so
// the Chinese start shows the drawn label. Both cases must leave a line in the log.
TEST_F(BrokenLabelsTest, ABadWordKeepsItsLabelAndAFileWithoutWordsKeepsThemAll) {
    StartGame();
    ASSERT_EQ(Core().curLanguageType, LanguageType::en_US);
    engine::Resources& resources = engine::Resources::Current();
    EXPECT_EQ(resources.FindSprite("Level/Scene_1", "Stove")->label, "Stove");
    EXPECT_TRUE(engine::Log::Contains("the word for \"Stove\" is not a text"));
    EXPECT_EQ(resources.FindSprite("Level/Scene_1", "Awning")->label, "The Corner");

    Core().SetLanguageType(LanguageType::zh_CN);
    RelaunchGame();
    StartGame();
    EXPECT_EQ(engine::Resources::Current().FindSprite("Level/Scene_1", "Stove")->label, "Stove");
    EXPECT_TRUE(engine::Log::Contains("resources/labels/2.json holds no \"words\" object"));
}

// A kind that records its writes; SaveAllPlayerData must reach all nine, in kind order.
class SpyKind : public bistro::PlayerData {
public:
    SpyKind(int kind, std::vector<int>& log) : kind_(kind), log_(log) {}
    std::string GetPlayerDataKey() const override { return "Spy_" + std::to_string(kind_); }
    void FirstInitData() override {}
    // The write goes to the shared log and to the store under the spy's own key. The test can then
    // check the order of the calls and that each text arrived.
    void ToWrite() override {
        log_.push_back(kind_);
        bistro::CommonUtils::SavePlayerData(GetPlayerDataKey(), "written");
    }
    void ToRead() override {}

private:
    int kind_;
    // The log belongs to the test and is shared by the nine spies, so it must be alive whenever
    // one of them writes.
    std::vector<int>& log_;
};

TEST_F(CoreStartTest, SaveAllPlayerDataWritesAllNineKindsInOrderAndFlushes) {
    StartGame();
    std::vector<int> written;
    // The spies replace the loaded kinds and are put in from 9 down to 1, so the expected order 1
    // to 9 cannot come from the order of insertion. The counter is unsigned, and the loop ends
    // because 0 fails the test `kind >= 1`.
    for (uint8_t kind = 9; kind >= 1; --kind) Core().allPlayerDataDict[kind] = std::make_unique<SpyKind>(kind, written);
    ASSERT_EQ(Core().GetAllPlayerDataDict().size(), 9u);
    // A write that belongs to no kind leaves the store with something unflushed. The full save
    // must commit this as well, since it flushes the store as a whole.
    Store().SetInt("unrelated", 1);
    ASSERT_TRUE(Store().hasUnflushedWrites());

    Core().SaveAllPlayerData();
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(Store().GetString("Spy_" + std::to_string(kind)), "written");
    EXPECT_FALSE(Store().hasUnflushedWrites());
}

TEST_F(CoreStartTest, AKindsOwnWriteDoesNotFlushTheFullSaveDoes) {
    StartGame();
    // Flushing first gives a known state, so the unflushed write seen below can only come from
    // adding the gold.
    Store().Flush();
    Core().GetPlayerMoneyData()->AddGoldCount(5, "test");
    EXPECT_TRUE(Store().hasUnflushedWrites());
    Core().SaveAllPlayerData();
    EXPECT_FALSE(Store().hasUnflushedWrites());
}

// One damaged text for one kind: `name` becomes the end of the test's name, `key` is where the
// text is stored, and `text` is what the next start finds there.
struct DamageCase {
    const char* name;
    const char* key;
    const char* text;
};

class DamagedKindTest : public StartupFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedKindTest, IsKeptAsideStartsAfreshAndThePlayerIsToldWhileTheGameGoesOn) {
    const DamageCase& c = GetParam();
    StartGame();
    // The damaged text goes straight into the store, past the kind that owns the key, and is
    // flushed so that the next launch finds it on disk.
    Store().SetString(c.key, c.text);
    Store().Flush();
    RelaunchGame();
    StartGame();

    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShowing());
    ASSERT_TRUE(box->text);
    EXPECT_EQ(box->text->text, bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(
                                   bistro::PlayerData::Damaged_Message_Text_Id)));
    // The check above compares with the result of the same lookup, so it would also pass if the
    // lookup gave back the bare id. This one rules that out.
    EXPECT_NE(box->text->text, bistro::PlayerData::Damaged_Message_Text_Id) << "the message has a text";

    // The damaged text is kept under a backup key, and the kind has started afresh.
    bool kept = false;
    const std::string prefix = std::string(c.key) + bistro::PlayerData::Damaged_Key_Infix;
    const int64_t now = bistro::CommonUtils::GetCurSecondTime();
    // The backup key ends in the second at which the damage was found, which the test cannot know
    // exactly. It tries the seconds around the present: with now at 1000 it looks at 995 to 1001
    // and stops at the first match. A start-up that takes more than five seconds would fall
    // outside this range.
    for (int64_t t = now - 5; t <= now + 1 && !kept; ++t)
        kept = Store().GetString(prefix + std::to_string(t)) == c.text;
    EXPECT_TRUE(kept) << "no backup of " << c.key;
    EXPECT_NE(Store().GetString(c.key), c.text);

    // The game goes on: the message closes and the welcome button opens the hub.
    Step();
    // The message has to be closed before the welcome button is tapped, because the tap is meant
    // for the title scene behind it.
    box->Hide();
    engine::SceneObject* button = WaitForWelcomeButton();
    TapObject(button);
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
}

// The three texts fail in different ways: "gold=12" is not JSON at all, the second breaks off
// inside a key, and the third is valid JSON with a word where a number belongs. The last one gets
// through the parser and fails only when the field is read. The function at the end names each
// test, and those names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedKindTest,
    ::testing::Values(DamageCase{"MoneyNotJson", PlayerPrefsKeys::Player_Prefs_Key_Money, "gold=12"},
                      DamageCase{"PassCutShort", PlayerPrefsKeys::Player_Prefs_Key_Pass, "{\"openPassLevel"},
                      DamageCase{"TutorialWrongType", PlayerPrefsKeys::Player_Prefs_Key_Tutorial,
                                 "{\"tutorialProgress\":\"far\"}"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// ---- Settings ----

TEST_F(CoreStartTest, TheSwitchesAreStoredAndReadAtTheNextStart) {
    // Each call flips its switch. Music and sound start on, so they are stored as 0, while double
    // gold starts off and is stored as 1. A fallback of -1 keeps a key that was never written from
    // passing as 0.
    StartGame();
    Core().SetupMusic();
    Core().SetupSFX();
    Core().SetupOpenGoldAds();
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Prefs_Key_Music, -1), 0);
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Prefs_Key_SFX, -1), 0);
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Prefs_Key_Gold_Ads, -1), 1);
    RelaunchGame();
    StartGame();
    EXPECT_FALSE(Core().IsOpenMusic);
    EXPECT_FALSE(Core().IsOpenSFX);
    EXPECT_TRUE(Core().IsOpenGlodAds);
    Core().SetupMusic();
    EXPECT_TRUE(Core().IsOpenMusic);
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Prefs_Key_Music, -1), 1);
}

TEST_F(CoreStartTest, TheNotchFlagComesFromTheRawKeyAndSwitchingTwiceRestoresIt) {
    // The key has to be set before StartGame, because the flag and the height of the band are
    // worked out during the start-up.
    Store().SetInt(PlayerPrefsKeys::Player_Is_IphoneX, 1);
    StartGame();
    EXPECT_TRUE(Core().isIphoneX);
    EXPECT_EQ(Core().notchSizeY, GameManager::Notch_Size_Y);
    Core().SwichIphoneX();
    EXPECT_FALSE(Core().isIphoneX);
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Is_IphoneX, -1), 0);
    // Switching changes the flag and the stored value but leaves notchSizeY alone until the next
    // start. Code that lays out by the height cannot take it as a sign of the current flag.
    EXPECT_EQ(Core().notchSizeY, GameManager::Notch_Size_Y) << "the band keeps its start-up height";
    Core().SwichIphoneX();
    EXPECT_TRUE(Core().isIphoneX);
    EXPECT_EQ(Store().GetInt(PlayerPrefsKeys::Player_Is_IphoneX, -1), 1);
}

// `asked` is the scene given to LoadScene and `loaded` is the one active a frame later. They
// differ only for the level, which is reached by way of the loading scene.
struct SceneCase {
    int asked;
    int loaded;
};

class CoreSceneTest : public StartupFixture, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(CoreSceneTest, TheLevelGoesThroughTheLoadingSceneOthersDirectly) {
    StartGame();
    Step();
    Core().LoadScene(GetParam().asked);
    Step();
    // GetSceneNum keeps the scene that was asked for, while GetSceneIndex gives the one that is
    // active. During the detour to the level the first says Scene_Operation and the second says
    // Scene_Loading.
    EXPECT_EQ(Core().GetSceneNum(), GetParam().asked);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), GetParam().loaded);
    EXPECT_EQ(Core().GetSceneIndex(), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CoreSceneTest,
                         ::testing::Values(SceneCase{bistro::SceneConstant::Scene_Operation,
                                                     bistro::SceneConstant::Scene_Loading},
                                           SceneCase{bistro::SceneConstant::Scene_Pass, bistro::SceneConstant::Scene_Pass},
                                           SceneCase{bistro::SceneConstant::Scene_Main, bistro::SceneConstant::Scene_Main}));

TEST_F(CoreStartTest, ASecondCoreFromTheTemplateLeavesTheFirstItsTablesAndItsData) {
    StartGame();
    GameManager* first = &Core();
    bistro::PlayerMoneyData* money = first->GetPlayerMoneyData();
    engine::Ref<engine::SceneObject> second = engine::Resources::Current().Instantiate(GameManager::TemplatePath);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance.get(), first);
    // Comparing the pointers is stricter than comparing the gold: it shows that the money data is
    // the same object and was not built anew while the second core came and went.
    EXPECT_EQ(first->GetPlayerMoneyData(), money);
}

TEST_F(CoreStartTest, TheFacadesHooksReachTheCoreThePlayerDataAndTheOverlay) {
    StartGame();
    bistro::SDKHooks& hooks = Facade().hooks;
    // The hooks are checked before they are called, so one that was not connected ends the test
    // here with a clear failure.
    ASSERT_TRUE(hooks.getGoldCount && hooks.addGoldCount && hooks.initPlayerData && hooks.saveAllPlayerData &&
                hooks.loadScene && hooks.showLoading && hooks.hideLoading && hooks.getUserIDArray);
    // The gold is added through the hook and then read both through the hook and from the core,
    // which shows that the facade keeps no count of its own.
    hooks.addGoldCount(40, "test");
    EXPECT_EQ(hooks.getGoldCount(), 40);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 40);
    hooks.showLoading();
    ASSERT_NE(bistro::Loading::instance.get(), nullptr);
    EXPECT_TRUE(bistro::Loading::instance->IsShowing());
    GameManager::saveSDKUser(PlayerPrefsKeys::Player_Prefs_Key_SDK_User_New, "u7");
    EXPECT_EQ(hooks.getUserIDArray(PlayerPrefsKeys::Player_Prefs_Key_SDK_User_New), std::vector<std::string>{"u7"});
}

TEST_F(CoreStartTest, TheCloudCopyIsIdleAndThePlayerIsToldSo) {
    StartGame();
    Core().Upload();
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShowing());
    EXPECT_EQ(box->text->text, bistro::CommonUtils::GetStr(bistro::LocalString::TryGet("Icloud_Disabled")));
    // The player must see a sentence. If the id had no text, the lookup could hand the id back and
    // the comparison above would still hold.
    EXPECT_NE(box->text->text, "Icloud_Disabled");
    ASSERT_TRUE(bistro::iCloud::instance);
    EXPECT_TRUE(bistro::iCloud::instance->isInit);
}

TEST_F(CoreStartTest, TheDebugUnlockOpensEverythingAndSavesIt) {
    StartGame();
    Core().UnlockAllLevel();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 200000);
    for (const char* chef : {"chef_1", "chef_2", "chef_3", "chef_4", "chef_9"})
        EXPECT_TRUE(Core().GetPlayerChefData()->IsUnlockChef(chef)) << chef;
    for (const char* dish : {"foodMenu_4", "foodMenu_5", "foodMenu_9"})
        EXPECT_TRUE(Core().GetPlayerChefData()->IsExistFoodMenu(dish)) << dish;
    for (const char* device : {"device_1", "device_5"})
        EXPECT_TRUE(Core().GetPlayerPassData()->IsDeviceUnlocked(device)) << device;
    EXPECT_TRUE(Core().GetPlayerPassData()->IsOpenPassLevel("pass_4_15"));
    EXPECT_EQ(Core().GetplayerTutorialData()->tutorialProgress, 4);
    EXPECT_EQ(Core().GetplayerTutorialData()->hasEnterTheFever, 1);
    EXPECT_EQ(Core().NewFunctionRefId(), "device_5") << "the last unlock is the notice";
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    // No full save is called in this test, so the unlock itself must have committed its changes.
    // The relaunch below then reads them back.
    EXPECT_FALSE(Store().hasUnflushedWrites());
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 200000);
    EXPECT_EQ(Core().GetplayerTutorialData()->tutorialProgress, 4);
}

// The two test unlocks: every outfit owned and written; every chef owned (the new ones idle at
// place 0, the working one kept) and a full save that a second launch reads back.
TEST_F(CoreStartTest, TheOutfitAndChefUnlocksOwnTheirWholeTables) {
    StartGame();
    auto& tables = bistro::GameDataManager::GetInstance();
    const auto suites = tables.GetLoader<bistro::SuiteLoader>(bistro::SuiteLoader::File_Name);
    const auto chefs = tables.GetLoader<bistro::ChefLoader>(bistro::ChefLoader::File_Name);
    ASSERT_TRUE(suites && chefs);
    Core().UnlockWaiterAllSkin();
    EXPECT_EQ(Core().GetPlayerSuiteData()->GetUnlockedSuiteList().size(), suites->GetSkinDataList().size());
    Core().UnlockAllChef();
    // This is the chef data of the present launch. After the relaunch the count is asked of the
    // new core, as this one is gone by then.
    const auto& owned = Core().GetPlayerChefData()->GetAllPlayerChefInfo();
    EXPECT_EQ(owned.size(), chefs->GetAllChefDataDict().size());
    EXPECT_EQ(Core().GetPlayerChefData()->GetChefStateCount(bistro::ChefState::Work), 1) << "only the first chef works";
    EXPECT_EQ(Core().GetPlayerChefData()->GetPlayerChefInfo(std::string("chef_5"))->posIndex, 0);
    EXPECT_FALSE(Store().hasUnflushedWrites());
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().GetPlayerChefData()->GetAllPlayerChefInfo().size(), chefs->GetAllChefDataDict().size());
    EXPECT_EQ(Core().GetPlayerSuiteData()->GetUnlockedSuiteList().size(), suites->GetSkinDataList().size());
}

// ---- A save that lost its version ----

TEST_F(CoreStartTest, TheFirstRunCommitsItsDefaultsTogetherWithTheVersion) {
    int commits = 0;
    // The observer sees the store's operations as they happen and looks only at commits. At each
    // one the version and the money must both be there or both be missing. A commit with the
    // defaults but no version, or the reverse, would leave a half-made save if the game stopped at
    // that moment.
    Store().SetOperationObserver([&](engine::PrefStore::Operation op, std::string_view) {
        if (op != engine::PrefStore::Operation::Commit) return;
        ++commits;
        EXPECT_EQ(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Version), Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Money))
            << "commit " << commits << " holds the one without the other";
    });
    StartGame();
    // The observer holds a reference to `commits`, so it is taken off before the variable goes out
    // of scope.
    Store().SetOperationObserver(nullptr);
    // Without a single commit the check inside the observer would never run and the test would
    // pass without proving anything.
    EXPECT_GE(commits, 1);
}

TEST_F(CoreStartTest, ASaveThatLostOnlyItsVersionKeepsItsProgressAndGetsTheVersionBack) {
    StartGame();
    Core().GetPlayerMoneyData()->AddGoldCount(1234, "test");
    Core().GetPlayerPassData()->AddPassLevelRefId("pass_1_2");
    Core().SaveAllPlayerData();
    // Only the version is removed, which looks like a first run to code that goes by the version
    // alone. The start must see from the other keys that there is progress and must not write
    // defaults over it.
    Store().DeleteKey(PlayerPrefsKeys::Player_Prefs_Key_Version);
    ASSERT_TRUE(Store().Flush());
    const std::map<std::string, std::string> before = StoredKinds();
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 1234);
    EXPECT_TRUE(Core().GetPlayerPassData()->IsOpenPassLevel("pass_1_2"));
    EXPECT_EQ(StoredKinds(), before);
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "1_2_6");
    EXPECT_FALSE(Store().hasUnflushedWrites()) << "the version given back is committed";
    EXPECT_TRUE(engine::Log::Contains("no save version"));
}

// ---- A newer game's save ----

TEST(VersionOrderTest, ANewerVersionIsOneAfterTheNewestInNumbers) {
    struct Case {
        const char* version;
        bool newer;
    };
    // Versions are compared part by part as numbers, with "_" or "." between the parts. "1_2_7" is
    // newer by its last part, "1.3" by its second, and "1_2_6_1" because it goes on after an equal
    // beginning. A text with a part that is empty or not a number is not newer, so "9_x" gives
    // false although 9 is greater than 1.
    for (const Case& c : {Case{"9_9_9", true}, Case{"1_2_7", true}, Case{"1.3", true}, Case{"2", true},
                          Case{"1_2_6_1", true}, Case{"1_2_6", false}, Case{"1_1_16", false}, Case{"1_0", false},
                          Case{"abc", false}, Case{"", false}, Case{"1__3", false}, Case{"9_x", false}})
        EXPECT_EQ(bistro::VersionManager::IsNewerThanNewest(c.version), c.newer) << c.version;
}

TEST_F(CoreStartTest, ANewerVersionsSaveKeepsWhatThisVersionDoesNotKnowAndIsToldOnce) {
    StartGame();
    Core().GetPlayerMoneyData()->AddGoldCount(40, "test");
    Core().SaveAllPlayerData();
    bistro::Json money = bistro::Json::parse(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Money));
    // Two fields this version does not know are added, a plain number and a nested object. Both
    // must survive being read into the money data and written out again.
    money["gems"] = 12;
    money["wallet"] = {{"coins", 3}};
    Store().SetString(PlayerPrefsKeys::Player_Prefs_Key_Money, money.dump());
    Store().SetString(PlayerPrefsKeys::Player_Prefs_Key_Version, "9_9_9");
    ASSERT_TRUE(Store().Flush());

    RelaunchGame();
    StartGame();
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_NE(box->text->text.find("9_9_9"), std::string::npos) << box->text->text;
    box->Hide();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 40);
    Core().GetPlayerMoneyData()->AddGoldCount(5, "test");
    Core().SaveAllPlayerData();
    bistro::Json written = bistro::Json::parse(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Money));
    // The known field changes from 40 to 45 while the unknown ones stay as they were. The version
    // also stays at "9_9_9": lowering it to 1_2_6 would make the newer game migrate a save that is
    // already in its own format.
    EXPECT_EQ(written["gold"], 45);
    EXPECT_EQ(written["gems"], 12);
    EXPECT_EQ(written["wallet"]["coins"], 3);
    EXPECT_EQ(Store().GetString(PlayerPrefsKeys::Player_Prefs_Key_Version), "9_9_9");

    RelaunchGame();
    StartGame();
    box = bistro::PopUpWindow::instance.get();
    // The text after the check is only evaluated when the check fails, and that happens only if
    // there is a box, so the pointer is not read while null.
    EXPECT_FALSE(box && box->IsShowing()) << "told once: " << box->text->text;
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 45);
}

// ---- Save problems told to the player ----

// The store's file is made ready (damaged, blocked) before each launch.
class SaveProblemTest : public StartupFixture {
protected:
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = StartupFixture::MakeConfig();
        // The function is empty for the launch made before the test body runs. When a test has set
        // it, it changes the files on disk after the settings are known and before the app opens
        // its store.
        if (beforeLaunch) beforeLaunch(cfg.dataDir + "/prefs.sqlite");
        return cfg;
    }
    // Gives an empty text when there is no box or it is hidden, so a test can check that nothing
    // was told by comparing with "".
    std::string BoxText() {
        bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
        return box && box->IsShowing() ? box->text->text : std::string();
    }
    std::function<void(const std::string& storePath)> beforeLaunch;
};

TEST_F(SaveProblemTest, ADamagedSaveFileIsKeptAndThePlayerIsToldWhere) {
    StartGame();
    Core().GetPlayerMoneyData()->AddGoldCount(500, "test");
    Core().SaveAllPlayerData();
    // The file is overwritten with 5000 bytes that are not a database. The store has to move it
    // aside and start a new one, and it reports the new place of the old file in damage().
    beforeLaunch = [](const std::string& path) { std::ofstream(path, std::ios::trunc) << std::string(5000, 'x'); };
    RelaunchGame();
    StartGame();
    ASSERT_TRUE(Store().damage().has_value());
    const std::string text = BoxText();
    EXPECT_NE(text.find(Store().damage()->movedTo), std::string::npos) << text;
    EXPECT_NE(text.find("damaged"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(Store().damage()->movedTo));
}

TEST_F(SaveProblemTest, AStoreThatCannotBeWrittenIsToldAndTriedAgainAtTheNextSave) {
    // A file where the data folder should be: nothing there to lose, the store lives in memory.
    std::string blocker;
    beforeLaunch = [&](const std::string& path) {
        blocker = std::filesystem::path(path).parent_path().string();
        std::filesystem::remove_all(blocker);
        std::ofstream(blocker) << "not a folder";
    };
    RelaunchGame();
    // The function refers to `blocker` and would block the folder again at the relaunch further
    // down, where the save is expected to work.
    beforeLaunch = nullptr;
    StartGame();
    EXPECT_FALSE(Store().persistent());
    EXPECT_TRUE(Core().IsSaveFailing());
    EXPECT_NE(BoxText().find("cannot be saved"), std::string::npos) << BoxText();
    // The box is closed so that the empty text checked after the next failed save proves that no
    // new message was opened.
    bistro::PopUpWindow::instance->Hide();

    // Another failed save does not tell it again; the first save that works says so.
    Core().GetPlayerMoneyData()->AddGoldCount(300, "test");
    EXPECT_FALSE(Core().SaveAllPlayerData());
    EXPECT_EQ(BoxText(), "");
    // With the file out of the way the folder can be made again. The next save must try the disk
    // anew and not stay in memory, and it must carry over the 300 gold that existed only in memory
    // until now.
    std::filesystem::remove(blocker);
    EXPECT_TRUE(Core().SaveAllPlayerData());
    EXPECT_FALSE(Core().IsSaveFailing());
    EXPECT_NE(BoxText().find("saved again"), std::string::npos) << BoxText();
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 300);
}

TEST_F(SaveProblemTest, AFlushThatFailsIsToldOnceAndNothingIsReportedSaved) {
    StartGame();
    Core().GetPlayerMoneyData()->AddGoldCount(100, "test");
    ASSERT_TRUE(Core().SaveAllPlayerData());
    // Another process holds the write lock: the commit cannot be made now.
    sqlite3* other = nullptr;
    // A second connection to the same file plays the other process. SQLite locks between
    // connections, so its exclusive transaction keeps the game's store from committing until the
    // COMMIT below.
    ASSERT_EQ(sqlite3_open(Store().path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Core().GetPlayerMoneyData()->AddGoldCount(50, "test");
    EXPECT_FALSE(Core().SaveAllPlayerData());
    EXPECT_NE(BoxText().find("could not be saved"), std::string::npos) << BoxText();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The 50 gold whose commit failed must still be waiting in the store. This save writes it, so
    // the relaunch reads 150 and not 100.
    EXPECT_TRUE(Core().SaveAllPlayerData());
    RelaunchGame();
    StartGame();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), 150);
}

// ---- Configuration tables that cannot be read ----

class BrokenTableTest : public StartupFixture {
protected:
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = StartupFixture::MakeConfig();
        // A resources folder holding one broken table in front of the real ones.
        broken_ = std::make_unique<bistro_test::TempDir>();
        std::filesystem::create_directories(broken_->path() + "/json/chef");
        // The row for chef_1 has nothing but its id, so the file is valid JSON and the fault only
        // appears when the table is built from it.
        std::ofstream(broken_->path() + "/json/chef/chef.json")
            << R"({"data": {"chef": {"configData": {"chef_1": {"refId": "chef_1"}}}}})";
        cfg.extraResourceDirs.insert(cfg.extraResourceDirs.begin(), cfg.resourceDir);
        cfg.resourceDir = broken_->path();
        return cfg;
    }
    std::unique_ptr<bistro_test::TempDir> broken_;
};

TEST_F(BrokenTableTest, ShowsItsMessageLeavesTheSaveAloneAndKeepsThePlayerOnTheTitle) {
    StartGame();
    ASSERT_TRUE(Core().GetTableLoadError().has_value());
    EXPECT_EQ(Core().GetTableLoadError()->table(), "chef");
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShowing());
    EXPECT_NE(box->text->text.find("chef"), std::string::npos) << box->text->text;
    EXPECT_NE(box->text->text.find("reinstall"), std::string::npos) << box->text->text;
    // Nothing was created from tables that did not load.
    EXPECT_FALSE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Version));
    // A first run would have stored both the version and the money. With neither present, the next
    // start with sound tables is a true first run and not a save with gaps.
    EXPECT_FALSE(Store().Has(PlayerPrefsKeys::Player_Prefs_Key_Money));

    // The box is hidden first, so finding it open at the end shows that the tap opened it again
    // and that it was not left over from the start-up.
    box->Hide();
    engine::SceneObject* button = WaitForWelcomeButton();
    TapObject(button);
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Main);
    EXPECT_TRUE(box->IsShowing()) << "the welcome button tells why the game cannot start";
}

}  // namespace
