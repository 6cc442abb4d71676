/*
 * Holds the level's managers in one hub, builds the level in a fixed order and passes calls
 * between its parts. Awake gathers managers, Start runs the numbered steps, and BaseUpdate and
 * IntervalUpdate drive the event waves and the change from jingle to level music. PauseGame and
 * ResumeGame rely on the time manager to tell overlapping holds apart. At closing,
 * DoFeverAfterEndGame notes that a fever is owed, DoFever shows it or goes straight on, and
 * OnEndFever runs the stored continuation. Manager references are tested before use, so a missing
 * manager skips its step.
 */
#include "level/hub/event_center.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/debug_gui.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/template_path_constant.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_input_data.h"
#include "framework/ui/common_interface.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/level_links.h"
#include "level/hub/scene_object_manager.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_combo_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/night/night_effect.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/events/event_tip_controller.h"
#include "platform/sdk_manager/report_type.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_constant_data.h"
#include "shell/config/game_constant_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro {

engine::Ref<EventCenter> EventCenter::instance;

// The wave manager's level comes first; the level selected in the player's pass data stands in
// while the wave manager is absent or has none. The result may still be null, so callers test it.
PassLevelDataPtr EventCenter::PlayedLevel() {
    if (EventCenter* hub = instance.get())
        if (GenerateEventManager* waves = hub->generateEventManager.get())
            if (PassLevelDataPtr level = waves->GetPassLevelData()) return level;
    if (GameManager* core = GameManager::instance.get())
        if (PlayerPassData* pass = core->GetPlayerPassData()) return pass->GetSelectPassLevelData();
    return nullptr;
}

namespace {

// Code 0 stands for no level at all. It matches no case in RunLevelTutorial, so no tutorial starts
// then.
int LevelCode(const EventCenter& hub) {
    if (GenerateEventManager* waves = hub.generateEventManager.get()) return waves->GetCrtPassLevel();
    PassLevelDataPtr level = EventCenter::PlayedLevel();
    return level ? level->GetPassLevelCode() : 0;
}

bool MusicOn() {
    GameManager* core = GameManager::instance.get();
    // Without a GameManager there is no setting to read, and music counts as switched on.
    return core ? core->IsOpenMusic : true;
}

}  // namespace

EventCenter::EventCenter() = default;
EventCenter::~EventCenter() = default;

// ---- Creation and start-up ----

void EventCenter::Awake() {
    // A living hub keeps its place when a second one wakes; only an empty reference or a hub
    // already being destroyed is replaced. OnDestroy relies on this when it compares the instance
    // with itself.
    if (!instance || instance->destroying()) instance = this;

    engine::SceneObject* self = sceneObject();
    sceneObjectManager = self->GetComponent<SceneObjectManager>();
    generateEventManager = self->GetComponent<GenerateEventManager>();
    gameTimeManager = self->GetComponent<GameTimeManager>();
    gameFoodManager = self->GetComponent<GameFoodManager>();
    // Added here, while the managers around it are looked up as components the object already
    // carries.
    gameItemManager = self->AddComponent<GameItemManager>();
    if (engine::SceneObject* managers = managerTransform.get())
        if (engine::SceneObject* events = managers->Find("GameEventManager"))
            gameEventManager = events->GetComponent<GameEventManager>();
    CheckInitIphoneX();
}

