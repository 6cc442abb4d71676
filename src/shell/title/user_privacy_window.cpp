/*
 * Finds the two tip views in Awake, then in Start ties each button, by its path under the window,
 * to one of the window's own methods. Opening and closing switch scene objects on and off, and
 * only confirming stores anything.
 */
#include "shell/title/user_privacy_window.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "framework/utils/common_utils.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

void UserPrivacyWindow::Awake() {
    userTipView = sceneObject()->Find("UserTipView");
    privateTipView = sceneObject()->Find("PrivateTipView");
    // Only logged: the methods that use the views check them for null, so the rest of the notice
    // still works.
    if (!userTipView || !privateTipView) engine::Log::Error("{}: the privacy notice lacks its two views", name());
}

void UserPrivacyWindow::Start() {
    Bind("Content/UserTipBtn", &UserPrivacyWindow::ShowUserTip);
    Bind("Content/PrivateTipBtn", &UserPrivacyWindow::ShowPrivateTip);
    Bind("CancleBtn", &UserPrivacyWindow::Hide);
    Bind("DoneBtn", &UserPrivacyWindow::Done);
    // A tap on the backdrop closes both tips but leaves the notice itself open.
    Bind("BlackBG", &UserPrivacyWindow::HideTips);
}

void UserPrivacyWindow::Bind(const char* path, void (UserPrivacyWindow::*action)()) {
    engine::SceneObject* obj = sceneObject()->Find(path);
    auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
    // A missing button costs only its own action; Start goes on to bind the others.
    if (!button) {
        engine::Log::Error("{}: the privacy notice has no button {}", name(), path);
        return;
    }
    // The listener holds a Ref and looks it up at each click, so a click after the window is
    // destroyed does nothing.
    engine::Ref<UserPrivacyWindow> self(this);
    button->onClick.AddListener([self, action] {
        if (UserPrivacyWindow* window = self.get()) (window->*action)();
    });
}

void UserPrivacyWindow::Show() { sceneObject()->SetActive(true); }

void UserPrivacyWindow::Hide() { sceneObject()->SetActive(false); }

// Also false while a parent object is off, even if Show was called.
bool UserPrivacyWindow::IsShowing() const { return sceneObject()->activeInHierarchy(); }

// The cancel button goes straight to Hide, so closing that way records nothing.
void UserPrivacyWindow::Done() {
    CommonUtils::SavePlayerData(PlayerPrefsKeys::Player_Prefs_Key_UserPrivacy, "");
    Hide();
}

void UserPrivacyWindow::ShowUserTip() {
    if (engine::SceneObject* view = userTipView.get()) view->SetActive(true);
}

void UserPrivacyWindow::ShowPrivateTip() {
    if (engine::SceneObject* view = privateTipView.get()) view->SetActive(true);
}

void UserPrivacyWindow::HideTips() {
    if (engine::SceneObject* view = userTipView.get()) view->SetActive(false);
    if (engine::SceneObject* view = privateTipView.get()) view->SetActive(false);
}

}  // namespace bistro
