// The identity-verification prompt: a board that slides down from above and invites the player to
// verify their real identity; its one button asks the platform for the identity form (sent only
// in the mainland-China region and while the player is not yet verified).
// Children: "Content" with "Board/TitleImg", "Board/ContentImg" and "Button" ("BtnImg").
#pragma once

#include <string>

#include "framework/mvc/mvc_view.h"
#include "menus/misc/hub_panel.h"

namespace bistro {

class SignView : public MVCView {
public:
    static constexpr float Hidden_Y = 1900.0f;
    static constexpr float Slide_Time = 0.25f;

    // Once, when the view is made: the word pictures and the button.
    void InitData();
    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& /*message*/, const std::string& /*parameter*/, MVCOutputData* /*record*/) override {}
    void DestroyOther() override { slide_.Kill(); }

    bool IsShown() const { return shown_ && !slide_.Moving(); }
    bool IsMoving() const { return slide_.Moving(); }

protected:
    void Start() override { InitData(); }

private:
    engine::SceneObject* Content() const;

    PanelSlide slide_;
    bool inited_ = false;
    bool shown_ = false;
};

}  // namespace bistro
