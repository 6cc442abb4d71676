// The sprite and skeleton caches: what each scene gets, the common font set, look-ups by pack and
// name, and the refill at each scene change (in place before the new scene's objects are built).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "framework/cache/skeleton_data_asset_constant.h"
#include "framework/cache/skeleton_data_asset_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameManager;
using bistro::LanguageType;
using bistro::SkeletonDataAssetManager;
using bistro::SubSpriteManager;

// The variable counts only when it is set and not empty. The null test has to come before `*env`
// reads the first character. Otherwise the path is the source folder's own resources.
std::string RealResources() {
    if (const char* env = std::getenv("BISTRO_RESOURCE_DIR"); env && *env) return env;
    return std::string(BISTRO_SOURCE_DIR) + "/resources";
}

// Reads what a scene's object finds in the cache while the scene is being built.
class Reader : public engine::Component {
public:
    // Static, so a test can read the results without a pointer to the Reader that the scene made.
    // Statics outlive a test, which is why SetUp clears both.
    static inline bool sawItem = false;
    static inline bool sawChef = false;

protected:
    // The look-ups run here and not in the test body, so the flags record what the caches held
    // while the scene's objects were waking. A cache filled after the build would leave them
    // false.
    void Awake() override {
        sawItem = SubSpriteManager::GetInstance()->GetSubSprite("Item", "item_101") != nullptr;
        sawChef = SkeletonDataAssetManager::GetInstance()->GetSkeletonDataAsset("Chef") != nullptr;
    }
};

// Small packs and skeletons of our own come first; the game's resources (the font packs) second.
class CacheTest : public bistro_test::HeadlessFixture {
protected:
    // The folder and its files are made here, because the config needs the folder's path and the
    // packs must be on disk before the app starts. The game's resources are named as an extra
    // folder, which lets the fixtures stand before them.
    engine::AppConfig MakeConfig() override {
        res_ = std::make_unique<bistro_test::TempDir>();
        WriteFixtures();
        engine::AppConfig cfg = HeadlessFixture::MakeConfig();
        cfg.resourceDir = res_->path();
        cfg.extraResourceDirs = {RealResources()};
        return cfg;
    }