void EventCenter::Start() {
    // Read once for the whole start-up and possibly null. The later steps allow for that: the wave
    // count falls back to 0 and the entry report carries an empty level id.
    PassLevelDataPtr level = PlayedLevel();

    // 1. The satisfaction as it was before the level.
    if (DishesUnlockController* unlock = dishesUnlockController.get()) unlock->HandleMessage("CacheSatisfaction", "");
    // 2. The constant row.
    if (auto loader = GameDataManager::GetInstance().GetLoader<GameConstantLoader>(GameConstantLoader::File_Name))
        gameConstantData = loader->GetGameConstantData();
    // 3. The opening jingle.
    BroadBGMusic();
    // 4. The tutorial of the level, if it has one.
    RunLevelTutorial();
    // 5. The scene picture, tables, seats and machines.
    if (GameSceneManager* scene = gameSceneManager.get()) {
        // The scene manager is given the level and the parent view before it creates anything. The
        // tables and seats come from this step, so the tutorial call above runs before they exist.
        scene->InitSceneObject(level, sceneObjectView.get());
        scene->CreatSceneObject();
    }
    // 6. The level's events.
    if (GameEventManager* events = gameEventManager.get()) {
        // The event data is set up before CheckBigEvent looks at it.
        events->InitData();
        events->CheckBigEvent();
    }
    // 7. The cook positions; 8. the chefs.
    if (GameFoodManager* food = gameFoodManager.get()) food->InitData();
    if (GameChefManager* chefs = gameChefManager.get()) chefs->InitChefData();
    // 9. The top bar, with the level's wave count.
    if (TopbarController* topbar = topbarController.get()) {
        // Lives on the stack and is passed by address, so the top bar may read it only during
        // ShowView and must not keep the pointer.
        TopbarInputData input;
        input.totalWaveNumber = level && level->ruleData ? level->ruleData->GetTotalWaveNumer() : 0;
        topbar->ShowView(&input);
    }
    // 10. The challenge window of a challenge level; the news tip of a special wave.
    CheckAndLoadChallengeAimWindow();
    LoadEventTipWindow();
    // 11. The walk grid, now that every blocking object stands.
    if (Grid* grid = Grid::instance.get()) grid->InitSceneMap();
    // 12. The level entry report.
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get())
        sdk->Report(ReportType::enterLevel, level ? level->refId : std::string(), "进入关卡");
    // 13. No fever owed yet.
    isFerverOnGameEnd = false;
    // 14. A tablet matches the canvas to the screen's height.
    if (CommonInterface::GetInstance().isIPad())
        if (engine::SceneObject* canvas = canvasTransform.get())
            if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1;

    // Set last, so a true value means that every start-up step above has been passed.
    levelBuilt_ = true;
}

void EventCenter::RunLevelTutorial() {
    GameTutorialManager* tutorial = gameTutorialManager.get();
    // Played without the guided tutorial, no day runs as a tutorial day: the first day's guests
    // lose patience as on any other day.
    if (!tutorial || !tutorial->tutorialSwitch) return;
    // Stays -1 without tutorial data, which meets neither progress test below. Levels 10102 and
    // 10115 then start nothing, while 10101 and 10105 start their tutorial whatever the progress
    // is.
    int progress = -1;
    if (GameManager* core = GameManager::instance.get())
        if (PlayerTutorialData* data = core->GetplayerTutorialData()) progress = data->tutorialProgress;
    switch (LevelCode(*this)) {
        case 10101:
            tutorial->tutorialType = 1;
            tutorial->RunTutorial(1, 1);
            break;
        case 10102:
            // Runs only at progress exactly 1: a player at 0 or 2 who enters 10102 gets no
            // tutorial. The type is set before RunTutorial here and in the other cases, so it is
            // already in place when the tutorial begins.
            if (progress == 1) {
                tutorial->tutorialType = 3;
                tutorial->RunTutorial(3, 4);
            }
            break;
        case 10105:
            tutorial->tutorialType = 4;
            tutorial->RunTutorial(4, 1);
            break;
        case 10115:
            if (progress == 3) {
                tutorial->tutorialType = 5;
                tutorial->RunTutorial(5, 1);
            }
            break;
        default:
            break;
    }
}

void EventCenter::OnDestroy() {
    // Only the registered hub clears the reference. If a new hub has already taken over, the old
    // one's destruction must not wipe out its entry.
    if (instance.get() == this) instance.Reset();
}

// ---- Per frame ----

void EventCenter::BaseUpdate() {
    // Event time is reduced every frame by that frame's length, while the wave check itself waits
    // for IntervalUpdate.
    if (GenerateEventManager* waves = generateEventManager.get()) waves->ReduceEventTime(engine::Time::deltaTime());
    OnGUI();
}

