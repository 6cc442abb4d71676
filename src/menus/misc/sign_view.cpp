/*
 * Slides the identity prompt's "Content" down to 0 and back up to Hidden_Y through one PanelSlide,
 * and dispatches ShowedView or HiddenView only when a slide has finished. The controller methods
 * pass the shown and hidden events on to the hub navigation. Without "Content" neither slide
 * starts, so no message follows.
 */
#include "menus/misc/sign_view.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/mvc/mvc_message.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/misc/sign_controller.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"

namespace bistro {

void SignController::OnShowedView() { HubScreenShown(); }

void SignController::OnHiddenView() { HubScreenHidden(&GamePassManager::ShowViewAfterSignMenu); }

SignView* SignController::GetView() const { return dynamic_cast<SignView*>(view.get()); }

engine::SceneObject* SignView::Content() const {
    engine::SceneObject* content = sceneObject()->Find("Content");
    if (!content) engine::Log::Error("SignView: the prompt has no Content");
    return content;
}

// Runs from Start or from the first ShowView, whichever comes first. The flag keeps a second run
// from adding another click handler, which would ask for the form twice per tap.
void SignView::InitData() {
    if (inited_) return;
    inited_ = true;
    engine::Log::Debug("SignView::InitData");
    engine::SceneObject* root = sceneObject();
    SetFontPack(root->Find("Content/Board/TitleImg"), "SignMenu_Title");
    SetFontPack(root->Find("Content/Board/ContentImg"), "SignMenu_Word");
    SetFontPack(root->Find("Content/Button/BtnImg"), "SignMenu_Button");
    CommonUtils::AddButtonClick(root, "Content/Button", [] {
        engine::Log::Debug("SignView: the identity form asked for");
        if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get()) sdk->OpenRealName();
    });
}

void SignView::ShowView(MVCOutputData* /*record*/) {
    InitData();
    engine::SceneObject* content = Content();
    if (!content) return;
    content->SetActive(true);
    content->transform().SetLocalPosition({0, Hidden_Y, 0});
    shown_ = true;
    // The slide can outlast the view, so its callback holds a Ref and asks again before
    // dispatching.
    engine::Ref<SignView> self(this);
    slide_.To(content, 0, Slide_Time, [self] {
        if (SignView* view = self.get()) view->DispatchMessage(MVCMessage::ShowedView);
    });
}

void SignView::HideView() {
    engine::SceneObject* content = Content();
    if (!content) return;
    // Cleared before the slide starts, so IsShown is false from the first moment of hiding.
    shown_ = false;
    engine::Ref<SignView> self(this);
    slide_.To(content, Hidden_Y, Slide_Time, [self] {
        if (SignView* view = self.get()) view->DispatchMessage(MVCMessage::HiddenView);
    });
}

}  // namespace bistro
