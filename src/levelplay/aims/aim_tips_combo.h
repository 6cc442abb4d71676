// The progress tip of a start aim ("AimTips_2"): the aim's text, a fill of count / number and,
// when the aim is reached, a success animation. It slides in, rests two seconds (restarted by
// every new count of its aim), slides out and returns to the pool.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "levelplay/aims/common_aim_tip.h"
#include "shell/config/aim_data.h"

namespace engine {
class Image;
class Text;
class SceneObject;
}  // namespace engine

namespace bistro {

// The localised "AimTip_" text of a start aim below type 8, "{0}" replaced by the number to reach
// (without decimals when whole); empty for other types.
std::string AimTipText(int aimType, float number);

class AimTipsCombo : public CommonAimTip {
public:
    static constexpr float Slide_Time = 0.3f;
    static constexpr float Stay_Time = 2.0f;

    engine::Ref<engine::SceneObject> successAnimation;  // child "Animation"
    engine::Ref<engine::Text> text;                     // child "Text"
    engine::Ref<engine::Image> loadingImage;            // child "AimTipsLoadingBG/AimTipsLoading"
    const StartAimData* startAimData = nullptr;         // rows live as long as the game
    bool finishFlag = false;
    float maxTimes = 0;
    float crtTimes = 0;

    void InitData(const StartAimData& row, GameAimTipManager* manager, int count);
    void RefreshData(const StartAimData& row, int count);
    void CheckText();
    void ShowAimTips() override;
    void CheckLastTimes();
    void RefreshBackTimer();
    void HideAimTips();
    float GetCrtTimes() const { return crtTimes; }
    float GetFill() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Bind();
    engine::Tween backTimer;
};

}  // namespace bistro
