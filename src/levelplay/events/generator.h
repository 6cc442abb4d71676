// The generator of the power-cut event: a machine with a fuel gauge that runs down over the day's
// time while it idles. With 40 % of the time left the gauge turns red, the room starts to flicker
// and a finger points at it; each tap wins time back (two seconds for a quick tap, one otherwise)
// and keeps it working for half a second, during which the gauge stands still. Run dry, it cuts the
// power until the next tap.
//
// Set-up: the component of the power window's child "Generator" (children "Animator", the gauge
// "LoadingBG/Loading" and the tap area "Button"); PowerEventManager calls InitData.
#pragma once

#include <memory>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/base/timer.h"
#include "shell/config/event_data.h"

namespace bistro {

class GameTutorialManager;
class PowerEventManager;

enum class GeneratorState : int { Idle = 0, Hit = 1, Work_1 = 2, Work_2 = 3 };
enum class FingerState : int { Show = 0, Hide = 1 };

class Generator : public engine::Component {
public:
    // The red phase: the last 40 % of the fuel.
    static constexpr float Red_Share = 0.4f;
    static constexpr float Fast_Tap_Time = 0.25f;
    static constexpr float Work_Time = 0.5f;
    static constexpr float Work_Start_Delay = 0.2f;
    static constexpr float Refill_Time = 2;
    static constexpr const char* Yellow_Sprite = "GUI-EmoLoadingBar1";
    static constexpr const char* Red_Sprite = "GUI-EmoLoadingBar3";

    engine::Ref<engine::SkeletonGraphic> animator;
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<PowerEventManager> powerEventManager;
    engine::Ref<GameTutorialManager> tutorialManager;
    std::unique_ptr<Timer> powerTimer;
    float blinTime = 0;
    engine::SpritePtr yellow, red;
    GeneratorState state = GeneratorState::Idle;
    float speed = 1;
    float preOnClickTime = -1000;
    float workTime = 0;
    bool isFever = false;
    bool OnClick_Sound_Swith = false;
    FingerState fingerState = FingerState::Hide;
    float showFingerTime = 1;
    float hideFingerTime = 3;
    float fingerTime = 0;

    void InitData(PowerEventManager* owner, std::shared_ptr<const PowerCutEventData> row);
    // The fuel clock restarts from 0 and runs.
    void Startup();
    void OnClick();
    void CheckPower();
    void ReadyStartPower();
    void ShowFinger();
    void HideFinger();
    // The fuel clock stopped for good.
    void StopPowerTimer();
    void FeverEnd();
    bool IsEnterRed() const;
    void ChangeState(GeneratorState next) { state = next; }

protected:
    void Update() override;

private:
    void Work(bool fast);
    void Play(const char* animation, bool loop);
    bool IsReadyToEnd() const;
    engine::Tween refill_;
};

}  // namespace bistro
