// The view of the outfit menu: the body slides down into view and back up; a preview of the
// character in the selected outfit, the grid of the character's outfits (owned or locked, the worn
// one marked), the arrows between the two waiters, the ways to get a locked outfit (gold after the
// price is confirmed, materials, or the gift-code and invitation window), the wear and take-off
// button of an owned one, the selected outfit's bonus and the bonus of all owned outfits.
// Named children (uiList): "Content", "SuitList" (cells "Suit_1".."Suit_<n>": "Button", "Frame",
// "Locked/Image", "UnLocked/Image", "Icon", "Equip"), "LeftButton", "RightButton" (each with
// "Button"), "BuyButton" ("TxtImg", "PP/Price"), "ExchangeButton" ("TxtImg", "ItemBg/Icon",
// "ItemBg/Text"), "InviteButton", "RedeemButton", "ShareButton", "EquipButton" (each with
// "TxtImg"), "LockedVisual", "UnlockedVisual", "Didovaz", "GlutinousRice", "SuiteTip" ("Text"),
// "CharacterName"; under the view's own object "Content/Background/Title/Text" and
// "Content/Background/EffectBottom/Text".
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"
#include "menus/upgrade/upgrade_utils.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class SuiteMenuOutputData;

class SuiteMenuView : public MVCView {
public:
    static constexpr float Slide_Time = 0.25f;
    static constexpr float Hidden_Y = 1900.0f;
    static constexpr const char* Cell_Prefix = "Suit_";
    static constexpr const char* Spend_Reason = "SuiteMenu";
    static constexpr const char* Confirm_Text_Id = "Buy_Suite";
    static constexpr engine::Color Enough_Color{1, 240.0f / 255, 205.0f / 255, 1};
    static constexpr engine::Color Short_Color{1, 84.0f / 255, 56.0f / 255, 1};

    SuiteMenuOutputData* outputData = nullptr;  // the model's record (not owned)

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;

    // The buttons (each plays "Button" first).
    void OnSuiteBtnClicked(engine::SceneObject* cell);
    void OnLeftBtnClicked();
    void OnRightBtnClicked();
    void OnBuyButtonClicked();
    void OnExchangeButtonClicked();
    void OnEquipButtonClicked();
    void OnInviteButtonClicked();
    void OnRedeemButtonClicked();
    void OnShareButtonClicked();

    // Open or opening (a closing menu no longer counts).
    bool IsShown() const { return shown_; }
    bool IsMoving() const { return slide_.IsActive(); }
    // A slide runs or a confirmation box waits: presses are ignored.
    bool Busy() const { return IsMoving() || spending_.Waiting(); }
    engine::SceneObject* Cell(int number) const;

protected:
    void Start() override;

private:
    void Init();
    void UpdatePanel();
    void UpdatePreview();
    void UpdateSuiteList();
    void UpdateVisual();
    void UpdateSuiteBuffText();
    void UpdateAllSuiteBuffText();
    // The gift-code and invitation window opens after this menu has closed.
    void OpenGiftWindow(bool onItsCodePage);
    bool Press();

    GoldSpending spending_;
    engine::Tween slide_;
    bool shown_ = false;
    bool initialised_ = false;
};

}  // namespace bistro