    // The base SetUp runs first because `app()` is used right after it. The GameManager is made
    // here because tests set the language through `GameManager::instance`.
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto& scenes = app().scenes();
        // Scenes 0 and 2 build nothing. Scenes 1 and 3 build a Reader, so loading either of those
        // sets the flags again.
        for (int i : {0, 2}) scenes.RegisterScene(i, "Empty", [] {});
        for (int i : {1, 3})
            scenes.RegisterScene(i, "WithReader", [] { engine::SceneObject::Create("Reader")->AddComponent<Reader>(); });
        Make("GameManager")->AddComponent<GameManager>();
        Reader::sawItem = Reader::sawChef = false;
    }

    // An ofstream does not create folders, so the parents are made first. The stream is a
    // temporary: it is flushed and closed at the end of its statement, so the file is complete
    // when Write returns.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(res_->path()) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Each sprite's label is the path of its pack, so a test can tell which pack a sprite came
    // from. For example, "OnlyA" in pack "UI/Test/Twice/A" is written as {"name": "OnlyA",
    // "label": "UI/Test/Twice/A"}. Names go in unescaped, so they must hold no quote or backslash.
    void Pack(const std::string& path, const std::vector<std::string>& names) {
        std::string text = R"({"sprites": [)";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i ? "," : "") + std::string(R"({"name": ")") + names[i] + R"(", "label": ")" + path + "\"}";
        Write("sprites/" + path + ".json", text + "]}");
    }
    void Skeleton(const std::string& path) {
        Write("skeleton/" + path + ".json", R"({"size": [100, 100], "animations": [{"name": "Idle", "duration": 1}]})");
    }

    void WriteFixtures() {
        using C = bistro::SubSpriteManagerConstant;
        Pack(C::PACK_ACHIEVEMENT_PATH, {"AchiIcon_0", "AchiIcon_1"});
        Pack(C::PACK_ITEM_PATH, {"item_101", "item_102"});
        Pack(C::PACK_MATERIAL_ICON_PATH, {"item_201"});
        Pack(C::PACK_DEVICE_ICON_PATH, {"device_1"});
        Pack(C::SIGN_PACK_PATH, {"ChefMenu_Icon_1"});
        Pack(C::FOOD_MATERIAL_PACK_PATH, {"Material_1"});
        Pack(C::SUITE_PACK_PATH, {"skinSuite_1"});
        Pack(C::EmoLoading_PACK_PATH, {"GUI-EmoLoadingBar1", "GUI-EmoLoadingBar2"});
        // A folder holding two packs that both name a sprite "Same".
        Pack("UI/Test/Twice/A", {"Same", "OnlyA"});
        // The labels differ although the name is the same: "Same" reads "UI/Test/Twice/A" or
        // "UI/Test/Twice/B", which shows the test which one was kept.
        Pack("UI/Test/Twice/B", {"Same", "OnlyB"});
        using K = bistro::SkeletonDataAssetConstant;
        // The list holds pointers, so the path strings are not copied into it.
        for (const std::string* p : {&K::ASSET_CUSTOMER_PATH, &K::ASSET_Chef_PATH, &K::ASSET_BROTHER_PATH,
                                     &K::ASSET_PUDDING_1_PATH, &K::ASSET_PUDDING_2_PATH})
            Skeleton(*p);
        // Pudding_3 is left missing on purpose: a file that is no skeleton stands before the game's own.
        Write("skeleton/" + K::ASSET_PUDDING_3_PATH + ".json", "not a skeleton");
    }

    void Load(int scene) { app().scenes().LoadScene(scene); }
    // Tests also call this as a bare statement, for its effect: it makes sure the manager exists
    // before the scene change that follows.
    SubSpriteManager& Sprites() { return *SubSpriteManager::GetInstance(); }
    SkeletonDataAssetManager& Skeletons() { return *SkeletonDataAssetManager::GetInstance(); }
    // A missing sprite becomes "(none)", so a failed look-up shows up as a readable mismatch
    // instead of a null dereference.
    static std::string Label(const engine::SpritePtr& s) { return s ? s->label : "(none)"; }

    std::unique_ptr<bistro_test::TempDir> res_;
};

// The fixtures write no such words, so these come from the game's font packs. They are the English
// ones, as the test leaves the language as it was at start-up.
TEST_F(CacheTest, TheHubFindsTheFontWordOfTheCurrentLanguage) {
    Sprites();  // made at start-up, in the title
    Load(1);
    EXPECT_EQ(Label(Sprites().GetSubSprite("Font", "Attention_Word_Yes")), "OK");
    EXPECT_EQ(Label(Sprites().GetSubSprite("Font", "Attention_Word_Title")), "Notice");
    EXPECT_EQ(Sprites().GetSubSprite("Font", "NoSuchWord"), nullptr);
}

// Filling the common set is not enough for a look-up: the words are in `commonSpriteDict`, yet
// GetSubSprite finds none until a scene change or AddCommonResouces brings them into the scene's
// table.
TEST_F(CacheTest, TheTitleHasNoSpritesBeforeTheFirstSceneChange) {
    Load(0);
    Sprites().ResetLoadCommonResources();
    EXPECT_FALSE(Sprites().commonSpriteDict.empty());
    EXPECT_EQ(Sprites().GetSubSprite("Font", "Attention_Word_Yes"), nullptr);
}

