// The content of the ready menu: the chosen level's card (aims with stars, secret item, reward
// preview), its month-day title, arrows that browse to the neighbouring levels with a sideways
// slide of the cards, the chef slots, the tips, the heart flight and the patience item's view.
// Its two static texts are also how the level's pause window and aim banner word an aim.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "shell/config/aim_data.h"
#include "shell/config/pass_level_data.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

class ChooseChefButton;
class CommonEnergyFlyObj;
class GameReadyMenuManager;
class SubSpriteManager;

class ReadyMenuWindow : public engine::Component {
public:
    static constexpr const char* ReadyScene_Path = "prefabs/Pass/ReadyMenu/ReadyScene";
    static constexpr const char* Aim_Path = "prefabs/Pass/ReadyMenu/Aim";
    static constexpr const char* ChallengeAim_Path = "prefabs/Pass/ReadyMenu/ChallengeAim";
    static constexpr const char* Challenge_Scene_Pack = "UI/Common/ChallengeScenePack";
    static constexpr const char* Rank_Pack = "SignPack";
    static constexpr const char* Reward_Icon_Pack = "MaterialIcon";
    static constexpr float Card_Slide_Time = 0.25f;
    static constexpr float Card_Park_X = 1200.0f;
    // Local positions of the reward number with one digit and with two.
    static constexpr engine::Vec3 One_Digit_Num_Pos{-8, -86, 0};
    static constexpr engine::Vec3 Two_Digit_Num_Pos{-21.5f, -86, 0};

    // ---- Set in the hub scene ----
    engine::Ref<engine::SceneObject> dishesButtonListTransform;  // parent of the chef slots
    engine::Ref<engine::SceneObject> chefChooseItemPrefab;       // unused
    std::vector<engine::SpritePtr> itemNumArr;                   // digit images, index = digit
    engine::Ref<engine::Text> ReadyMenuTip_2;
    engine::Ref<engine::Text> ReadyMenuTip_3;
    // The flying heart's template path.
    std::string commonEnergyFlyObj = "prefabs/Pass/ReadyMenu/EnergyFlyObj";

    engine::Ref<SubSpriteManager> subSpriteManager;
    engine::Ref<GameReadyMenuManager> gameReadyMenuManager;
    std::map<int, engine::Ref<ChooseChefButton>> allChefButtonDict;
    std::vector<engine::Vec3> aimPositionArray{{0, 0, 0}, {0, -71, 0}, {0, -139, 0}};
    engine::Ref<engine::SceneObject> readyViewObj;
    engine::Ref<engine::SceneObject> leftArrowObj;
    engine::Ref<engine::SceneObject> rightArrowObj;
    engine::Ref<engine::SceneObject> allViewObj;
    PassLevelDataPtr crtPassLevelData;
    engine::Ref<engine::SceneObject> preReadySceneObj;
    engine::Ref<engine::SceneObject> crtReadySceneObj;
    engine::Ref<engine::SceneObject> nextReadySceneObj;
    bool IsReadyMoveIng = false;
    std::map<std::string, engine::SpritePtr> challengeSceneDict;

    // Fills the window for the ready menu's level.
    void Show();
    // The arrows: false the previous level, true the next one.
    void OnClickTurnToPassLevel(bool isRight);
    ChooseChefButton* GetChefButtonObj(int id) const;

    // The label of an aim of a normal level: "AimType_<type>", with the target number for aims up
    // to 20.
    static std::string GetAimText(uint8_t aimType, const CommonAimData& row);
    // The label of a challenge level's aim: "Challenge_Aim_<type>", with the number of a counter
    // row or the seconds of a timer row.
    static std::string GetChallengeAimText(const CommonAimData& row);

    // Flies num hearts from "EnergyBar" to "StartButton"; call runs once when the last lands (at
    // once for num 0 or less).
    void DoFlyEnergyAni(int num, std::function<void()> call);
    void CheckBounsTip();
    void InitConsumeItem();
    void ShowConsumeItemView(bool isShow);
    void CheckItemUseOrCancelBtn();
    void OnUseOrCancelClick();
    void OnClickBuyBtn();
    void OnClickChefButton(ChooseChefButton* chooseChefButton);

    // The one-time set-up; runs on the first activation (callable earlier, runs once).
    void Init();
    bool IsInitialized() const { return initialized_; }

    // The title text of a level ("5-3" for activity month 1, day 3).
    static std::string TitleText(const PassLevelData& level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::SceneObject* CreatReadyScene(const PassLevelData& level);
    void InitAllAim(engine::SceneObject* card, const PassLevelData& level);
    void InitChallengeImages(engine::SceneObject* row, uint8_t aimType);
    void InitItem(engine::SceneObject* card, const PassLevelData& level);
    void InitRewards(engine::SceneObject* card, const PassLevelData& level);
    void ChangeTitle();
    void CheckReadyArrow();
    void InitChefButton();
    void SetDigit(engine::SceneObject* target, int digit);

    bool initialized_ = false;
};

}  // namespace bistro
