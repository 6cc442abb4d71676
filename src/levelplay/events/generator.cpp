/*
 * Drains a fuel clock in Update, pays time back in OnClick, and lets the clock's own callbacks
 * raise the warning and tell PowerEventManager that it has run dry. InitData must come first: it
 * makes the timer that Startup restarts and that Update and OnClick do nothing without. After a
 * tap, CheckPower reads the refilled clock, adjusts gauge, finger and flicker, and clears the
 * owner's isPowerCut. The isFever flag halts the draining until the refill begun by FeverEnd
 * completes.
 */
#include "levelplay/events/generator.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/events/power_event_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"

namespace bistro {

void Generator::InitData(PowerEventManager* owner, std::shared_ptr<const PowerCutEventData> row) {
    powerEventManager = owner;
    EventCenter* hub = EventCenter::instance.get();
    if (hub) tutorialManager = hub->gameTutorialManager;
    if (GameTutorialManager* tutorial = tutorialManager.get()) tutorial->ShowTutorialWindow();
    if (SubSpriteManager* sprites = SubSpriteManager::GetInstance()) {
        yellow = sprites->GetSubSprite(SubSpriteManagerConstant::EmoLoading_PACK, Yellow_Sprite);
        red = sprites->GetSubSprite(SubSpriteManagerConstant::EmoLoading_PACK, Red_Sprite);
    }
    const float total = row ? row->totalTime : 0;
    // With a total of 100, blinTime is 40 and the warning tick is set at 60 elapsed, the point
    // where IsEnterRed is about to hold. Both come from Red_Share, so the red sprite and the
    // finger's timing stay in step. A null row gives a total of 0.
    blinTime = Red_Share * total;
    powerTimer = std::make_unique<Timer>(total);
    auto warning = std::make_shared<TickEvent>(total - Red_Share * total);
    // The callbacks hold a Ref and look it up when they run, so one that fires after the generator
    // is gone does nothing.
    engine::Ref<Generator> self(this);
    warning->tick.Add([self] {
        if (Generator* g = self.get()) g->ReadyStartPower();
    });
    powerTimer->AddTickEvent(warning);
    engine::Ref<PowerEventManager> manager(owner);
    powerTimer->tick.Add([manager] {
        if (PowerEventManager* m = manager.get()) m->StopPower();
    });
    if (engine::SceneObject* obj = sceneObject()->Find("Animator")) animator = obj->GetComponent<engine::SkeletonGraphic>();
    if (engine::SceneObject* obj = sceneObject()->Find("LoadingBG/Loading")) loadingImage = obj->GetComponent<engine::Image>();
    if (engine::Image* gauge = loadingImage.get()) {
        if (yellow) gauge->sprite = yellow;
        gauge->fillAmount = 1;
    }
    if (engine::SceneObject* child = sceneObject()->Find("Button"))
        if (auto* button = child->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (Generator* g = self.get()) g->OnClick();
            });
    state = GeneratorState::Idle;
    Play("Idle", true);
    LayerUtils::CalAndSetupObjectOrder(sceneObject());
}

void Generator::Startup() {
    if (powerTimer) powerTimer->Restart();
}

bool Generator::IsReadyToEnd() const {
    EventCenter* hub = EventCenter::instance.get();
    GameAimManager* aims = hub ? hub->gameAimManager.get() : nullptr;
    return aims && aims->IsReadyToGameOver();
}

// Strictly less: with a blinTime of 40, 40 left is not yet red but 39.9 is. It is worked out from
// the clock at each call, so time won back can end the red phase.
bool Generator::IsEnterRed() const { return powerTimer && powerTimer->GetLeftTime() < blinTime; }

void Generator::Play(const char* animation, bool loop) {
    if (engine::SkeletonGraphic* art = animator.get()) art->SetAnimation(0, animation, loop);
}

void Generator::Update() {
    // At the end of the level, fuel, gauge and work state stay as they are. HideFinger then runs
    // every frame, which its early return allows for.
    if (IsReadyToEnd()) {
        HideFinger();
        return;
    }
    if (isFever || !powerTimer) return;
    const float dt = engine::Time::deltaTime();
    // The fuel runs down only while the generator idles.
    if (state == GeneratorState::Idle) powerTimer->Update(dt);
    // Written every frame, even while working, so a tween on fillAmount needs isFever set or it
    // would be overwritten here.
    if (engine::Image* gauge = loadingImage.get()) gauge->fillAmount = powerTimer->GetLeftTimeRate();
    if (state == GeneratorState::Work_1 || state == GeneratorState::Work_2) {
        workTime -= dt;
        if (workTime <= 0) {
            Play("Idle", true);
            state = GeneratorState::Idle;
        }
    }
    if (!IsEnterRed()) return;
    // The finger's clock advances only in the red phase. There the finger alternates between 1 s
    // shown and 3 s hidden, with fingerTime back at 0 on each switch.
    fingerTime += dt;
    if (fingerState == FingerState::Hide && fingerTime >= hideFingerTime)
        ShowFinger();
    else if (fingerState == FingerState::Show && fingerTime >= showFingerTime)
        HideFinger();
}