void EventCenter::IntervalUpdate() {
    CheckMusic();
    if (GenerateEventManager* waves = generateEventManager.get()) waves->CheckUpdate();
}

void EventCenter::CheckMusic() {
    GameAudioManager* audio = GameAudioManager::instance.get();
    if (!audio) return;
    // musicFlag makes the change happen once. While the jingle plays nothing is done; the first
    // check that finds it ended sets the flag and starts the level music, and later checks return
    // here. The jingle must therefore be started before the first check, or the music would begin
    // without it.
    if (musicFlag || audio->IsMusicPlaying(AudioConstant::BG_Open)) return;
    musicFlag = true;
    audio->StopAndRemoveMusic(AudioConstant::BG_Open);
    // The music setting is applied before playback starts, so a player who has switched music off
    // does not hear the first moments of it.
    audio->VoiceAudiocSource(AudioConstant::OperationBGM, MusicOn());
    audio->PlayMusic(AudioConstant::OperationBGM);
}

void EventCenter::BroadBGMusic() {
    GameAudioManager* audio = GameAudioManager::instance.get();
    if (!audio) return;
    audio->VoiceAudiocSource(AudioConstant::BG_Open, MusicOn());
    audio->PlayAudioWithoutSwitch(AudioConstant::BG_Open);
}

void EventCenter::CheckInitIphoneX() {
    GameManager* core = GameManager::instance.get();
    if (!core || !core->isIphoneX) return;
    // Changes the camera only on a device flagged by GameManager; on others the size set in the
    // scene stays.
    if (engine::Camera* camera = mainCamera.get()) camera->orthographicSize = IphoneX_Camera_Size;
}

void EventCenter::LoadEventTipWindow() {
    GenerateEventManager* waves = generateEventManager.get();
    // Needs a special event in the wave data, and the last test keeps a second call from opening
    // another window once the controller is known.
    if (!waves || !waves->GetSpecialEventData() || eventTipController) return;
    engine::SceneObject* window = engine::Resources::Current().Instantiate(TemplatePathConstant::Event_Tip_Window, canvasTransform.get());
    if (!window) return;
    eventTipController = window->GetComponentInChildren<EventTipController>(true);
    // Listed so that CloseWhenGameOver hides the window when the level ends.
    closeObjList.emplace_back(window);
}

// Only a level with challenge data gets this window. The manager found inside it is what
// IsChallengeAim() without an argument tests and what the Enter and Exit calls below forward to,
// so before this step they report no challenge and do nothing.
void EventCenter::CheckAndLoadChallengeAimWindow() {
    PassLevelDataPtr level = PlayedLevel();
    if (!level || !level->aimTipData) return;
    std::shared_ptr<CommonAimData> aim = level->aimTipData->GetChallengeAimData();
    if (!aim) return;
    engine::SceneObject* window = engine::Resources::Current().Instantiate(Challenge_Window_Path, canvasTransform.get());
    if (!window) return;
    // Position and scale are set explicitly after parenting to the canvas, so the values stored in
    // the template do not matter.
    window->transform().SetLocalPosition({0, 0, 0});
    window->transform().SetLocalScale({1, 1, 1});
    gameChallengeAimManager = window->GetComponentInChildren<GameChallengeAimManager>(true);
    if (GameChallengeAimManager* challenge = gameChallengeAimManager.get()) challenge->InitData(aim);
}

// ---- Ignore-pause lists ----

void EventCenter::AddIgnoreTimeObj(uint8_t kind, engine::SceneObject* obj) {
    if (!obj) return;
    // The index operator creates the list for a kind seen for the first time. Duplicates are not
    // filtered: an object added twice has two entries and needs two removals to leave the list.
    ignoeTimeObjDict[kind].emplace_back(obj);
    AnimationUtils::GamePauseAffectAnimation(obj, false);
}