// The table is replaced at each change, not added to: EmoLoading is there in scene 3 and gone in
// scene 1, while Achievement is the other way round. Item belongs to both.
TEST_F(CacheTest, EachSceneGetsItsOwnPacks) {
    Sprites();
    Load(3);
    EXPECT_NE(Sprites().GetSubSprite("EmoLoading", "GUI-EmoLoadingBar1"), nullptr);
    EXPECT_NE(Sprites().GetSubSprite("Item", "item_101"), nullptr);
    EXPECT_EQ(Sprites().GetSubSprite("Achievement", "AchiIcon_1"), nullptr);
    Load(1);
    EXPECT_EQ(Sprites().GetSubSprite("EmoLoading", "GUI-EmoLoadingBar1"), nullptr);
    for (auto [pack, name] : std::vector<std::pair<std::string, std::string>>{{"Achievement", "AchiIcon_1"},
                                                                              {"Item", "item_102"},
                                                                              {"MaterialIcon", "item_201"},
                                                                              {"DeviceIcon", "device_1"},
                                                                              {"SignPack", "ChefMenu_Icon_1"},
                                                                              {"FoodMaterial", "Material_1"},
                                                                              {"Suite", "skinSuite_1"},
                                                                              {"Font", "SettingMenu_Title"}})
        EXPECT_NE(Sprites().GetSubSprite(pack, name), nullptr) << pack << "_" << name;
    // Keys are the pack name, an underscore and the sprite name, so "Item" and "item_101" give
    // "Item_item_101".
    EXPECT_EQ(Sprites().spirteDict.count("Item_item_101"), 1u);
}

TEST_F(CacheTest, TheLoadingSceneKeepsOnlyTheCommonSet) {
    Sprites();
    Load(1);
    // Called directly, without loading scene 2, so the refill is tested apart from the scene
    // change. Scene 1's packs are in the table beforehand and have to go.
    Sprites().LoadResourcesByScene(2);
    ASSERT_FALSE(Sprites().spirteDict.empty());
    EXPECT_EQ(Sprites().spirteDict.size(), Sprites().commonSpriteDict.size());
    // `rfind` with position 0 can match only at the start, so this is a prefix test. The loop
    // would pass on an empty table, hence the ASSERT above.
    for (const auto& [key, sprite] : Sprites().spirteDict) EXPECT_EQ(key.rfind("Font_", 0), 0u) << key;
}

// The set is first read in English. LoadCommonResources leaves a filled set alone, so scene 1
// still reads "OK" after the language has changed. Only the second reset reads the Chinese pack,
// and scene 3 then takes its words from it.
TEST_F(CacheTest, TheCommonSetChangesLanguageOnlyWhenReset) {
    Sprites().ResetLoadCommonResources();
    GameManager::instance->curLanguageType = LanguageType::zh_CN;
    Sprites().LoadCommonResources();  // not empty: nothing changes
    Load(1);
    EXPECT_EQ(Label(Sprites().GetSubSprite("Font", "Attention_Word_Yes")), "OK");
    Sprites().ResetLoadCommonResources();
    Load(3);
    EXPECT_EQ(Label(Sprites().GetSubSprite("Font", "Attention_Word_Yes")), "确定");
    EXPECT_EQ(Label(Sprites().GetSubSprite("Font", "PauseMenu_ButtonWord_1")), "继续游戏");
}

// The scene's table already holds the English words under the same keys, so adding must overwrite
// them: an insert that kept existing entries would still read "OK". The scene's other sprites
// stay.
TEST_F(CacheTest, AddingTheCommonSetAgainReplacesTheWordsOfTheScene) {
    Sprites();
    Load(1);
    GameManager::instance->curLanguageType = LanguageType::zh_TW;
    Sprites().ResetLoadCommonResources();
    Sprites().AddCommonResouces();
    EXPECT_EQ(Label(Sprites().GetSubSprite("Font", "Attention_Word_Yes")), "確定");
    EXPECT_NE(Sprites().GetSubSprite("Item", "item_101"), nullptr);
}