// The spell is set back to 0.5 s, not lengthened: a tap with 0.1 s left leaves 0.5, not 0.6.
void Generator::Work(bool fast) {
    state = fast ? GeneratorState::Work_2 : GeneratorState::Work_1;
    speed = fast ? 2.0f : 1.0f;
    workTime = Work_Time;
    Play(fast ? "Work2" : "Work1", true);
}

void Generator::OnClick() {
    if (IsReadyToEnd() || !powerTimer) return;
    const float now = engine::Time::time();
    // preOnClickTime starts at -1000, so the first tap is slow. A tap 0.2 s after the last one is
    // fast, one 0.3 s after it is not.
    const bool fast = now - preOnClickTime < Fast_Tap_Time;
    if (state == GeneratorState::Idle) {
        Play("Hit", false);
        engine::Ref<Generator> self(this);
        if (fast) {
            // State and workTime change at once, so the fuel stops draining with the tap while
            // "Hit" plays for 0.2 s. That leaves about 0.3 s of the spell for "Work2"; the state
            // check skips it if the spell is already over.
            state = GeneratorState::Work_2;
            speed = 2;
            workTime = Work_Time;
            engine::DelayedCall(this, Work_Start_Delay, [self] {
                if (Generator* g = self.get(); g && g->state == GeneratorState::Work_2) g->Play("Work2", true);
            });
        } else {
            // It keeps idling, its fuel running down, until it starts working.
            engine::DelayedCall(this, Work_Start_Delay, [self] {
                if (Generator* g = self.get()) g->Work(false);
            });
        }
    } else {
        // Runs before the time is paid back, so a tap on a working generator earns its own speed:
        // 2 if fast, 1 if slow.
        Work(fast);
    }
    preOnClickTime = now;
    // A slow tap on an idle generator gives back what the last working spell gave.
    powerTimer->AddTriggerTime(speed);
    // Has to follow the payback, because it decides by the time now left. With a blinTime of 40, a
    // fast tap at 39 left ends the red phase, one at 30 does not.
    CheckPower();
    if (GameAudioManager* audio = GameAudioManager::instance.get())
        audio->PlaySFX(OnClick_Sound_Swith ? AudioConstant::Customer_1 : AudioConstant::Customer_2);
    OnClick_Sound_Swith = !OnClick_Sound_Swith;
}

void Generator::CheckPower() {
    PowerEventManager* owner = powerEventManager.get();
    if (!IsEnterRed()) {
        if (owner) {
            owner->FullPower();
            owner->StopBlackBGAnimation();
        }
        if (engine::Image* gauge = loadingImage.get(); gauge && yellow) gauge->sprite = yellow;
        HideFinger();
    }
    // Tapping while the finger is hidden starts its 3 s wait again, so it stays away from a player
    // who keeps tapping.
    if (fingerState == FingerState::Hide) fingerTime = 0;
    if (owner && owner->isPowerCut) {
        engine::Log::Debug(" 重启发电机  ");
        owner->isPowerCut = false;
        // Continue goes on from the little time the tap has just won; Restart would hand back a
        // full gauge.
        powerTimer->Continue();
        owner->FullPower();
        owner->StartBlackBGAnimation();
    }
}

void Generator::ReadyStartPower() {
    if (engine::Image* gauge = loadingImage.get(); gauge && red) gauge->sprite = red;
    if (PowerEventManager* owner = powerEventManager.get()) owner->StartBlackBGAnimation();
    ShowFinger();
}

void Generator::ShowFinger() {
    fingerTime = 0;
    fingerState = FingerState::Show;
    if (GameTutorialManager* tutorial = tutorialManager.get()) tutorial->ShowHitFinger(transform().position());
}

void Generator::HideFinger() {
    fingerTime = 0;
    if (fingerState == FingerState::Hide) return;
    fingerState = FingerState::Hide;
    if (GameTutorialManager* tutorial = tutorialManager.get()) tutorial->HideFinger();
}

void Generator::StopPowerTimer() {
    if (powerTimer) powerTimer->Stop();
    // Serves as a general halt, not just for the fever: PowerEventManager also sets it through
    // this method when the challenge is lost and at the level's end.
    isFever = true;
}

void Generator::FeverEnd() {
    StopPowerTimer();
    if (engine::Image* gauge = loadingImage.get(); gauge && yellow) gauge->sprite = yellow;
    Play("Work2", true);
    engine::Image* gauge = loadingImage.get();
    if (!gauge) return;
    engine::Ref<Generator> self(this);
    // A refill still running is dropped first, so two tweens never drive the gauge or restart the
    // clock twice. The clock restarts only once the gauge reaches 1, so both begin full together.
    refill_.Kill();
    refill_ = engine::To([gauge] { return gauge->fillAmount; }, [gauge](float v) { gauge->fillAmount = v; }, 1.0f, Refill_Time)
                  .SetLink(sceneObject())
                  .OnComplete([self] {
                      Generator* g = self.get();
                      if (!g) return;
                      g->Play("Idle", true);
                      if (g->powerTimer) g->powerTimer->Restart();
                      g->isFever = false;
                  });
}

}  // namespace bistro
