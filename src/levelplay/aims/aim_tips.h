// The plain aim tip ("AimTips_1"): the aim's text on a card that slides in like the other tips;
// when its aim is finished, a second after arriving a success mark grows in and a dark shade
// covers the card; after its two-second stay it slides out and returns to the pool.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "levelplay/aims/common_aim_tip.h"
#include "shell/config/aim_data.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

class AimTips : public CommonAimTip {
public:
    static constexpr float Slide_Time = 0.3f;
    static constexpr float Stay_Time = 2.0f;
    static constexpr float Success_Delay = 1.0f;
    static constexpr float Success_Grow_Time = 0.5f;

    engine::Ref<engine::SceneObject> blackObj;    // child "Black": the shade over a finished aim
    engine::Ref<engine::SceneObject> successObj;  // child "Success": the mark of a finished aim
    engine::Ref<engine::Text> text;               // child "Text"
    const StartAimData* startAimData = nullptr;   // rows live as long as the game
    bool finishFlag = false;

    void InitData(const StartAimData& row, GameAimTipManager* manager, int count);
    void RefreshData(const StartAimData& row, int count);
    void ShowAimTips() override;
    // Arrived or refreshed while resting: the stay starts again; a finished aim celebrates.
    void CheckLastTimes();
    void RefreshBackTimer();
    void HideAimTips();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void KillTweens();
    engine::Tween backTimer;
    engine::Tween successTimer;
    engine::Tween successGrow;
    bool celebrated_ = false;
};

}  // namespace bistro
