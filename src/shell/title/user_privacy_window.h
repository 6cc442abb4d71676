// The privacy notice of the title screen: a summary with links to the user terms and the privacy
// policy, a cancel and a confirm button. Confirming records that the notice was accepted.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class UserPrivacyWindow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> userTipView;     // "UserTipView"
    engine::Ref<engine::SceneObject> privateTipView;  // "PrivateTipView"

    void Show();
    void Hide();
    // Stores the empty text under "Player_Prefs_Key_UserPrivacy" and closes.
    void Done();
    bool IsShowing() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void Bind(const char* path, void (UserPrivacyWindow::*action)());
    void ShowUserTip();
    void ShowPrivateTip();
    void HideTips();
};

}  // namespace bistro