void EventCenter::RemoveTimeObj(uint8_t kind, engine::SceneObject* obj) {
    auto it = ignoeTimeObjDict.find(kind);
    if (it == ignoeTimeObjDict.end() || !obj) return;
    // Comes before the search, so the animation follows the pause again even if the object is not
    // in this kind's list. A kind that was never added returns earlier and changes nothing.
    AnimationUtils::GamePauseAffectAnimation(obj, true);
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [obj](const engine::Ref<engine::SceneObject>& r) { return r == obj; });
    // Erases one entry only, the first match.
    if (found != list.end()) list.erase(found);
}

// Switches a whole kind at once without changing its list. A kind without a list is ignored, and
// objects that no longer exist are passed over.
void EventCenter::GamePauseAffectAnimation(uint8_t kind, bool affect) {
    auto it = ignoeTimeObjDict.find(kind);
    if (it == ignoeTimeObjDict.end()) return;
    // A copy: a switched animation may add or remove list entries.
    const auto list = it->second;
    for (const auto& ref : list)
        if (engine::SceneObject* obj = ref.get()) AnimationUtils::GamePauseAffectAnimation(obj, affect);
}

// ---- Accessors ----

std::string EventCenter::GetCurLevel() const {
    PassLevelDataPtr level = PlayedLevel();
    return level ? level->refId : std::string();
}

// This accessor and those that follow return plain pointers that are null when the manager is not
// set or is gone. Callers should test the result and not store it beyond the manager's life.
SceneObjectManager* EventCenter::GetSceneObjectManager() const { return sceneObjectManager.get(); }
GenerateEventManager* EventCenter::GetGenerateEventManager() const {
    return generateEventManager.get();
}
SeatManager* EventCenter::GetSeatManager() const {
    return seatManager.get();
}
AnimationEventManager* EventCenter::GetAnimationEventManager() const {
    return animationEventManager.get();
}
GameFoodManager* EventCenter::GetGameFoodManager() const { return gameFoodManager.get(); }
GameComboManager* EventCenter::GetGameComboManager() const { return gameComboManager.get(); }
GameAimTipManager* EventCenter::GetGameAimTipManager() const {
    return gameAimTipManager.get();
}
GameTimeManager* EventCenter::GetGameTimeManager() const { return gameTimeManager.get(); }
GameTutorialManager* EventCenter::GetGameTutorialManager() const {
    return gameTutorialManager.get();
}
GameOverManager* EventCenter::GetGameOverManager() const {
    return gameOverManager.get();
}
GameAimManager* EventCenter::GetGameAimManager() const {
    return gameAimManager.get();
}
GameWalletManager* EventCenter::GetGameWalletManager() const {
    return gameWalletManager.get();
}
GameBinTipManager* EventCenter::GetGameBinTipManager() const { return gameBinTipManager.get(); }
GameWaiterManager* EventCenter::GetGameWaiterManager() const {
    return gameWaiterManager.get();
}
GameDiningFlowManager* EventCenter::GetGameDiningFlowManager() const {
    return gameDiningFlowManager.get();
}
GameChefManager* EventCenter::GetGameChefManager() const { return gameChefManager.get(); }
GameSceneManager* EventCenter::GetGameSceneManager() const { return gameSceneManager.get(); }

// ---- End of the level ----

bool EventCenter::IsGameOver() const {
    // Without a game-over manager the level counts as still running.
    if (GameOverManager* over = gameOverManager.get()) return over->gameOverFlag;
    return false;
}

// Hides the listed windows but neither destroys them nor empties the list, so calling it again is
// harmless.
void EventCenter::CloseWhenGameOver() {
    for (const auto& ref : closeObjList)
        if (engine::SceneObject* obj = ref.get()) obj->SetActive(false);
}

// Passes one switch to the dishes on the tables and to the bin. DoFever calls it with true when
// the fever is shown.
void EventCenter::CloseAllBoxColliderWhenFever(bool isClose) {
    if (SeatManager* seats = seatManager.get()) seats->CloseAllDishesBoxCollider(isClose);
    if (GameBinTipManager* bin = gameBinTipManager.get()) bin->CloseAllDishesBoxCollider(isClose);
}

// ---- Pause for pop-ups ----