TEST_F(CacheTest, LoadSpriteGivesAFreshTableOutsideTheCache) {
    Sprites();
    Load(3);
    const auto cached = Sprites().spirteDict.size();
    SubSpriteManager::SpriteTable table = Sprites().LoadSprite(bistro::SubSpriteManagerConstant::EmoLoading_PACK_PATH);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.count("GUI-EmoLoadingBar1"), 1u) << "keys carry no pack name";
    // If the caller's table were shared with the manager, clearing it would empty the next result
    // too. The second call still gives two sprites, and the cache keeps its size.
    table.clear();
    EXPECT_EQ(Sprites().LoadSprite(bistro::SubSpriteManagerConstant::EmoLoading_PACK_PATH).size(), 2u);
    EXPECT_EQ(Sprites().spirteDict.size(), cached);
    EXPECT_TRUE(Sprites().LoadSprite("UI/No/Such/Folder").empty());
}

// Pack A is read before pack B, so its "Same" stays. The repeat is logged and skipped, and the
// filling goes on: "OnlyB", which follows it in pack B, is still found.
TEST_F(CacheTest, TwoSpritesOfOneNameInAFolderKeepTheFirst) {
    Sprites();
    Load(1);
    engine::Log::Clear();
    Sprites().Load("Twice", "UI/Test/Twice");
    EXPECT_EQ(Label(Sprites().GetSubSprite("Twice", "Same")), "UI/Test/Twice/A");
    EXPECT_NE(Sprites().GetSubSprite("Twice", "OnlyB"), nullptr) << "sprites after the repeated one are lost";
    EXPECT_TRUE(engine::Log::Contains("a second sprite named Same"));
}

// Both managers are made before the change, so the flags can be true only if the refill comes
// before the scene's objects are built.
TEST_F(CacheTest, ANewScenesObjectsFindTheirSetWhileTheSceneIsBuilt) {
    Sprites();
    Skeletons();
    Load(3);
    EXPECT_TRUE(Reader::sawItem);
    EXPECT_TRUE(Reader::sawChef);
}

// Unlike in the other tests, nothing here asks for a manager before the load, so a manager made
// after the change has begun must fill itself for scene 1.
TEST_F(CacheTest, ACacheMadeLateInAScenePicksUpThatScenesSet) {
    Load(1);
    EXPECT_NE(Sprites().GetSubSprite("Item", "item_101"), nullptr);
    EXPECT_NE(Skeletons().GetSkeletonDataAsset("Customer"), nullptr);
}

TEST_F(CacheTest, TheCachesLiveAcrossSceneChanges) {
    SubSpriteManager* sprites = &Sprites();
    SkeletonDataAssetManager* skeletons = &Skeletons();
    EXPECT_EQ(sprites->sceneObject()->name(), "SubSpriteManager");
    EXPECT_EQ(skeletons->sceneObject()->name(), "SkeletonDataAssetManager");
    Load(1);
    Load(2);
    Load(3);
    EXPECT_EQ(&Sprites(), sprites);
    EXPECT_EQ(&Skeletons(), skeletons);
}

// The unreadable Pudding_3 leaves no entry at all, not even a null one, and the others still load.
// Scene 3 drops Customer, and scene 2 leaves the table empty because skeletons have no common set.
TEST_F(CacheTest, SkeletonsPerSceneAndAMissingOneIsLoggedAndLeftOut) {
    Skeletons();
    engine::Log::Clear();
    Load(1);
    for (const char* name : {"Customer", "Chef", "Brother", "Pudding_1", "Pudding_2"})
        EXPECT_NE(Skeletons().GetSkeletonDataAsset(name), nullptr) << name;
    EXPECT_EQ(Skeletons().GetSkeletonDataAsset("Pudding_3"), nullptr);
    EXPECT_EQ(Skeletons().skeletonDataAssetDict.count("Pudding_3"), 0u);
    EXPECT_TRUE(engine::Log::Contains("Pudding_3 = " + bistro::SkeletonDataAssetConstant::ASSET_PUDDING_3_PATH));
    Load(3);
    EXPECT_NE(Skeletons().GetSkeletonDataAsset("Chef"), nullptr);
    EXPECT_NE(Skeletons().GetSkeletonDataAsset("Brother"), nullptr);
    EXPECT_EQ(Skeletons().GetSkeletonDataAsset("Customer"), nullptr);
    Load(2);
    EXPECT_TRUE(Skeletons().skeletonDataAssetDict.empty());
}

