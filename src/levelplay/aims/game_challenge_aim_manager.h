// Runs a challenge level: the intro panel that names the challenge and holds the game until the
// player taps start, the deeds and troubles of the challenge passed to its model, and the failure
// panel (main menu or restart) when the challenge fails or a customer leaves for lack of patience.
// A lost challenge level saves nothing but a failure report and the consecutive-failure count.
//
// Set-up: the component of the panel made from "prefabs/OperationPrefab/GameAim/ChallengeWindow";
// the hub makes it at level start on challenge levels and calls InitData with the challenge row.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "framework/base/base_base_behavior.h"
#include "levelplay/aims/challenge_aim_tip.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "shell/config/aim_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class GameChallengeAimManager : public BaseBaseBehavior {
public:
    static constexpr int Customer_Leave_Kind = 0;
    static constexpr int Aim_Failure_Kind = 1;
    static constexpr const char* Challenge_Scene_Pack = "UI/Common/ChallengeScenePack";
    static constexpr float Failure_Delay = 1.0f;

    std::vector<engine::SpritePtr> spriteArray;  // element 0: the failure panel's title picture
    engine::Ref<engine::SceneObject> failureBG;
    engine::Ref<engine::SceneObject> blackBG;
    engine::Ref<engine::SceneObject> contentObj;
    engine::Ref<engine::SceneObject> failureObj;
    engine::Ref<engine::SceneObject> resultEffectChi;
    std::unique_ptr<ChanllengeAim> chanllengeAim;
    engine::Ref<ChallengeAimTip> challengeAimTip;
    // A panel is animating; its buttons ignore taps.
    bool moveFlag = false;
    // The level has been lost (set once).
    bool IsFailure = false;

    // Builds the model of the row, fills the intro panel and holds the game until start.
    void InitData(const CommonAimDataPtr& row);
    // The start button.
    void OnClick();
    // The failure panel's buttons (only once its pop-in has ended): back to the hub without
    // saving, or the same level again.
    void OnClickAbandon();
    void OnClickAgain();
    void ShowChallengeAimTip(ChanllengeAim* model);
    void EnterChallengeCounter(int aimType);
    void EnterChallengeTimer(int aimType, const std::string& id);
    void ExitChallengeTimer(int aimType, const std::string& id);
    // Ends the level as lost (once): report, failure count, the failure panel with the star of
    // the kind marked "No", the game held.
    void EndGameImmediately(int kind);
    // The challenge star as the pause window shows it.
    bool CheckFinish() const;
    void ChangeChallengeIcon(int aimType);
    // The pictures of the challenge pack ("ChallengeScene_n", "Challenge_EventPic_" + type).
    static engine::SpritePtr GetChallengeSceneIcon(int aimType);
    static engine::SpritePtr GetChallengeEventIcon(int aimType);
    static std::string ChallengeSceneIconName(int aimType);

    ChanllengeAim* GetChanllengeAimModel() const { return chanllengeAim.get(); }
    ChallengeAimTip* GetChallengeAimTip() const { return challengeAimTip.get(); }
    // The game is held by this manager (the intro or the failure panel).
    bool IsHoldingGame() const { return holding_; }

protected:
    void Awake() override;
    void BaseUpdate() override;
    void IntervalUpdate() override {}

private:
    void Bind();
    void InitText(const CommonAimData& row);
    void HoldGame();
    void ReleaseGame();
    void ShowPart(const char* path, bool on);

    bool holding_ = false;
    bool bound_ = false;
};

}  // namespace bistro
