// The challenge level's tip ("AimTips_3"): what is left of the challenge (deeds to reach, troubles
// left before failing, or the seconds of the oldest countdown), and its success animation.
#pragma once

#include "engine/core/object.h"
#include "levelplay/aims/common_aim_tip.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

class ChanllengeAim;

class ChallengeAimTip : public CommonAimTip {
public:
    static constexpr float Slide_Time = 0.3f;
    static constexpr float Leave_Delay = 2.0f;
    // The label's width and centre on the card, in canvas pixels.
    static constexpr float Full_Text_Width = 820.0f;
    static constexpr float Countdown_Text_Width = 580.0f;
    static constexpr float Countdown_Text_X = 150.0f;

    engine::Ref<engine::SceneObject> successAnimation;  // child "Animation"
    engine::Ref<engine::Text> text;                     // child "Text"
    engine::Ref<engine::SceneObject> counterObj;        // child "CounterAnimation"
    ChanllengeAim* aimData = nullptr;                   // owned by the challenge manager
    int curSecond = -1;

    void InitData(GameAimTipManager* manager, ChanllengeAim* model);
    void InitAimTip();
    void RefreshCounterData();
    void RefreshTimerData(int second, bool animate);
    void ShowSuccessAnimation(bool show);
    bool IsSuccessShown() const { return successShown_; }
    void ShowAimTips() override;
    void HideAimTips();
    const std::string& GetText() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Bind();
    void LayOutLabel();
    void SetLabel(std::string value);
    bool successShown_ = false;
};

}  // namespace bistro
