// The in-level hub: the root of the level scene, one per scene. It gathers the level's managers,
// builds the level in a fixed order on its first frame, drives the wave countdown and the music,
// keeps the lists of objects whose animations move during pause, pauses gameplay for pop-ups, plays
// the fever owed at closing and forwards the challenge levels' notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/base_base_behavior.h"

namespace engine {
class Camera;
}

namespace bistro {

class MVCInputData;
struct PassLevelData;
struct GameConstantData;
class NightEffect;
class SeatManager;
class AnimationEventManager;
class GameComboManager;
class GameAimTipManager;
class GameTutorialManager;
class GameOverManager;
class GameAimManager;
class GameWalletManager;
class GameBinTipManager;
class GameWaiterManager;
class GameDiningFlowManager;
class GameChefManager;
class GameSceneManager;
class TopbarController;
class DishesUnlockController;
class EventTipController;
class SceneObjectManager;
class GenerateEventManager;
class GameTimeManager;
class GameFoodManager;
class GameItemManager;
class GameEventManager;
class GameChallengeAimManager;
class FeverController;
class MVCController;

class EventCenter : public BaseBaseBehavior {
public:
    // The kinds of the ignore-pause lists.
    static constexpr uint8_t Default_Type = 1;  // floor objects: season effect, event and item effects
    static constexpr uint8_t Fever_Type = 2;    // what moves during the fever stage: coins, stars, dishes...
    static constexpr uint8_t Chef_Type = 3;     // the chef buttons' animations and leaf effects

    static constexpr const char* Fever_Heaven_Path = "prefabs/OperationPrefab/Fever/FeverHeaven";
    static constexpr const char* Challenge_Window_Path = "prefabs/OperationPrefab/GameAim/ChallengeWindow";
    // Orthographic size of the level camera on a notch layout.
    static constexpr float IphoneX_Camera_Size = 34.0f;

    // The hub of the current level scene; empty outside a level.
    static engine::Ref<EventCenter> instance;
    // The level being played: the wave manager's record, else the level-progress selection; null
    // when neither is there.
    static std::shared_ptr<const PassLevelData> PlayedLevel();

    // ---- Set in the level scene ----
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::SceneObject> managerTransform;
    engine::Ref<engine::SceneObject> canvasTransform;
    engine::Ref<engine::SceneObject> windowTransform;
    engine::Ref<engine::SceneObject> sceneObjectView;
    engine::Ref<NightEffect> nightEffect;
    std::vector<engine::Ref<engine::SceneObject>> closeObjList;
    engine::Ref<SeatManager> seatManager;
    engine::Ref<AnimationEventManager> animationEventManager;
    engine::Ref<GameComboManager> gameComboManager;
    engine::Ref<GameAimTipManager> gameAimTipManager;
    engine::Ref<GameTutorialManager> gameTutorialManager;
    engine::Ref<GameOverManager> gameOverManager;
    engine::Ref<GameAimManager> gameAimManager;
    engine::Ref<GameWalletManager> gameWalletManager;
    engine::Ref<GameBinTipManager> gameBinTipManager;
    engine::Ref<GameWaiterManager> gameWaiterManager;
    engine::Ref<GameDiningFlowManager> gameDiningFlowManager;
    engine::Ref<GameChefManager> gameChefManager;
    engine::Ref<GameSceneManager> gameSceneManager;
    engine::Ref<TopbarController> topbarController;
    engine::Ref<DishesUnlockController> dishesUnlockController;
    engine::Ref<EventTipController> eventTipController;

    // ---- Gathered from the hub's own object when it is created ----
    engine::Ref<SceneObjectManager> sceneObjectManager;
    engine::Ref<GenerateEventManager> generateEventManager;
    engine::Ref<GameTimeManager> gameTimeManager;
    engine::Ref<GameFoodManager> gameFoodManager;
    engine::Ref<GameItemManager> gameItemManager;
    engine::Ref<GameEventManager> gameEventManager;

    // ---- Set later ----
    std::shared_ptr<const GameConstantData> gameConstantData;  // on the first frame
    engine::Ref<GameChallengeAimManager> gameChallengeAimManager;  // challenge levels only
    engine::Ref<FeverController> feverController;                 // when the fever is first shown
    engine::Ref<MVCController> doubleGoldMenu;                    // by the results window

