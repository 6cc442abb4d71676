// The view of the gift-code and invitation window. The share page shows the player's invitation
// code, the friends who entered it on a bar with three reward tiers (1, 3 and 7 friends), the claim
// and copy buttons and the share pop-up; the exchange page has the gift-code field and the friend's
// invitation-code field. It grants what a gift code's answer names and what a claim covers, and
// lists the grants in the unlock and reward notice.
// Named children (uiList): "Content", "ShareVisual", "ExchangeVisual", "ShareTableButton",
// "ExchangeTableButton" (each "Active", "UnActive", "Button", "TextImg"), "BarImage", "Progress"
// ("TipBg/Text", "Bar/Num<t>" with "Bg1" and "Bg2", "Tip<t>" with "Type_1", "Type_2/HasGot",
// "Type_3/Image"), "InviteCode", "CopyButton", "ShareButton", "ShareGetButton", "RedeemVisual" and
// "InvitationVisual" (each "InputField"), "RedeemButton", "InvitationButton", "SharePopWindow"
// ("Image" with "TitleImage", "ContentImage", "Code", "WhiteBG"; "ShareView" with the five share
// buttons).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"

namespace engine {
class InputField;
class SceneObject;
}  // namespace engine

namespace bistro {

class CDKOutputData;

class CDKView : public MVCView {
public:
    static constexpr float Slide_Time = 0.25f;
    static constexpr float Hidden_Y = 1500.0f;
    // Field limits, in characters.
    static constexpr std::size_t Redeem_Code_Limit = 32;
    static constexpr std::size_t Invitation_Code_Limit = 12;
    // Tier thresholds (tiers 1, 2, 3).
    static constexpr int Tier_Invites[3] = {1, 3, 7};
    // A code this long gets the smaller label.
    static constexpr std::size_t Long_Code_Length = 10;
    static constexpr const char* Code_Pack = "UI/Pass/CDK/Code";
    // The chef of the second tier and the outfits of the gifts.
    static constexpr const char* Tier_2_Chef = "chef_12";
    static constexpr const char* Tier_3_Suite = "skinSuite_3";
    static constexpr const char* Gift_1_Suite = "skinSuite_5";
    static constexpr int Invite_Gold = 2000;

    // The state the model keeps (not owned); null before the first showing.
    CDKOutputData* outputData = nullptr;
    // The opening slide has finished and the closing one has not begun.
    bool isShowed = false;
    engine::Ref<engine::InputField> redeemCodeText;
    engine::Ref<engine::InputField> invitationCodeText;
    // The share pop-up's pictures (set by the template), by name once the pop-up first opens.
    std::vector<engine::SpritePtr> shareSpriteList;
    std::map<std::string, engine::SpritePtr> shareSpriteDict;

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;
    void DestroyOther() override;

    // ---- Bound to the window's buttons ----
    void OnShareTableBtnClicked();
    void OnExchangeTableBtnClicked();
    void OnGetRewardBtnClicked();
    void OnCDKBtnClicked();
    void OnInvitationBtnClicked();
    void OnCopyBtnClicked();
    void OnShareBtnClicked();
    void OnSharePopWindowClicked();
    void OnWeiboBtnClicked();
    void OnWechatBtnClicked();
    void OnFriendBtnClicked();
    void OnFriendAreaBtnClicked();
    void OnShareSDKClicked();

    // ---- Drawing ----
    void UpdateView();
    void UpdateInviteVisual();
    void UpdateExchangeVisual();

    // ---- Answers ----
    void OnPostCDKDone(const std::string& answer);
    void OnPostInvitationCodeDone(const std::string& answer);
    void OnGetRewardDone(const std::string& index);

    // Grants the gift a redeem answer names (its first character) and answers the notice ids of the
    // grants, in order; any other answer grants nothing and answers none.
    static std::vector<std::string> GrantGift(const std::string& answer);
    // Grants what a claim index covers (1 tier 1, 2 tier 2, 3 tier 3, 4 tiers 1 and 2, 5 tiers 2
    // and 3, 6 all three) and answers the notice ids; another index grants nothing.
    static std::vector<std::string> GrantClaim(int index);

    // The claim button can be used: a tier is reached and not taken.
    bool CanClaim() const;
    bool IsShown() const { return shown_; }

protected:
    void Awake() override;
    void Start() override;
    // Cuts the fields to their limits while the exchange page is up.
    void Update() override;

private:
    engine::Tween Run(engine::Tween tween);
    void SetTabLook(const std::string& tab, bool current);
    void ShowNotice(const std::vector<std::string>& ids);
    void FillShareSprites();
    void SetUpQrCode(engine::SceneObject* holder);
    void SetCaptions();

    bool shown_ = false;
    bool captionsSet_ = false;
    engine::Tween slide_;
};

}  // namespace bistro
