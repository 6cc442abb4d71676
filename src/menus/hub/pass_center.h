// The root of the hub scene: holds every manager and screen controller of the hub, so that hub
// screens (and the shell, the energy bar and the player data) reach one another only through it.
// It also shows the pending unlock and achievement notices, awards the all-outfits achievement and
// shows the reward of a finished identity verification.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class AudioSource;
}  // namespace engine

namespace bistro {

class GamePassManager;
class GameTutorialManager;
class GoldMenuManager;
class GameCollectItemManager;
class GameReadyMenuManager;
class LevelMenuController;
class SuiteMenuController;
class RedPointManager;
class UpgradeWindowController;
class SettingMenuController;
class NewFunctionController;
class CDKController;
class RateTipController;
class FurnitureController;
class SignController;

class PassCenter : public engine::Component {
public:
    // The hub root taken by the first root of a scene; kept when the root dies (a root whose
    // scene is gone reads as absent through Live()).
    static engine::Ref<PassCenter> instance;
    // The live hub root, or null outside the hub scene. Callers outside the hub test it first.
    static PassCenter* Live();

    // ---- Set in the hub scene; never changed by code ----
    engine::Ref<engine::SceneObject> canvasTransform;
    engine::Ref<GamePassManager> gamePassManager;
    engine::Ref<GameTutorialManager> gameTutorialManager;
    engine::Ref<GoldMenuManager> goldMenuManager;
    engine::Ref<GameCollectItemManager> gameCollectItemManager;
    engine::Ref<GameReadyMenuManager> gameReadyMenuManager;
    engine::Ref<LevelMenuController> levelMenuController;
    engine::Ref<SuiteMenuController> suiteMenuController;
    engine::Ref<RedPointManager> redPointManager;
    engine::Ref<UpgradeWindowController> upgradeWindowController;
    engine::Ref<SettingMenuController> settingMenuController;
    engine::Ref<NewFunctionController> newFunctionController;
    engine::Ref<CDKController> cdkController;
    engine::Ref<RateTipController> rateTipController;  // held for the scene
    engine::Ref<FurnitureController> furnitureController;
    engine::Ref<SignController> signController;
    engine::Ref<engine::AudioSource> bgAudio;  // held for the scene
    engine::Ref<engine::SceneObject> RecoveryMenuObj;  // the energy refill window

    static constexpr const char* Pudding_Skin_Achievement = "achievement_31";

    GamePassManager* GetGamePassManager() const;
    GameTutorialManager* GetGameTutorialManager() const;
    // The collection book comes later: its accessor hands out the handle itself.
    const engine::Ref<GameCollectItemManager>& GetGameCollectItemManager() const { return gameCollectItemManager; }
    GameReadyMenuManager* GetGameReadyMenuManager() const;

    // Shows the pending feature id (then empties it) followed by every achievement whose reward
    // is due, in record order, in one notice. Nothing pending: nothing opens.
    void ShowAchaieveTip();
    // Reaches "achievement_31" when exactly eight outfits are owned. Needs no live root.
    static void CheckPuddingSkinAchieve();
    // After the caller has added the gold: refresh the gold label, hide the identity button, show
    // the gold reward notice "reward_1_<gold>" and hide the identity prompt.
    void ShowRealNameEffect(int gold);

    // The notice ids ShowAchaieveTip would show now, in order (does not change anything).
    static std::vector<std::string> PendingNoticeIds();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace bistro
