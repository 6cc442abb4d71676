// The persistent application core: one per process, made by the title scene's start-up loader and
// kept across scene changes. It runs the start-up (layout flag, configuration tables, language,
// platform services), owns the nine player-data objects and loads, creates or migrates them, changes
// scenes (the level through the loading scene), holds the language and the music, sound and
// double-gold switches, and carries the values screens hand to one another across scene changes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/utils/json.h"
#include "platform/bus/game_event_bus.h"
#include "shell/config/language_type.h"
#include "shell/config/table_load_error.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

class PlayerData;
class PlayerMoneyData;
class PlayerChefData;
class PlayerCollectItemData;
class PlayerPassData;
class PlayerTutorialData;
class PlayerSuiteData;
class PlayerRedPointData;
class PlayerUserData;
class PlayerFurnitureData;
class VersionManager;
struct SDKHooks;
struct RealNameMessage;

class GameManager : public engine::Component, public PlayerPrefsKeys {
public:
    using PlayerDataMap = std::map<uint8_t, std::unique_ptr<PlayerData>>;

    static constexpr const char* TemplatePath = "prefabs/GameManager";
    // Height of the notch band while the notch layout is on.
    static constexpr float Notch_Size_Y = 95.0f;

    // The one core; empty until the first core's object wakes.
    static engine::Ref<GameManager> instance;
    // Release build: no debug log, no log console, no debug unlock.
    static const bool isRelease;
    // The keys of the cloud copy, in its order.
    static const std::vector<std::string> needCloudPrefs;

    GameManager();
    ~GameManager() override;

    // Set by the core's template: a core made from it runs the start-up when it wakes. A core
    // added bare (tools, tests) only holds the language and the switches.
    bool runStartUp = false;

    // ---- State ----
    PlayerDataMap allPlayerDataDict;
    engine::Ref<VersionManager> versionManager;
    // The scene index last asked for with LoadScene (3 while the loading scene stands in for it).
    int sceneNum = 0;
    // The level whose month the hub opens its level menu at when next shown; the hub clears it.
    std::string nextPlayLevelID;
    // Notice id of the last unlocked feature ("chef_2", "foodMenu_4", "device_1"); the hub shows
    // and clears it.
    std::string newFunctionRefId;
    // Failures counted for the ready menu's offer; in memory only.
    int failureCount = 0;
    // The current language; from the store, or the device's language on a first start.
    LanguageType curLanguageType = LanguageType::en_US;
    bool isLowEndDevice = true;
    // The notch layout is on.
    bool isIphoneX = false;
    // Notch_Size_Y when the notch layout was on at start, else 0; kept when the flag is switched.
    float notchSizeY = 0;
    // Menu and level music on.
    bool IsOpenMusic = true;
    // Sound effects on.
    bool IsOpenSFX = true;
    // The double-gold offer at level end is wanted.
    bool IsOpenGlodAds = false;

    // ---- Player data ----
    // The object of a kind byte, or null (logged) when the map has no such kind.
    PlayerData* GetPlayerData(uint8_t kind) const;
    PlayerMoneyData* GetPlayerMoneyData() const;
    PlayerChefData* GetPlayerChefData() const;
    PlayerCollectItemData* GetPlayerCollectItemData() const;
    PlayerPassData* GetPlayerPassData() const;
    PlayerTutorialData* GetplayerTutorialData() const;
    PlayerSuiteData* GetPlayerSuiteData() const;
    PlayerRedPointData* GetPlayerRedPointData() const;
    PlayerUserData* GetPlayerUserData() const;
    PlayerFurnitureData* GetPlayerFurnitureData() const;
    // Every kind's ToWrite in kind order, then the store is flushed. A failed flush keeps the
    // writes pending for the next save, which tries again; the player is told when saving stops
    // working and when it works again. Answers whether the progress is now saved.
    bool SaveAllPlayerData();
    // InitPlayerData, then the font pack of the current language again.
    void LoadPlayerDataAndResource();
    // Makes the nine kinds and fills them: first-run defaults and a full save on a first run;
    // otherwise new kinds' defaults, every kind read (a damaged one kept aside and started afresh)
    // and the migrations to the newest version. Then the language and switches from the store. A
    // damaged kind is told to the player in the message box. Nothing is read or written while the
    // configuration tables failed to load: the defaults would lack what the tables give.
    void InitPlayerData();
    // Fresh, empty objects of kinds 1 to 9 (made by their constructors; nothing read).
    void ClearCounterData();
    // The store has no save version (in its per-account form).
    bool IsFirstEnterGame() const;
    const PlayerDataMap& GetAllPlayerDataDict() const { return allPlayerDataDict; }
    VersionManager* GetVersionManager() const;

    // ---- Scenes ----
    // Remembers the index and changes scene: the level (3) goes through the loading scene (2),
    // which loads it in the background. The menu music follows the index; unused resources go.
    // (The sprite and skeleton caches follow every scene change by themselves, before the new
    // scene's objects are built.)
    void LoadScene(int sceneIndex);
    int GetSceneIndex() const;
    int GetSceneNum() const { return sceneNum; }
    std::string GetSceneName() const;
    // Unloads every resource nothing references any more.
    void CleanAsset();

