/*
 * Runs the application core: it wires the hooks through which the SDK facade and the player data
 * call back, loads the tables, and owns one data object per kind for the current account. StartUp
 * fixes the order, and the facade's start leads into InitPlayerData, which creates, migrates or
 * reads the save. Changes live in the kind objects until SaveAllPlayerData writes them to the
 * store and commits it. Problems with the save are queued as notices and shown together.
 */
#include "shell/game_manager.h"

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/store/pref_store.h"
#include "framework/audio/comon_audio.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/common_interface.h"
#include "framework/ui/language_api.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/string_utils.h"
#include "menus/hub/pass_center.h"
#include "platform/ads/ad_mgr.h"
#include "platform/billing/android_sdk_mgr.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_hooks.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/chef_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/suite_loader.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/energy/energy_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/cloud/i_cloud.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_data.h"
#include "shell/save/player_data_hooks.h"
#include "shell/save/player_furniture_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_red_point_data.h"
#include "shell/save/player_suite_data.h"
#include "shell/save/player_tutorial_data.h"
#include "shell/save/player_user_data.h"
#include "shell/save/sdk_user_list.h"
#include "shell/save/version_manager.h"
#include "shell/title/main_center.h"
#include "shell/title/welcome_effect.h"

namespace bistro {

// A weak reference to the live core, set in Awake and cleared in OnDestroy; code that may run
// without a core has to test it.
engine::Ref<GameManager> GameManager::instance;

#ifdef BISTRO_RELEASE
const bool GameManager::isRelease = true;
#else
const bool GameManager::isRelease = false;
#endif

// The settings keys used further down, such as language, music and sound effects, are not in this
// list.
const std::vector<std::string> GameManager::needCloudPrefs{
    Player_Prefs_Key_Version,        Player_Prefs_Key_Item,           Player_Prefs_Key_Achievement,
    Player_Prefs_Key_Satisfaction,   Player_Prefs_Key_Money,          Player_Prefs_Key_Pass,
    Player_Prefs_Key_Tutorial,       Player_Prefs_Key_EquipFoodMenu,  Player_Prefs_Key_UnlockFoodMenu,
    Player_Prefs_Key_ChefFlag,       Player_Prefs_Key_ChefInfo,       Player_Prefs_Key_HireChef,
    Player_Prefs_Key_Suite,          Player_Prefs_Key_User,           Player_Prefs_Key_Furniture,
};

namespace {

engine::PrefStore& Store() { return engine::Application::Current().prefs(); }

// The kind objects, by constructor, in kind order.
std::unique_ptr<PlayerData> MakeKind(uint8_t kind) {
    // Loops over the kinds use the result without a null test, so each number from
    // Player_Money_Data_Kind to Player_Furniture_Data_Kind needs a case here. A kind added after
    // the furniture also needs the loops' upper bound moved.
    switch (kind) {
        case PlayerPrefsKeys::Player_Money_Data_Kind: return std::make_unique<PlayerMoneyData>();
        case PlayerPrefsKeys::Player_Chef_Data_Kind: return std::make_unique<PlayerChefData>();
        case PlayerPrefsKeys::Player_CollectItem_Data_Kind: return std::make_unique<PlayerCollectItemData>();
        case PlayerPrefsKeys::Player_Pass_Data_Kind: return std::make_unique<PlayerPassData>();
        case PlayerPrefsKeys::Player_Tutorial_Data_Kind: return std::make_unique<PlayerTutorialData>();
        case PlayerPrefsKeys::Player_Suite_Data_Kind: return std::make_unique<PlayerSuiteData>();
        case PlayerPrefsKeys::Player_Red_Point_Kind: return std::make_unique<PlayerRedPointData>();
        case PlayerPrefsKeys::Player_User_Data_Kind: return std::make_unique<PlayerUserData>();
        case PlayerPrefsKeys::Player_Furniture_Data_Kind: return std::make_unique<PlayerFurnitureData>();
        default: return nullptr;
    }
}

// The tutorial's final progress (PROGRESS_EGGPLANT_END): every scripted tutorial done.
constexpr int kTutorialAllDone = 4;

// The hooks are plain functions that may be called when no core lives. They fetch the core through
// here on each call, and a null means the call is dropped or answered with a default.
GameManager* Core(const char* hook) {
    GameManager* core = GameManager::instance.get();
    if (!core) engine::Log::Debug("{}: no application core", hook);
    return core;
}

// A stored switch sets its flag; an absent one leaves it.
void ReadSwitch(const char* key, bool& flag) {
    // Only a stored 1 means on; any other stored number switches the flag off.
    if (CommonUtils::HasPlayerDataKey(key)) flag = CommonUtils::GetPlayerDataInt(key) == 1;
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Can be asked at any time: without a core the answer is English.
LanguageType GameManager::CurrentLanguage() {
    if (GameManager* core = instance.get()) return core->curLanguageType;
    return LanguageType::en_US;
}

// ---- Start-up ----

void GameManager::Awake() {
    // A core that is already being destroyed does not count as the live one, so the new core takes
    // its place instead of destroying itself.
    if (instance && instance.get() != this && !instance->destroying()) {
        engine::Log::Debug("A second GameManager on \"{}\" destroys itself", sceneObject()->name());
        engine::Destroy(sceneObject());
        return;
    }
    // Set before StartUp, because the hooks wired there reach the core through this reference.
    instance = this;
    // Added before StartUp as well: the player data may load during start-up and needs the version
    // manager to stamp or compare the save.
    versionManager = sceneObject()->AddComponent<VersionManager>();
    engine::DontDestroyOnLoad(sceneObject());
    if (runStartUp) StartUp();
}

void GameManager::OnDestroy() {
    // A duplicate that destroyed itself in Awake also ends here and must not clear the reference
    // to the live core.
    if (instance.get() == this) instance.Reset();
}

void GameManager::StartUp() {
    // The hooks first: the kinds and the facade call through them from the first load on.
    WirePlayerDataHooks();
    // The damage listener is in place before the steps below read and write the store.
    WatchStore();
    SetupDeviceLayout();
    // The tables come before the platform services, since InitPlayerData, reached from there,
    // leaves the save untouched when the tables failed.
    LoadGameData();
    // Before the SDK has answered the keys carry the empty account ("_"): the device's language
    // holds until the player data is loaded.
    SetupLocalLanguage();
    InitPlatformServices();
    engine::Ref<GameManager> self(this);
    // Told with the player data when it loaded; here when it did not (a login still to come).
    ShowSaveNotices();
    // The bus can outlive this core, so the handler holds a weak reference and does nothing once
    // the core is gone.
    realNameListener_ = GameEventBus::GetInstance()->Listen(
        SDKMessageKind::RealName, [self](int key, const engine::BusMessage& message) {
            if (GameManager* core = self.get()) core->ReceveMsg(key, message);
        });
}

void GameManager::SetupDeviceLayout() {
    isLowEndDevice = CommonInterface::GetInstance().isLowEndDevice();
    engine::PrefStore& store = Store();
    // A stored value wins over detection, so a choice made through SwichIphoneX survives the next
    // start. Detection runs only when nothing is stored, and its answer is stored at once.
    if (store.Has(Player_Is_IphoneX)) {
        isIphoneX = store.GetInt(Player_Is_IphoneX) == 1;
    } else {
        isIphoneX = CommonInterface::GetInstance().isIphoneX();
        store.SetInt(Player_Is_IphoneX, isIphoneX ? 1 : 0);
    }
    notchSizeY = isIphoneX ? Notch_Size_Y : 0.0f;
    engine::Device& device = engine::Application::Current().device();
    const engine::Rect safe = device.SafeArea();
    engine::Log::Debug("GameManager: safe area ({}, {}, {}, {}), device model {}", safe.x, safe.y, safe.width,
                       safe.height, device.Model());
}

void GameManager::LoadGameData() {
    // An error is kept for the whole run, not just shown: it also blocks InitPlayerData and holds
    // back the save notices.
    tableLoadError_ = GameDataManager::GetInstance().Init();
    if (tableLoadError_) ShowTableLoadError();
}

void GameManager::ShowTableLoadError() const {
    if (!tableLoadError_) return;
    const std::string text = GameDataManager::LoadErrorText(*tableLoadError_);
    // The popup window may not exist; then the text goes to the log.
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindowWithText(text);
    else engine::Log::Error("GameManager: {}", text);
}

void GameManager::InitPlatformServices() {
    ZappzSDKManager* facade = ZappzSDKManager::GetInstance();
    // Set before InitData, because the answer that comes inside that call loads the player data
    // through these hooks.
    facade->hooks = MakeSDKHooks();
    // The backend answers at once: the title screen loads the player data inside this call.
    facade->InitData();
    facade->RequestProductsData();
    AdMgr::Instance();
}

// Builds the facade's way back into the game. No function here captures the core; those that need
// it look it up when called, so the set stays usable when the core is replaced or gone.
SDKHooks GameManager::MakeSDKHooks() {
    SDKHooks hooks;
    hooks.initPlayerData = [] {
        if (GameManager* core = Core("initPlayerData")) core->InitPlayerData();
    };
    hooks.clearCounterData = [] {
        if (GameManager* core = Core("clearCounterData")) core->ClearCounterData();
    };
    hooks.saveAllPlayerData = [] {
        if (GameManager* core = Core("saveAllPlayerData")) core->SaveAllPlayerData();
    };
    // Without a core the scene still loads, but directly: no detour through the loading scene, no
    // music check and no clean-up of resources.
    hooks.loadScene = [](int sceneIndex) {
        if (GameManager* core = Core("loadScene")) core->LoadScene(sceneIndex);
        else engine::Application::Current().scenes().LoadScene(sceneIndex);
    };
    hooks.getUserIDArray = [](const std::string& key) { return SDKUserList::GetUserIds(key); };
    hooks.saveSDKUser = [](const std::string& key, const std::string& userId) { saveSDKUser(key, userId); };
    hooks.removeSDKUser = [](const std::string& key, const std::string& userId) { removeSDKUser(key, userId); };
    hooks.saveNewestVersion = [] {
        if (GameManager* core = Core("saveNewestVersion"))
            if (VersionManager* versions = core->GetVersionManager()) versions->SaveNewestVersion();
    };
    // Both a missing core and player data that is not there read as 0 gold.
    hooks.getGoldCount = [] {
        GameManager* core = Core("getGoldCount");
        PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
        return money ? money->GetGoldCount() : 0;
    };
    hooks.addGoldCount = [](int gold, const std::string& reason) {
        GameManager* core = Core("addGoldCount");
        if (PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr) money->AddGoldCount(gold, reason);
    };
    hooks.addItemPatientCount = [] {
        GameManager* core = Core("addItemPatientCount");
        if (PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr) money->AddItemPatientCount();
    };
    // Goes past the core, as energy is kept per device and not per account; while energy is
    // unlimited the call changes nothing.
    hooks.addEnergyNum = [](int hearts) { EnergyManager::Instance()->AddEnergyNum(hearts); };
    // Passes on to the slot that WirePlayerDataHooks fills, so SDK and game calls end in the same
    // collection object.
    hooks.reachOnceAchievement = [](const std::string& refId) { PlayerDataHooks::ReachOnceAchievement(refId); };
    hooks.showLoading = [] {
        if (Loading* overlay = Loading::GetInstance()) overlay->ShowLoading();
    };
    hooks.hideLoading = [] {
        if (Loading* overlay = Loading::GetInstance()) overlay->HideLoading();
    };
    hooks.billing = AndroidSDKMgr::BillingHooks();
    return hooks;
}

// Gives the player data classes their way to the core without their holding a pointer to it. As in
// MakeSDKHooks, the core is looked up on each call.
void GameManager::WirePlayerDataHooks() {
    PlayerDataHooks& hooks = PlayerDataHooks::Get();
    hooks.saveAllPlayerData = [] {
        if (GameManager* core = Core("saveAllPlayerData")) core->SaveAllPlayerData();
    };
    hooks.setNewFunctionRefId = [](const std::string& refId) {
        if (GameManager* core = Core("setNewFunctionRefId")) core->newFunctionRefId = refId;
    };
    hooks.setNextPlayLevelID = [](const std::string& levelRefId) {
        if (GameManager* core = Core("setNextPlayLevelID")) core->nextPlayLevelID = levelRefId;
    };
    hooks.reachOnceAchievement = [](const std::string& refId) {
        GameManager* core = Core("reachOnceAchievement");
        // Without loaded collection data the achievement call is dropped.
        if (PlayerCollectItemData* collection = core ? core->GetPlayerCollectItemData() : nullptr)
            collection->ReachOnceAchievement(refId);
    };
    PlayerSuiteData::checkPuddingSkinAchieve = [] { PassCenter::CheckPuddingSkinAchieve(); };
}

void GameManager::ReceveMsg(int key, const engine::BusMessage& /*message*/) {
    engine::Log::Debug("GameManager::ReceveMsg {}", key);
}

// ---- Player data ----

PlayerData* GameManager::GetPlayerData(uint8_t kind) const {
    // An entry that holds no object counts as missing too, so callers have one null case to
    // handle.
    auto found = allPlayerDataDict.find(kind);
    if (found == allPlayerDataDict.end() || !found->second) {
        engine::Log::Debug("GameManager: no player data of kind {}", kind);
        return nullptr;
    }
    return found->second.get();
}

// The cast is checked: a kind number that holds an object of another class gives null, not a
// wrongly typed pointer. The typed getters below therefore return null both for a missing and for
// a mismatched kind.
template <class T>
T* GameManager::Typed(uint8_t kind) const {
    return dynamic_cast<T*>(GetPlayerData(kind));
}

PlayerMoneyData* GameManager::GetPlayerMoneyData() const { return Typed<PlayerMoneyData>(Player_Money_Data_Kind); }
PlayerChefData* GameManager::GetPlayerChefData() const { return Typed<PlayerChefData>(Player_Chef_Data_Kind); }
PlayerCollectItemData* GameManager::GetPlayerCollectItemData() const {
    return Typed<PlayerCollectItemData>(Player_CollectItem_Data_Kind);
}
PlayerPassData* GameManager::GetPlayerPassData() const { return Typed<PlayerPassData>(Player_Pass_Data_Kind); }
PlayerTutorialData* GameManager::GetplayerTutorialData() const {
    return Typed<PlayerTutorialData>(Player_Tutorial_Data_Kind);
}
PlayerSuiteData* GameManager::GetPlayerSuiteData() const { return Typed<PlayerSuiteData>(Player_Suite_Data_Kind); }
PlayerRedPointData* GameManager::GetPlayerRedPointData() const {
    return Typed<PlayerRedPointData>(Player_Red_Point_Kind);
}
PlayerUserData* GameManager::GetPlayerUserData() const { return Typed<PlayerUserData>(Player_User_Data_Kind); }
PlayerFurnitureData* GameManager::GetPlayerFurnitureData() const {
    return Typed<PlayerFurnitureData>(Player_Furniture_Data_Kind);
}

// Replaces all kind objects by new ones and leaves the store as it is. Values not yet written are
// lost, and pointers from the getters dangle afterwards, so callers should fetch them anew and not
// keep them across an account change.
void GameManager::ClearCounterData() {
    allPlayerDataDict.clear();
    for (uint8_t kind = Player_Money_Data_Kind; kind <= Player_Furniture_Data_Kind; ++kind)
        allPlayerDataDict[kind] = MakeKind(kind);
}

// Works in two steps: each kind writes its text into the store, then one flush commits them
// together. The result tells only whether that flush succeeded.
bool GameManager::SaveAllPlayerData() {
    for (auto& [kind, data] : allPlayerDataDict)
        if (data) data->ToWrite();
    engine::PrefStore& store = Store();
    const bool saved = store.Flush();
    if (!saved) {
        engine::Log::Error("GameManager: the player data could not be committed now ({}); it stays pending for the "
                           "next save",
                           store.lastFlushError());
        // The player is told about the first failure of a run, not about each one. Two failed
        // saves followed by a good one give one failure notice and one that saving works again.
        if (!saveFailing_) {
            saveFailing_ = true;
            AddSaveNotice(Save_Failed_Text_Id, store.lastFlushError());
            ShowSaveNotices();
        }
    } else if (saveFailing_) {
        // Cleared so that a later failure is told afresh.
        saveFailing_ = false;
        engine::Log::Warning("GameManager: the player data is saved again");
        AddSaveNotice(Save_Working_Again_Text_Id);
        ShowSaveNotices();
    }
    return saved;
}

void GameManager::WatchStore() {
    engine::PrefStore& store = Store();
    engine::Ref<GameManager> self(this);
    // The listener only queues a notice; it appears with the next ShowSaveNotices. The text
    // differs by whether the damaged file was moved aside, with its new path, or left in place.
    store.SetDamageListener([self](const engine::PrefStoreDamage& damage) {
        GameManager* core = self.get();
        if (!core) return;
        if (!damage.movedTo.empty()) core->AddSaveNotice(Save_Damaged_Text_Id, damage.movedTo);
        else core->AddSaveNotice(Save_Damaged_Left_Text_Id, damage.path);
    });
    if (!store.persistent()) {
        // Starts the run as already failing: the next failed save adds no second notice, and the
        // first good one reports that saving works again.
        saveFailing_ = true;
        // A damaged file left in place is told once, by its own notice.
        if (!store.damage() || !store.damage()->movedTo.empty())
            AddSaveNotice(Save_Unavailable_Text_Id, store.path(), store.unavailableReason());
    }
}

void GameManager::AddSaveNotice(const char* textId, const std::string& arg0, const std::string& arg1) {
    // The text is completed here, placeholders included, so the queue holds finished texts and
    // nothing of the failure has to be remembered.
    std::string text = CommonUtils::GetStr(LocalString::TryGet(textId));
    text = StringUtils::ReplaceAll(text, "{0}", arg0);
    text = StringUtils::ReplaceAll(text, "{1}", arg1);
    saveNotices_.push_back(std::move(text));
}

void GameManager::ShowSaveNotices() {
    // The game cannot start without its tables; that message stays on screen.
    if (saveNotices_.empty() || tableLoadError_) return;
    // All waiting notices go into one window, separated by a blank line, so that none replaces
    // another. After a table error they stay queued.
    std::string text;
    for (const std::string& notice : saveNotices_) text += (text.empty() ? "" : "\n\n") + notice;
    // Emptied before showing, so a notice is given out once, be it in the window or in the log.
    saveNotices_.clear();
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindowWithText(text);
    else engine::Log::Error("GameManager: {}", text);
}

VersionManager* GameManager::GetVersionManager() const { return versionManager.get(); }

// Decides whether defaults may be written. One stored key of any kind is enough to say no. The
// kind objects built here serve only to name their keys; those in allPlayerDataDict are not
// touched.
bool GameManager::IsFirstEnterGame() const {
    if (CommonUtils::HasPlayerDataKey(Player_Prefs_Key_Version)) return false;
    // A lost version key alone must not make a played save look new: the first run's defaults
    // would overwrite it. New is a store that holds none of the kinds' texts either.
    for (uint8_t kind = Player_Money_Data_Kind; kind <= Player_Furniture_Data_Kind; ++kind)
        for (const std::string& key : MakeKind(kind)->GetStoredKeys())
            if (CommonUtils::HasPlayerDataKey(key)) return false;
    return true;
}

void GameManager::LoadPlayerDataAndResource() {
    InitPlayerData();
    SubSpriteManager::GetInstance()->ResetLoadCommonResources();
}

// Loads the current account's save and may run again for another account. It starts from new kind
// objects, then takes one of two ways: defaults plus version in one commit for a new store, or
// version repair, new kinds, reading and upgrade for an existing one. Language, switches, energy
// and notices follow in both cases.
void GameManager::InitPlayerData() {
    ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    engine::Log::Debug("GameManager::InitPlayerData for user \"{}\"", facade ? facade->userId : std::string());
    // Done before the table check, so the kind objects exist even when the load stops there.
    ClearCounterData();
    if (tableLoadError_) {
        engine::Log::Error("GameManager: the configuration tables did not load; the player data is left untouched");
        return;
    }
    VersionManager* versions = GetVersionManager();
    // The flag is shared by all kinds and may still be set from an account loaded earlier; it is
    // cleared before anything is written.
    PlayerData::KeepUnknownFields(false);
    if (IsFirstEnterGame()) {
        for (auto& [kind, data] : allPlayerDataDict) data->FirstInitData();
        // The version goes into the same commit as the defaults: a save never holds the one
        // without the other.
        if (versions) CommonUtils::SavePlayerData(Player_Prefs_Key_Version, versions->GetNewestVersion());
        SaveAllPlayerData();
    } else {
        // Taken before the version is put back, as afterwards the key exists and the loss could no
        // longer be seen. Two later steps depend on it.
        const bool versionLost = !CommonUtils::HasPlayerDataKey(Player_Prefs_Key_Version);
        if (versionLost && versions) {
            // Only this version writes a save without its version, when it was stopped between
            // the kinds and the version: the data is this version's.
            engine::Log::Warning("GameManager: the save holds player data but no save version; the data is kept and "
                                 "given the version {}",
                                 versions->GetNewestVersion());
            CommonUtils::SavePlayerData(Player_Prefs_Key_Version, versions->GetNewestVersion());
        }
        // With the version just put back the save counts as newest, so versionLost has to force
        // this step: a save interrupted half way may lack some kinds.
        if (versions && (versionLost || !versions->IsNewestVersion())) {
            engine::Log::Debug("GameManager: stored save version {} before new kinds", versions->GetPlayerVersion());
            // Runs before the kinds are read, so that a kind the save did not have yet is set up
            // by then.
            for (auto& [kind, data] : allPlayerDataDict) data->CheckInitNewData();
            engine::Log::Debug("GameManager: stored save version {} after new kinds", versions->GetPlayerVersion());
        }
        // A newer game's save is played as it is: what this version does not know of it is kept
        // when the kinds write again, and its version stays.
        const std::string stored = versions ? versions->GetPlayerVersion() : std::string();
        // Without a version manager the version text is empty here.
        const bool newer = VersionManager::IsNewerThanNewest(stored);
        // Set before the kinds are read, and left standing for the writes that follow during play.
        PlayerData::KeepUnknownFields(newer);
        // The key remembers which version was told, not merely that one was: the same save stays
        // quiet on the next start, while one from a still newer version is told again.
        if (newer && CommonUtils::GetPlayerData(Player_Prefs_Key_Newer_Version_Told) != stored) {
            engine::Log::Warning("GameManager: the save comes from the newer version {}; its unknown fields are kept",
                                 stored);
            CommonUtils::SavePlayerData(Player_Prefs_Key_Newer_Version_Told, stored);
            AddSaveNotice(Save_Newer_Version_Text_Id, stored);
        }
        // A damaged kind is kept aside and starts afresh; the others are read as they are.
        for (auto& [kind, data] : allPlayerDataDict) data->ReadOrRecover();
        // Upgrades come after every kind has been read or started afresh.
        if (versions) versions->CheckAndUpgrade();
        // Commits the restored version at once, so the next start finds a complete save.
        if (versionLost) SaveAllPlayerData();
    }
    // Repeats the step from StartUp, now with the keys of the loaded account, whose stored
    // language may differ from the device's.
    SetupLocalLanguage();
    InitMusicAndSFX();
    // The energy count is read with the rest of the save, so that a damaged one is told with it.
    EnergyManager::Instance();
    // Has to follow both the reading of the kinds and the energy set-up, because either can file a
    // damage report.
    NoteDamagedPlayerData();
    ShowSaveNotices();
}

void GameManager::NoteDamagedPlayerData() {
    // Taking the reports also removes them, so a second load does not tell the same damage again.
    std::vector<PlayerDataDamage> damage = PlayerData::TakeDamageReports();
    if (damage.empty()) return;
    for (const PlayerDataDamage& d : damage)
        engine::Log::Warning("GameManager: the player data \"{}\" started afresh ({})", d.key, d.reason);
    // One general notice covers any number of damaged kinds; keys and reasons go to the log.
    AddSaveNotice(PlayerData::Damaged_Message_Text_Id);
}

// ---- Scenes ----

void GameManager::LoadScene(int sceneIndex) {
    // Holds the scene that was asked for. For Scene_Operation the loading scene is loaded instead,
    // so sceneNum and GetSceneIndex differ until the requested scene is active.
    sceneNum = sceneIndex;
    const int load = sceneIndex == SceneConstant::Scene_Operation ? SceneConstant::Scene_Loading : sceneIndex;
    engine::Application::Current().scenes().LoadScene(load);
    // Music follows the requested scene, not the loading scene in between.
    if (ComonAudio* music = ComonAudio::instance.get()) music->CheckPlay(sceneIndex);
    CleanAsset();
}

int GameManager::GetSceneIndex() const { return engine::Application::Current().scenes().ActiveSceneIndex(); }

std::string GameManager::GetSceneName() const {
    engine::Scene* scene = engine::Application::Current().scenes().ActiveScene();
    return scene ? scene->name() : std::string();
}

void GameManager::CleanAsset() { engine::Resources::Current().UnloadUnused(); }

// ---- Settings ----

void GameManager::SetLanguageType(LanguageType type) {
    // Changes and stores the number only; the words for the pictures stay as they are until
    // LoadArtLabels runs.
    curLanguageType = type;
    CommonUtils::SavePlayerDataInt(Player_Prefs_Key_Language, static_cast<int>(type));
}

void GameManager::SetupMusic() {
    // Despite its name this is a toggle: each call flips the flag and stores it as 1 or 0, the
    // form InitMusicAndSFX reads back.
    IsOpenMusic = !IsOpenMusic;
    CommonUtils::SavePlayerDataInt(Player_Prefs_Key_Music, IsOpenMusic ? 1 : 0);
}

void GameManager::SetupSFX() {
    IsOpenSFX = !IsOpenSFX;
    CommonUtils::SavePlayerDataInt(Player_Prefs_Key_SFX, IsOpenSFX ? 1 : 0);
}

void GameManager::SetupOpenGoldAds() {
    IsOpenGlodAds = !IsOpenGlodAds;
    CommonUtils::SavePlayerDataInt(Player_Prefs_Key_Gold_Ads, IsOpenGlodAds ? 1 : 0);
}

void GameManager::SwichIphoneX() {
    // Only the flag changes now; notchSizeY is worked out from the stored value in
    // SetupDeviceLayout.
    isIphoneX = !isIphoneX;
    Store().SetInt(Player_Is_IphoneX, isIphoneX ? 1 : 0);
}

// Takes the account's stored language, or else the device's, which SetLanguageType then stores so
// that later starts find it. The labels are loaded last on each path, since their file is chosen
// by curLanguageType.
void GameManager::SetupLocalLanguage() {
    if (!CommonUtils::HasPlayerDataKey(Player_Prefs_Key_Language)) {
        SetLanguageType(LanguageAPI::GetSystemLanguageKind());
        LoadArtLabels();
        return;
    }
    // Checked as a plain number first; the cast to LanguageType happens only for a known one.
    const int stored = CommonUtils::GetPlayerDataInt(Player_Prefs_Key_Language);
    if (!IsLanguageTypeNumber(stored)) {
        // A number that is no language would leave every text without a column.
        engine::Log::Warning("GameManager: the stored language {} is not a language; the device's is taken", stored);
        SetLanguageType(LanguageAPI::GetSystemLanguageKind());
    } else {
        curLanguageType = static_cast<LanguageType>(stored);
    }
    LoadArtLabels();
    // The title screen may not exist yet; when it does, its start picture is redrawn for the
    // language just set.
    if (MainCenter* title = MainCenter::instance.get())
        if (WelcomeEffect* welcome = title->GetWelcomeEffect()) welcome->UpdateStartSprite();
}

void GameManager::LoadArtLabels() {
    // The language changes only by starting again, so what was drawn before this keeps its label.
    const std::string path = "labels/" + std::to_string(static_cast<int>(curLanguageType));
    engine::Resources& resources = engine::Resources::Current();
    // Stays empty when the file is missing or unusable. The empty map is still handed over at the
    // end, which clears the words of a language loaded before.
    std::map<std::string, std::string> words;
    if (resources.TextExists(path)) {
        // Parsing without exceptions: broken JSON gives a discarded value, which is no object and
        // so ends in the warning below.
        const nlohmann::json doc = nlohmann::json::parse(resources.LoadText(path), nullptr, false);
        const auto list = doc.is_object() ? doc.find("words") : doc.end();
        if (!doc.is_object() || list == doc.end() || !list->is_object()) {
            engine::Log::Warning("GameManager: resources/{}.json holds no \"words\" object; the pictures' labels stay in English",
                                 path);
        } else {
            // Entries are judged one by one: an empty or non-text word is skipped with a warning,
            // and the other words still apply.
            for (const auto& [label, word] : list->items())
                if (word.is_string() && !word.get<std::string>().empty()) {
                    words[label] = word.get<std::string>();
                } else {
                    engine::Log::Warning("GameManager: resources/{}.json: the word for \"{}\" is not a text; kept in English",
                                         path, label);
                }
        }
    }
    resources.SetLabelWords(std::move(words));
}

void GameManager::InitMusicAndSFX() {
    // A switch the account never stored keeps its present value, which on an account change is the
    // value from before.
    ReadSwitch(Player_Prefs_Key_Music, IsOpenMusic);
    ReadSwitch(Player_Prefs_Key_SFX, IsOpenSFX);
    ReadSwitch(Player_Prefs_Key_Gold_Ads, IsOpenGlodAds);
}

// ---- Cloud copy ----

void GameManager::Upload() {
    InitCloud();
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow("Icloud_Disabled");
}

void GameManager::UploadWithOutWindow() { InitCloud(); }

void GameManager::Download() {
    InitCloud();
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow("Icloud_Disabled");
}

void GameManager::InitCloud() { iCloud::GetInstance()->Init(); }

// ---- Account lists ----

void GameManager::saveSDKUser(const std::string& key, const std::string& userId) { SDKUserList::saveSDKUser(key, userId); }

void GameManager::removeSDKUser(const std::string& key, const std::string& userId) {
    SDKUserList::removeSDKUser(key, userId);
}

std::optional<Json> GameManager::getUserIDArray(const std::string& key) { return SDKUserList::getUserIDArray(key); }

// ---- Debug ----

void GameManager::UnlockTutorial() {
    // Changes memory only; UnlockAllLevel, for one, saves afterwards. Without a later save the
    // progress is gone at the next load.
    if (PlayerTutorialData* tutorial = GetplayerTutorialData()) {
        tutorial->tutorialProgress = kTutorialAllDone;
        tutorial->hasEnterTheFever = 1;
    }
}

void GameManager::UnlockWaiterAllSkin() {
    PlayerSuiteData* suites = GetPlayerSuiteData();
    auto loader = GameDataManager::GetInstance().GetLoader<SuiteLoader>(SuiteLoader::File_Name);
    if (!suites || !loader) {
        engine::Log::Error("GameManager::UnlockWaiterAllSkin: the outfits are not loaded");
        return;
    }
    for (const auto& [refId, suite] : loader->GetSkinDataList()) suites->UnlockSuite(refId);
    // Writes this one kind into the store without flushing; UnlockAllChef, in contrast, saves and
    // commits everything.
    suites->ToWrite();
}

void GameManager::UnlockAllChef() {
    PlayerChefData* chefs = GetPlayerChefData();
    auto loader = GameDataManager::GetInstance().GetLoader<ChefLoader>(ChefLoader::File_Name);
    if (!chefs || !loader) {
        engine::Log::Error("GameManager::UnlockAllChef: the chefs are not loaded");
        return;
    }
    for (const auto& [refId, chef] : loader->GetAllChefDataDict()) chefs->UnlockChef(refId, 0);
    SaveAllPlayerData();
}

void GameManager::OnRealName(const RealNameMessage& message) {
    // A failed check changes nothing and shows nothing.
    if (!message.isSuccess) return;
    PlayerMoneyData* money = GetPlayerMoneyData();
    if (!money) {
        engine::Log::Error("GameManager::OnRealName: the player data is not loaded");
        return;
    }
    money->AddGoldCount(Real_Name_Reward_Gold, Real_Name_Reward_Reason);
    // The hub screen may not be open; the gold is already credited by then, and only the effect is
    // left out.
    if (PassCenter* hub = PassCenter::Live()) hub->ShowRealNameEffect(Real_Name_Reward_Gold);
}

void GameManager::UnlockAllLevel() {
#ifdef BISTRO_RELEASE
    // It wipes the store: a release build carries none of it.
    engine::Log::Warning("GameManager::UnlockAllLevel is for test builds only");
#else
    // Empties the store but not the kind objects, so what follows adds to the data in memory, and
    // the final save writes that back.
    Store().DeleteAll();
    // Written back at once: with the version key present the next start does not take the store
    // for a first run.
    if (VersionManager* versions = GetVersionManager()) versions->SaveNewestVersion();
    PlayerMoneyData* money = GetPlayerMoneyData();
    PlayerCollectItemData* items = GetPlayerCollectItemData();
    PlayerPassData* pass = GetPlayerPassData();
    PlayerChefData* chefs = GetPlayerChefData();
    if (!money || !items || !pass || !chefs) {
        engine::Log::Error("GameManager::UnlockAllLevel: the player data is not loaded");
        return;
    }
    money->AddGoldCount(200000, "Debug");
    // Forty of each of these two items, added one at a time; the five items below get eighty each.
    for (const char* item : {"item_101", "item_102"})
        for (int i = 0; i < 40; ++i) items->AddItem(item, 1);
    for (const char* item : {"item_201", "item_202", "item_203", "item_204", "item_205"})
        for (int i = 0; i < 80; ++i) items->AddItem(item, 1);
    for (const auto& [refId, level] : GenerationDataManager::GetAllPassLevelData()) pass->AddPassLevelRefId(refId);

    // A dish already owned is skipped, because the same call also upgrades. A new one marks both
    // the menu's red point and its own, and becomes the newest function.
    auto dish = [&](const std::string& refId) {
        if (chefs->IsExistFoodMenu(refId)) return;
        chefs->unLockOrUpgradeFoodMenu(refId);
        PlayerRedPointData::SetActiveData("Menu");
        PlayerRedPointData::SetActiveData(refId);
        newFunctionRefId = refId;
    };
    // Works like dish, with the chef red points, but leaves newFunctionRefId alone.
    auto chef = [&](const std::string& refId) {
        if (chefs->IsUnlockChef(refId)) return;
        chefs->UnlockChef(refId, 0);
        PlayerRedPointData::SetActiveData("Chef");
        PlayerRedPointData::SetActiveData(refId);
    };
    auto device = [&](const std::string& refId) { pass->UnlockDevice(refId); };

    chefs->UnlockChefByFirst("chef_2", 1);
    chefs->UnlockChefByFirst("chef_3", 2);
    dish("foodMenu_4");
    device("device_1");
    dish("foodMenu_5");
    chef("chef_4");
    dish("foodMenu_7");
    dish("foodMenu_6");
    device("device_2");
    device("device_3");
    dish("foodMenu_8");
    device("device_4");
    dish("foodMenu_9");
    chef("chef_9");
    device("device_5");
    // Placed before the save, since it changes only the object in memory.
    UnlockTutorial();
    SaveAllPlayerData();
#endif
}

}  // namespace bistro
