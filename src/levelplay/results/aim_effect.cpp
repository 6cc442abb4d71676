/*
 * Drives one aim line through its states: Awake hides the effects, InitData stores the aim and its
 * result, ShowText writes the wording, and Show plays the celebration of a finished aim. Show
 * lights the star at once, while the backdrop follows on a timer and the word on the end of the
 * animation. IsShowDone reads the star and the backdrop back from the objects, so no separate
 * progress flag is kept.
 */
#include "levelplay/results/aim_effect.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/game_audio_manager.h"
#include "level/pause/pause_window.h"

namespace bistro {

void AimEffect::Awake() {
    engine::SceneObject* root = sceneObject();
    BGEffect = root->Find("BGEffect");
    // The flourish and the lit star belong to a finished aim: nothing of them shows before Show.
    if (engine::SceneObject* flourish = BGEffect.get()) flourish->SetActive(false);
    if (engine::SceneObject* lit = root->Find("Star/Lit")) lit->SetActive(false);
    if (engine::SceneObject* bg = root->Find("BG")) {
        BGImage = bg->GetComponent<engine::Image>();
        if (BGImage) BGImage->SetEnabled(false);
    }
    if (engine::SceneObject* word = Word()) word->SetActive(false);
}

engine::SceneObject* AimEffect::Word() const { return sceneObject()->Find("Word"); }

void AimEffect::InitData(CommonAimDataPtr aim, bool finished, bool challenge) {
    aimData = std::move(aim);
    isFinish = finished;
    isChanggle = challenge;
    // A line given new data hides its word again until ShowText or the end of the flourish brings
    // it back.
    if (engine::SceneObject* word = Word()) word->SetActive(false);
}

std::string AimEffect::AimText() const {
    if (!aimData) return {};
    return isChanggle ? PauseWindow::ChallengeAimText(*aimData) : PauseWindow::AimText(*aimData);
}

void AimEffect::ShowText() {
    engine::SceneObject* word = Word();
    if (!word) return;
    if (auto* label = word->GetComponent<engine::Text>()) label->text = AimText();
    word->SetActive(true);
}

bool AimEffect::IsStarLit() const {
    engine::SceneObject* lit = sceneObject()->Find("Star/Lit");
    // The check covers the parents too, so a lit star under a hidden line counts as not lit.
    return lit && lit->activeInHierarchy();
}

bool AimEffect::IsShowDone() const {
    if (!isFinish) return true;
    // A line without a backdrop image is done as soon as its star is lit.
    return IsStarLit() && (!BGImage || BGImage->enabled());
}

void AimEffect::Show() {
    if (!isFinish) return;
    if (engine::SceneObject* lit = sceneObject()->Find("Star/Lit")) lit->SetActive(true);
    if (auto* skeleton = BGEffect ? BGEffect->GetComponent<engine::SkeletonGraphic>() : nullptr) {
        BGEffect->SetActive(true);
        if (skeleton->HasAnimation("Play")) {
            engine::Ref<AimEffect> self(this);
            // Played without looping, so its completion brings the word back once.
            if (engine::TrackEntryPtr entry = skeleton->SetAnimation(0, "Play", false))
                entry->onComplete.Add([self](engine::TrackEntry&) {
                    if (!self) return;
                    if (engine::SceneObject* word = self->Word()) word->SetActive(true);
                });
        }
    }
    engine::Ref<AimEffect> self(this);
    // Linked to the line's object, so the timer does not outlive it; the callback still checks
    // both references before it touches the backdrop.
    engine::Timer(sceneObject(), Image_Delay).SetLink(sceneObject()).OnComplete([self] {
        if (self && self->BGImage) self->BGImage->SetEnabled(true);
    });
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX("GameOverAim");
}

}  // namespace bistro
