/*
 * Plays a decoration's animation, driven by a repeating timer or by a tap on its "Button" child.
 * Awake makes the timer in the Auto state only, and Update feeds it. Both triggers end in
 * BroadAnimation, which decides whether to play and which object to animate.
 */
#include "level/announce/animation_broad.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/timer.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "level/night/night_effect.h"
#include "shell/game_manager.h"

namespace bistro {

void AnimationBroad::Awake() {
    // An OnClick decoration keeps a null timer, hence the checks in Update and BroadAnimation. The
    // button below is wired in both states.
    if (state == BroadState::Auto) {
        timer = std::make_shared<Timer>(Interval_Time);
        engine::Ref<AnimationBroad> self(this);
        timer->tick.Add([self] {
            if (AnimationBroad* broad = self.get()) broad->BroadAnimation();
        });
        timer->Start();
    }
    if (engine::SceneObject* child = sceneObject()->Find("Button"))
        if (auto* button = child->GetComponent<engine::Button>()) {
            engine::Ref<AnimationBroad> self(this);
            // The listener may be called after the decoration is gone, so it looks the component
            // up again through the reference instead of capturing this.
            button->onClick.AddListener([self] {
                AnimationBroad* broad = self.get();
                if (!broad) return;
                if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
                broad->BroadAnimation();
            });
        }
}

void AnimationBroad::Update() {
    // Scaled time: the decoration rests while the game is paused.
    if (timer) timer->UpdateDeltaTime();
}

void AnimationBroad::BroadAnimation() {
    EventCenter* hub = EventCenter::instance.get();
    NightEffect* night = hub ? hub->nightEffect.get() : nullptr;
    GameManager* core = GameManager::instance.get();
    const bool lowEnd = core ? core->isLowEndDevice : false;
    // Still from nightfall on, except on a low-end device.
    if (night && night->isInNight && !lowEnd) return;
    switch (broadKind) {
        case BroadKind::WorkAnimation:
            AnimationUtils::PlayAnimation(sceneObject(), "Work", false);
            break;
        case BroadKind::SceneAnimation:
            if (engine::SceneObject* animator = sceneObject()->Find("Animator"))
                AnimationUtils::PlayAnimation(animator, "Play", false);
            else
                engine::Log::Debug("AnimationBroad \"{}\": no child \"Animator\"", name());
            break;
        case BroadKind::Defalut:
            AnimationUtils::PlayAnimation(sceneObject(), "Play", false);
            break;
    }
    // A tap at second 7 of a 10-second interval moves the next automatic play to second 17, so the
    // two do not follow closely on each other.
    if (timer) timer->Restart();
}

}  // namespace bistro