    // ---- Settings ----
    LanguageType GetLanguageType() const { return curLanguageType; }
    // Sets the language and stores its number under "Player_Prefs_Key_Language".
    void SetLanguageType(LanguageType type);
    bool IsLanguageType(LanguageType type) const { return curLanguageType == type; }
    // Each flips its switch and stores 1 or 0 under its key.
    void SetupMusic();
    void SetupSFX();
    void SetupOpenGoldAds();
    bool IsOpenMusicAndSFX() const { return IsOpenSFX; }
    // Flips the notch flag and stores it under the raw key "Player_Is_IphoneX"; notchSizeY stays.
    void SwichIphoneX();
    // The stored language (per-account key), or the device's language stored there when absent.
    void SetupLocalLanguage();
    // The placeholder pictures' labels in the game's language (resources/labels/<number>.json).
    void LoadArtLabels();
    // Each stored switch (music, sound effects, double gold) sets its flag; absent ones leave it.
    void InitMusicAndSFX();

    // ---- Values handed between screens ----
    const std::string& NextPlayLevelID() const { return nextPlayLevelID; }
    void SetNextPlayLevelID(std::string id) { nextPlayLevelID = std::move(id); }
    const std::string& NewFunctionRefId() const { return newFunctionRefId; }
    void SetNewFunctionRefId(std::string id) { newFunctionRefId = std::move(id); }
    bool IsLowEndDevice() const { return isLowEndDevice; }
    void AddFailureCount() { ++failureCount; }
    void RestFailureCount() { failureCount = 0; }
    int GetFailureCount() const { return failureCount; }

    // ---- Save problems told to the player ----
    static constexpr const char* Save_Damaged_Text_Id = "Save_File_Damaged";
    static constexpr const char* Save_Damaged_Left_Text_Id = "Save_File_Damaged_Left";
    static constexpr const char* Save_Unavailable_Text_Id = "Save_Cannot_Be_Written";
    static constexpr const char* Save_Failed_Text_Id = "Save_Not_Saved";
    static constexpr const char* Save_Working_Again_Text_Id = "Save_Saved_Again";
    static constexpr const char* Save_Newer_Version_Text_Id = "Save_Newer_Version";
    // The newer save version the player was last told about (told once per version).
    static constexpr const char* Player_Prefs_Key_Newer_Version_Told = "Player_Prefs_Key_Newer_Version_Told";
    // The full saves are failing (the store cannot be written, or its last flush failed).
    bool IsSaveFailing() const { return saveFailing_; }

    // ---- Configuration tables ----
    // The error that stopped the tables loading at start-up, if any.
    const std::optional<TableLoadError>& GetTableLoadError() const { return tableLoadError_; }
    bool IsGameDataLoaded() const { return !tableLoadError_.has_value(); }
    // Tells the player that the tables cannot be loaded (the message box, with the error).
    void ShowTableLoadError() const;

    // ---- Cloud copy (idle on this platform: the player is told so) ----
    void Upload();
    void UploadWithOutWindow();
    void Download();

    // ---- Account lists under raw keys ----
    static void saveSDKUser(const std::string& key, const std::string& userId);
    static void removeSDKUser(const std::string& key, const std::string& userId);
    // The stored array, or none when the key is absent or holds no JSON array.
    static std::optional<Json> getUserIDArray(const std::string& key);

    // ---- Debug (non-release builds) ----
    // Wipes the store, then 200000 gold, items, every level open, the fixed unlocks in order and the
    // tutorial done, and a full save. Release builds only log.
    void UnlockAllLevel();
    // The tutorial at its final step and the fever tutorial seen, in memory.
    void UnlockTutorial();
    // Every outfit of the outfit table owned; the outfit kind is written.
    void UnlockWaiterAllSkin();
    // Every chef of the chef table owned (idle, place 0); everything is saved.
    void UnlockAllChef();

    // ---- Identity verification ----
    // The gold an identity verified by the player earns, with its reason.
    static constexpr int Real_Name_Reward_Gold = 1000;
    static constexpr const char* Real_Name_Reward_Reason = "实名认证";
    // A verification's result: on success the reward is added and the hub shows it.
    void OnRealName(const RealNameMessage& message);

    // ---- Bus and platform handlers that do nothing ----
    void ReceveMsg(int key, const engine::BusMessage& message);
    void OnInitComplete() {}
    void OnHideUnity(bool /*shown*/) {}

    // The current language of the core, or English while no core exists (tools, early start-up).
    static LanguageType CurrentLanguage();

    // What the SDK facade needs of the core, the player data and the busy overlay; each calls
    // through to the current core and objects at call time.
    static SDKHooks MakeSDKHooks();
    // The player-data kinds' hooks (full save, unlock notice, next level, achievements, badges).
    static void WirePlayerDataHooks();

protected:
    // The one-instance rule (a second core destroys its own object and leaves the first
    // untouched), then the start-up when runStartUp is set.
    void Awake() override;
    void OnDestroy() override;

private:
    void StartUp();
    void SetupDeviceLayout();
    void LoadGameData();
    void InitPlatformServices();
    void WatchStore();
    // A text of the language table with {0} (and {1}) filled in, for the next message box.
    void AddSaveNotice(const char* textId, const std::string& arg0 = {}, const std::string& arg1 = {});
    // The notices gathered so far, in one message box (the box shows one message at a time).
    void ShowSaveNotices();
    void NoteDamagedPlayerData();
    void InitCloud();
    template <class T>
    T* Typed(uint8_t kind) const;

    std::optional<TableLoadError> tableLoadError_;
    std::vector<std::string> saveNotices_;
    bool saveFailing_ = false;
    GameEventBus::Subscription realNameListener_;
};

}  // namespace bistro