    // The opening jingle has ended and the level music was started.
    bool musicFlag = false;
    // List kind to the objects of that kind; a list is made when its first object is added.
    std::map<uint8_t, std::vector<engine::Ref<engine::SceneObject>>> ignoeTimeObjDict;
    // The fever owed at closing, the fever view's input and the rest of the closing sequence.
    bool isFerverOnGameEnd = false;
    std::shared_ptr<const MVCInputData> isFerverOnGameEnddata;
    std::function<void()> FerverOnGameEndCallback;

    EventCenter();
    ~EventCenter() override;

    // ---- Ignore-pause lists ----
    // Appends the object to its kind's list and makes its animation ignore the pause at once.
    void AddIgnoreTimeObj(uint8_t kind, engine::SceneObject* obj);
    // Makes the animation obey the pause again and takes it off the list; nothing without a list.
    void RemoveTimeObj(uint8_t kind, engine::SceneObject* obj);
    // affect true: the listed animations stop at time scale 0; false: they keep moving.
    void GamePauseAffectAnimation(uint8_t kind, bool affect);
    void PauseFloorAnimation() { GamePauseAffectAnimation(Default_Type, true); }
    void ResumeFloorAnimation() { GamePauseAffectAnimation(Default_Type, false); }

    // ---- Music and layout ----
    void CheckMusic();
    void BroadBGMusic();
    void CheckInitIphoneX();
    void CheckAndLoadChallengeAimWindow();
    // A level whose waves hold a special one gets the news tip that announces it.
    void LoadEventTipWindow();

    // ---- Accessors ----
    // The text id of the level being played; empty when there is none.
    std::string GetCurLevel() const;
    std::shared_ptr<const GameConstantData> GetGameConstantData() const { return gameConstantData; }
    SceneObjectManager* GetSceneObjectManager() const;
    SeatManager* GetSeatManager() const;
    AnimationEventManager* GetAnimationEventManager() const;
    GenerateEventManager* GetGenerateEventManager() const;
    GameFoodManager* GetGameFoodManager() const;
    GameComboManager* GetGameComboManager() const;
    GameAimTipManager* GetGameAimTipManager() const;
    GameTimeManager* GetGameTimeManager() const;
    GameTutorialManager* GetGameTutorialManager() const;
    GameOverManager* GetGameOverManager() const;
    GameAimManager* GetGameAimManager() const;
    GameWalletManager* GetGameWalletManager() const;
    GameBinTipManager* GetGameBinTipManager() const;
    GameWaiterManager* GetGameWaiterManager() const;
    GameDiningFlowManager* GetGameDiningFlowManager() const;
    GameChefManager* GetGameChefManager() const;
    GameSceneManager* GetGameSceneManager() const;

    // ---- End of the level ----
    // The level has ended (the results' game-over flag).
    bool IsGameOver() const;
    // Hides every object of closeObjList.
    void CloseWhenGameOver();
    // Disables (true) or enables (false) every drop target for dishes.
    void CloseAllBoxColliderWhenFever(bool isClose);

    // ---- Pause for pop-ups ----
    // Time scale 0, chefs and the season effect held. Pauses overlap safely: the game runs again
    // only when every pause taken has been released.
    void PauseGame();
    void ResumeGame();
    // Holds or releases every flying coin and star.
    void PauseGlodAndStar();
    void OnResumeGlodAndStar();

    // ---- Challenge levels ----
    // The level has a challenge manager.
    bool IsChallengeAim() const;
    // The aim table holds exactly one aim and it is of that type.
    bool IsChallengeAim(int aimType) const;
    void EnterChallengeAim(int aimType);
    void EnterChallengeAimTimer(int aimType, const std::string& id);
    void ExitChallengeAimTimer(int aimType, const std::string& id);
    // A customer left unserved: a challenge level fails one second of game time later.
    void CheckEndGameWhenCustomerLeave();
    void CheckSuccessChallenge();

    // ---- Patience item ----
    void ReduceItemBuffCount();
    float GetConsumeItemBuff() const;

    // The child of the level canvas with that name, or null.
    engine::SceneObject* GetCanvasWindow(const std::string& windowName) const;

    // ---- Fever at closing ----
    // Plays the owed fever, then the callback; with none owed the callback runs at once.
    void DoFever(std::function<void()> callback);
    void DoFeverAfterEndGame(std::shared_ptr<const MVCInputData> data);
    void OnEndFever();

    // Which start-up steps have run, for the checks of the level's start order.
    bool IsLevelBuilt() const { return levelBuilt_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void BaseUpdate() override;
    void IntervalUpdate() override;
    void OnGUI();

private:
    void RunLevelTutorial();
    void DrawDebugButtons();

    bool levelBuilt_ = false;
};

}  // namespace bistro