// The game's own resources hold every skeleton the hub and the level put in the cache: none is
// left out (with an error at every scene change).
class GameSkeletonsTest : public bistro_test::HeadlessFixture {
protected:
    // No temporary folder stands in front here, so the unreadable Pudding_3 of CacheTest cannot
    // hide the game's own.
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = HeadlessFixture::MakeConfig();
        cfg.resourceDir = RealResources();
        return cfg;
    }
    void SetUp() override {
        HeadlessFixture::SetUp();
        for (int i : {0, 1, 2, 3}) app().scenes().RegisterScene(i, "Empty", [] {});
        Make("GameManager")->AddComponent<GameManager>();
    }
};

TEST_F(GameSkeletonsTest, TheHubAndTheLevelFindEverySkeletonTheyLoad) {
    for (const auto& [scene, names] : {std::pair{1, std::vector<std::string>{"Customer", "Chef", "Brother", "Pudding_1",
                                                                            "Pudding_2", "Pudding_3"}},
                                       std::pair{3, std::vector<std::string>{"Chef", "Brother"}}}) {
        // Cleared for each scene, so an error logged for scene 1 is not counted against scene 3.
        engine::Log::Clear();
        app().scenes().LoadScene(scene);
        for (const std::string& name : names) {
            // The look-up comes before the log check because this call may be what makes the
            // manager, and a failed load can be logged only once it has tried. The text "Chef = "
            // is how such a line names its skeleton.
            EXPECT_NE(SkeletonDataAssetManager::GetInstance()->GetSkeletonDataAsset(name), nullptr)
                << name << " in scene " << scene;
            EXPECT_FALSE(engine::Log::Contains(name + " = ")) << name << " was not found in scene " << scene;
        }
    }
}

// Every language has a font pack holding the same words; Chinese ones are written in Chinese.
TEST_F(CacheTest, EveryLanguageHasTheWholeFontPack) {
    // Names are kept in the order LoadAllSprites gives them, so the comparison below also fails
    // when two packs hold the same words in a different order.
    auto names = [&](int language) {
        std::vector<std::string> out;
        for (const auto& s : app().resources().LoadAllSprites("UI/FontPack/" + std::to_string(language))) out.push_back(s->name);
        return out;
    };
    const std::vector<std::string> english = names(1);
    // Without this floor, a missing font folder would give empty lists everywhere, and empty lists
    // compare equal.
    ASSERT_GT(english.size(), 50u);
    for (int language = 2; language <= 39; ++language) EXPECT_EQ(names(language), english) << "language " << language;
    for (int language : {2, 3})
        for (const auto& s : app().resources().LoadAllSprites("UI/FontPack/" + std::to_string(language))) {
            // Numbers may stay as they are in the Chinese packs. An empty label also counts as
            // digits, since no other character is found in it.
            const bool digits = s->label.find_first_not_of("0123456789") == std::string::npos;
            // In UTF-8 every byte of a non-ASCII character has its top bit set, and masking it
            // works whether char is signed or not. So "确定" passes, while "OK", ASCII without being
            // a number, fails.
            const bool ascii = std::all_of(s->label.begin(), s->label.end(), [](char c) { return (c & 0x80) == 0; });
            EXPECT_TRUE(digits || !ascii) << "language " << language << ": " << s->name << " reads \"" << s->label << "\"";
        }
    EXPECT_TRUE(app().resources().lastErrors().empty());
}

}  // namespace