void EventCenter::PauseGame() {
    GameTimeManager* time = gameTimeManager.get();
    // Only the first of overlapping pauses holds the chefs and the season effect.
    if (time && !time->HoldGameplay()) return;
    if (GameChefManager* chefs = gameChefManager.get()) chefs->PauseChefWhenGetItem();
    if (GameSceneManager* scene = gameSceneManager.get()) scene->PauseSceneEffet();
}

void EventCenter::ResumeGame() {
    GameTimeManager* time = gameTimeManager.get();
    // Only the release of the last pause lets the game run again.
    if (time && !time->ReleaseGameplay()) return;
    if (GameChefManager* chefs = gameChefManager.get()) chefs->ResumeChefWhenGetItem();
    if (GameSceneManager* scene = gameSceneManager.get()) scene->ResumeSceneEffect();
}

// The pool also holds coins and stars set off while the pause lasts.
void EventCenter::PauseGlodAndStar() {
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->PauseGlodAndStar();
}

void EventCenter::OnResumeGlodAndStar() {
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->OnResumeGlodAndStar();
}

// ---- Challenge levels ----

bool EventCenter::IsChallengeAim() const {
    return static_cast<bool>(gameChallengeAimManager);
}

// Reads the level's data and not the loaded window, so it can answer before start-up reaches the
// challenge step. Only the first aim's type is compared; a match further down the list does not
// count.
bool EventCenter::IsChallengeAim(int aimType) const {
    PassLevelDataPtr level = PlayedLevel();
    if (!level || !level->aimTipData || !level->aimTipData->IsChallengeAim()) return false;
    return static_cast<int>(level->aimTipData->GetFirstAimType()) == aimType;
}

// This call and the two timer calls below do nothing in a level without a challenge manager, so
// callers need not ask IsChallengeAim first.
void EventCenter::EnterChallengeAim(int aimType) {
    if (GameChallengeAimManager* challenge = gameChallengeAimManager.get()) challenge->EnterChallengeCounter(aimType);
}

void EventCenter::EnterChallengeAimTimer(int aimType, const std::string& id) {
    if (GameChallengeAimManager* challenge = gameChallengeAimManager.get()) challenge->EnterChallengeTimer(aimType, id);
}

void EventCenter::ExitChallengeAimTimer(int aimType, const std::string& id) {
    if (GameChallengeAimManager* challenge = gameChallengeAimManager.get()) challenge->ExitChallengeTimer(aimType, id);
}

void EventCenter::CheckEndGameWhenCustomerLeave() {
    if (!IsChallengeAim()) return;
    // A tween of the hub's own transform used as a one-second timer on game time.
    engine::Ref<EventCenter> self(this);
    // The callback holds a reference instead of a bare pointer, because the hub may be destroyed
    // within that second. The challenge manager is looked up again when the timer ends for the
    // same reason.
    engine::Timer(sceneObject(), 1.0f).OnComplete([self] {
        if (!self) return;
        if (GameChallengeAimManager* challenge = self->gameChallengeAimManager.get())
            challenge->EndGameImmediately(GameChallengeAimManager::Customer_Leave_Kind);
    });
}

void EventCenter::CheckSuccessChallenge() {
    if (GameChallengeAimManager* challenge = gameChallengeAimManager.get())
        if (challenge->challengeAimTip) challenge->challengeAimTip->ShowSuccessAnimation(true);
}

// ---- Patience item ----

void EventCenter::ReduceItemBuffCount() {
    GameManager* core = GameManager::instance.get();
    if (!core) return;
    PlayerMoneyData* money = core->GetPlayerMoneyData();
    // The count is reduced only while a buff is left, so calling this with none is harmless.
    if (money && money->GetItemPatientBuff() > 0) money->ReducetemPatientCount();
}

float EventCenter::GetConsumeItemBuff() const {
    GameManager* core = GameManager::instance.get();
    if (!core) return 0;
    PlayerMoneyData* money = core->GetPlayerMoneyData();
    // Missing player data gives 0, the same value as having no buff.
    return money ? money->GetItemPatientBuff() : 0.0f;
}

