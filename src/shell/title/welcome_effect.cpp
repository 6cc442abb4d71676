/*
 * Show sets the prompt's word, then reveals the prompt and the button after a delay, and Enter
 * later hides the button and steadies the prompt.
 */
#include "shell/title/welcome_effect.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "shell/config/game_data_manager.h"
#include "shell/title/main_center.h"
#include "shell/title/tmp_start_button.h"

namespace bistro {

void WelcomeEffect::Show() {
    InitData();
    engine::Ref<WelcomeEffect> self(this);
    // Shared by the delayed and the immediate path; as it may run 1.7 seconds later, it looks the
    // effect up again first.
    auto appear = [self] {
        WelcomeEffect* effect = self.get();
        if (!effect) return;
        if (MainCenter* title = MainCenter::instance.get()) title->CheckLoginView();
        if (engine::SceneObject* prompt = effect->start.get()) prompt->SetActive(true);
        if (engine::SceneObject* welcome = effect->button.get()) welcome->SetActive(true);
    };
    if (!engine::DelayedCall(this, Show_Delay, appear)) {
        // Asleep (its object off): show at once rather than never.
        engine::Log::Debug("{}: the welcome view is not active; it shows at once", name());
        appear();
    }
}

// Reached from both Start and Show, whichever comes first; isInit makes the second call do
// nothing, so a later change of language needs UpdateStartSprite itself.
void WelcomeEffect::InitData() {
    if (isInit) return;
    isInit = true;
    UpdateStartSprite();
}

void WelcomeEffect::UpdateStartSprite() {
    engine::SceneObject* prompt = start.get();
    GameDataManager::ChangeContentTextByIdRichLabel(prompt ? prompt->Find("World") : nullptr, "ClickStart");
}

void WelcomeEffect::Enter() {
    // The button is hidden before the prompt is checked, so it goes even when there is no prompt.
    if (engine::SceneObject* welcome = button.get()) welcome->SetActive(false);
    engine::SceneObject* prompt = start.get();
    if (!prompt) return;
    if (auto* pulse = prompt->GetComponent<TmpStartButton>()) pulse->Hold();
    GameDataManager::ChangeContentTextByIdRichLabel(prompt->Find("World"), "Title_Opening");
}

}  // namespace bistro