engine::SceneObject* EventCenter::GetCanvasWindow(const std::string& windowName) const {
    engine::SceneObject* canvas = canvasTransform.get();
    if (!canvas) return nullptr;
    // Looks at the canvas's direct children only and returns the first with that name; a window
    // nested deeper is not found.
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->GetChild(i)->name() == windowName) return canvas->GetChild(i);
    return nullptr;
}

// ---- Fever at closing ----

void EventCenter::DoFever(std::function<void()> callback) {
    // With no fever owed the callback runs at once, before DoFever returns. Otherwise it is stored
    // until OnEndFever, and another DoFever call in the meantime replaces it.
    if (!isFerverOnGameEnd) {
        if (callback) callback();
        return;
    }
    FerverOnGameEndCallback = std::move(callback);
    // The fever window is created on first use and shown again later through the stored
    // controller.
    if (!feverController)
        if (engine::SceneObject* obj = engine::Resources::Current().Instantiate(Fever_Heaven_Path, canvasTransform.get()))
            feverController = obj->GetComponentInChildren<FeverController>(true);
    // The controller gets a bare pointer; the shared pointer in the hub keeps the data alive until
    // DoFeverAfterEndGame replaces it.
    if (FeverController* fever = feverController.get()) fever->ShowView(isFerverOnGameEnddata.get());
    CloseAllBoxColliderWhenFever(true);
}

// Only records the debt and its data; nothing is shown until DoFever is called, so this call has
// to come first.
void EventCenter::DoFeverAfterEndGame(std::shared_ptr<const MVCInputData> data) {
    isFerverOnGameEnd = true;
    isFerverOnGameEnddata = std::move(data);
}

void EventCenter::OnEndFever() {
    // Cleared before the continuation runs: a DoFever call inside it then goes straight on, and a
    // fever newly owed by it is not wiped out afterwards.
    isFerverOnGameEnd = false;
    // Taken out first: the continuation may owe a fever again.
    std::function<void()> next = std::move(FerverOnGameEndCallback);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly to keep an
    // old continuation from running twice.
    FerverOnGameEndCallback = nullptr;
    if (next) next();
}

// ---- Debug buttons ----

void EventCenter::OnGUI() {
    if (GameManager::isRelease) return;
    DrawDebugButtons();
}

void EventCenter::DrawDebugButtons() {
    using engine::DebugGui;
    if (DebugGui::Button({0, 0, 100, 60}, "跳过新手引导")) {
        if (GameManager* core = GameManager::instance.get()) {
            core->UnlockTutorial();
            // Saved before the scene change, so the unlocked tutorial is stored by the time the
            // new scene loads.
            core->SaveAllPlayerData();
            core->LoadScene(1);
        }
    }
    // Marks every aim as finished before the result is shown and saved. Two buttons share it; the
    // second also calls EndPass, once the saving is done.
    const auto finishAims = [this] {
        PassLevelDataPtr level = PlayedLevel();
        if (level && level->aimTipData)
            for (const auto& aim : level->aimTipData->GetAllAimDataList())
                if (aim) aim->SetDebugFinish();
        if (DishesUnlockController* unlock = dishesUnlockController.get()) unlock->ShowView();
        if (GameOverManager* over = gameOverManager.get()) over->SaveEndPassData();
    };
    if (DebugGui::Button({0, 70, 100, 60}, "进入结算界面")) finishAims();
    if (DebugGui::Button({0, 130, 100, 60}, "完成当前关卡")) {
        finishAims();
        if (GameOverManager* over = gameOverManager.get()) over->EndPass();
    }
    if (DebugGui::Button({0, 190, 100, 60}, "进入Fever准备状态")) {
        if (TopbarController* topbar = topbarController.get())
            for (const char* letter : {"Z", "A", "P", "P", "Z"})
                topbar->HandleMessage("GetZappzLetter", std::string(letter) + "_16_9");
    }
    // Takes the same path as a real closing: the animation appears only if a fever is owed, and
    // otherwise the log line is written at once.
    if (DebugGui::Button({0, 250, 100, 60}, "播放Fever动画")) DoFever([] { engine::Log::Debug("OnEndFever"); });
}

}  // namespace bistro
