/*
 * Draws the gift-code window, slides it in and out, and hands out the rewards the server's answers
 * name. Taps do not change the record: they go out as messages, and HandleMessage redraws or
 * grants when the matching message comes back. A grant changes the player's save data first, then
 * the hub's gold label, then shows a notice built from the ids the grant returned. Input trimming
 * waits for the opening slide to end, and both slides share one tween.
 */
#include "menus/collection/cdk_view.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/text/utf8.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/mvc/mvc_message.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/string_utils.h"
#include "menus/collection/cdk_data.h"
#include "menus/collection/cdk_models.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point_manager.h"
#include "platform/sdk_manager/sdk_channel.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "platform/share/share_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_red_point_data.h"
#include "shell/save/player_suite_data.h"
#include "shell/save/player_user_data.h"

namespace bistro {

namespace {

using engine::SceneObject;

void SetActive(SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Passes null through, as SetActive and SetLabel accept it, so lookups can be chained and a child
// absent from the template is simply not drawn.
SceneObject* Under(SceneObject* obj, const std::string& path) { return obj ? obj->Find(path) : nullptr; }

void SetLabel(SceneObject* obj, const std::string& text) {
    if (engine::Text* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void PlayButtonSound() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

void ShowBox(const char* textId) {
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(textId);
}

std::string Localised(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

GameManager* Core() { return GameManager::instance.get(); }

// Changes the saved amount only; callers run RefreshGoldLabel afterwards to bring the top bar up
// to date. Without a money record nothing is added.
void AddGold(int amount, const std::string& reason) {
    if (PlayerMoneyData* money = Core() ? Core()->GetPlayerMoneyData() : nullptr) money->AddGoldCount(amount, reason);
}

void UnlockSuite(const std::string& suite) {
    if (PlayerSuiteData* suites = Core() ? Core()->GetPlayerSuiteData() : nullptr) suites->UnlockSuite(suite);
}

void AddItem(const std::string& item, int count) {
    if (PlayerCollectItemData* items = Core() ? Core()->GetPlayerCollectItemData() : nullptr) items->AddItem(item, count);
}

void RefreshGoldLabel() {
    PassCenter* hub = PassCenter::Live();
    if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr) nav->UpdateGoldText();
}

// Without an SDK manager sharing counts as not allowed, which hides the SDK share button.
bool SharingAllowed() {
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    return sdk && sdk->isCanShare;
}

// Gold of the gift codes whose answer begins with 3 to 6.
int GoldOfGift(char kind) {
    switch (kind) {
        case '3': return 500;
        case '4': return 1000;
        case '5': return 6500;
        case '6': return 65000;
        // GrantGift calls this for '3' to '6' only, so a new gold kind needs a case in both
        // switches.
        default: return 0;
    }
}

}  // namespace

// Both slides pass through here, which links them to the window's object so that they do not
// outlive it.
engine::Tween CDKView::Run(engine::Tween tween) {
    tween.SetLink(sceneObject());
    return tween;
}

// Finds the two input fields below their named visuals. Either may stay null, so each use checks
// it first.
void CDKView::Awake() {
    MVCView::Awake();
    auto field = [this](const char* visual) -> engine::InputField* {
        SceneObject* f = Under(FindChildInDict(visual), "InputField");
        return f ? f->GetComponent<engine::InputField>() : nullptr;
    };
    redeemCodeText = field("RedeemVisual");
    invitationCodeText = field("InvitationVisual");
}

void CDKView::Start() { SetCaptions(); }

// Called from Start and from ShowView, because the window may be shown before its Start has run;
// the flag makes the second call do nothing.
void CDKView::SetCaptions() {
    if (captionsSet_) return;
    captionsSet_ = true;
    struct Caption {
        const char* owner;
        const char* path;
        const char* sprite;
    };
    // Each row names a child from the view's dictionary, the path of the picture below it, and the
    // sprite to put there. The three tiers share one "taken" mark but have their own goal words.
    const Caption captions[] = {
        {"CopyButton", "Image", "SharingMenu_CopyWord"},
        {"ShareButton", "Image", "SharingMenu_ShareWord"},
        {"ShareGetButton", "Image", "SharingMenu_GetRewardWord"},
        {"ShareTableButton", "TextImg", "SharingMenu_SwitchWord_1"},
        {"ExchangeTableButton", "TextImg", "SharingMenu_SwitchWord_2"},
        {"RedeemButton", "Image", "ExchangeMenu_RewardButtonWord"},
        {"InvitationButton", "Image", "ExchangeMenu_RewardButtonWord"},
        {"Progress", "Tip1/Type_3/Image", "SharingMenu_GoalWord_1"},
        {"Progress", "Tip2/Type_3/Image", "SharingMenu_GoalWord_2"},
        {"Progress", "Tip3/Type_3/Image", "SharingMenu_GoalWord_3"},
        {"Progress", "Tip1/Type_2/HasGot", "SharingMenu_GetMark"},
        {"Progress", "Tip2/Type_2/HasGot", "SharingMenu_GetMark"},
        {"Progress", "Tip3/Type_2/HasGot", "SharingMenu_GetMark"},
    };
    for (const Caption& c : captions) SetFontPack(Under(FindChildInDict(c.owner), c.path), c.sprite);
    SetActive(Under(FindChildInDict("ShareButton"), "Icon"), false);
    // With the icon hidden, the word moves to the middle of the button.
    if (SceneObject* image = Under(FindChildInDict("ShareButton"), "Image")) image->transform().SetLocalPosition({0, 0, 0});
}

// ---- Showing and hiding ----

void CDKView::ShowView(MVCOutputData* record) {
    auto* data = dynamic_cast<CDKOutputData*>(record);
    if (!data) {
        engine::Log::Error("CDKView: shown without a gift window record");
        return;
    }
    // Before the first drawing, so the window does not slide in with the template's own captions.
    SetCaptions();
    // The model creates this record and the view only points at it; each opening brings a new one.
    outputData = data;
    shown_ = true;
    // Two flags track the state: shown_ turns true as the opening begins, isShowed only when the
    // slide has ended. Closing clears both at once.
    isShowed = false;
    SceneObject* content = FindChildInDict("Content");
    if (!content) {
        engine::Log::Error("CDKView: the window has no Content");
        return;
    }
    content->SetActive(true);
    // Each opening starts from the hidden height, wherever an interrupted slide left the content.
    content->transform().SetLocalPosition({0, Hidden_Y, 0});
    SetActive(FindChildInDict("SharePopWindow"), false);
    // Drawn while still at the hidden height, so the right page is already there when the content
    // slides in.
    UpdateView();
    // A closing slide may still be running; two tweens would pull the content's height in opposite
    // directions.
    slide_.Kill();
    engine::Ref<CDKView> self(this);
    slide_ = Run(engine::LocalMoveYTo(content->transform(), 0, Slide_Time)).OnComplete([self] {
        if (CDKView* v = self.get()) {
            v->isShowed = true;
            // Tells the controller to unlock the hub, which therefore happens only after the full
            // slide.
            v->DispatchMessage(MVCMessage::ShowedView);
        }
    });
}

// Slides the content back to the hidden height and reports HiddenView at the end. The content
// stays active during the slide, or the player would see it vanish instead of leave.
void CDKView::HideView() {
    isShowed = false;
    shown_ = false;
    SceneObject* content = FindChildInDict("Content");
    if (!content) return;
    slide_.Kill();
    engine::Ref<CDKView> self(this);
    engine::Ref<SceneObject> body(content);
    // The view and its content are held and checked separately, since either may be gone by the
    // time the slide ends.
    slide_ = Run(engine::LocalMoveYTo(content->transform(), Hidden_Y, Slide_Time)).OnComplete([self, body] {
        if (CDKView* v = self.get()) v->DispatchMessage(MVCMessage::HiddenView);
        if (SceneObject* b = body.get()) b->SetActive(false);
    });
}

// An empty map is also the sign for OnShareBtnClicked to fill it again from shareSpriteList.
void CDKView::DestroyOther() { shareSpriteDict.clear(); }

// Trims the two codes every frame while the exchange page is fully open, so typed and pasted text
// are both held to the limit.
void CDKView::Update() {
    if (!isShowed || !outputData || outputData->page != CDKOutputData::Exchange_Page) return;
    auto cut = [](engine::InputField* field, std::size_t limit) {
        // Writes to the field only when the text is too long, not on every frame. Lengths count
        // UTF-16 units, so an emoji beyond the basic plane takes two.
        if (field && engine::Utf16Length(field->text()) > limit) field->SetText(engine::Utf16Truncate(field->text(), limit));
    };
    cut(redeemCodeText.get(), Redeem_Code_Limit);
    cut(invitationCodeText.get(), Invitation_Code_Limit);
}

// ---- Messages ----

void CDKView::HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) {
    // Taken before the message is handled, so the drawing below uses the record that came with it.
    // A message without one leaves the last record in place.
    if (auto* data = dynamic_cast<CDKOutputData*>(record)) outputData = data;
    if (message == CDKMessage::ChangePage) {
        UpdateView();
    } else if (message == CDKMessage::LoadInviteProgress) {
        // On the exchange page nothing needs drawing: UpdateView draws the invitation part when
        // the player switches back.
        if (outputData && outputData->page == CDKOutputData::Share_Page) UpdateInviteVisual();
    } else if (message == CDKMessage::GetRewardDone) {
        OnGetRewardDone(parameter);
    } else if (message == CDKMessage::PostCDKDone) {
        OnPostCDKDone(parameter);
    } else if (message == CDKMessage::PostInvitationCodeDone) {
        OnPostInvitationCodeDone(parameter);
    } else if (message == CDKMessage::UpdateShareBtn) {
        SetActive(Under(FindChildInDict("SharePopWindow"), "ShareView/ShareSDKBtn"), SharingAllowed());
    }
}

// ---- Buttons ----

void CDKView::OnShareTableBtnClicked() {
    PlayButtonSound();
    // The tap does not redraw. The model sets the page from this number, and the view draws it
    // when HandleMessage gets ChangePage.
    DispatchMessage(CDKMessage::ChangePage, std::to_string(CDKOutputData::Share_Page));
}

void CDKView::OnExchangeTableBtnClicked() {
    PlayButtonSound();
    DispatchMessage(CDKMessage::ChangePage, std::to_string(CDKOutputData::Exchange_Page));
}

void CDKView::OnGetRewardBtnClicked() {
    PlayButtonSound();
    // Nothing to claim (no friend yet, or every reached tier taken): the button offers nothing.
    if (!CanClaim()) return;
    DispatchMessage(CDKMessage::GetReward);
}

void CDKView::OnCDKBtnClicked() {
    PlayButtonSound();
    // The text goes out as typed, even when empty. The field is cleared only when the answer
    // comes, so a tap the model ignores during a pending post keeps the player's code.
    DispatchMessage(CDKMessage::PostCDK, redeemCodeText ? redeemCodeText->text() : std::string());
}

void CDKView::OnInvitationBtnClicked() {
    PlayButtonSound();
    DispatchMessage(CDKMessage::PostInvitationCode, invitationCodeText ? invitationCodeText->text() : std::string());
}

void CDKView::OnCopyBtnClicked() {
    PlayButtonSound();
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    const std::string code = outputData ? outputData->inviteCode : std::string();
    // "Copied" only when the code is on the clipboard now.
    const bool copied = !code.empty() && sdk && sdk->CopyToClipboard(code);
    ShowBox(copied ? "COPY_SUCCESS" : "COPY_FAILED");
}

// Fills the invitation card before sharing: title and body pictures for the current language, the
// player's code, the SDK button if sharing is allowed, and the QR picture for the channel.
void CDKView::OnShareBtnClicked() {
    PlayButtonSound();
    SceneObject* pop = FindChildInDict("SharePopWindow");
    if (!pop) return;
    // Without a game manager the language falls back to 1, the same number the picture fallback
    // uses.
    const int language = Core() ? static_cast<int>(Core()->curLanguageType) : 1;
    if (shareSpriteDict.empty()) FillShareSprites();
    // Sprites are found by name: language 3 with suffix "-1" looks for "L3-1", then "L1-1". If
    // both are missing the result is null and the card keeps the picture it has.
    auto picture = [this, language](const std::string& suffix) -> engine::SpritePtr {
        auto it = shareSpriteDict.find("L" + std::to_string(language) + suffix);
        if (it == shareSpriteDict.end()) it = shareSpriteDict.find("L1" + suffix);  // other languages: English
        return it == shareSpriteDict.end() ? nullptr : it->second;
    };
    if (engine::SpritePtr title = picture("-1")) CommonUtils::ChangeSprite(Under(pop, "Image/TitleImage"), title);
    if (engine::SpritePtr body = picture("-2")) CommonUtils::ChangeSprite(Under(pop, "Image/ContentImage"), body);
    const std::string code = outputData ? outputData->inviteCode : std::string();
    SetLabel(Under(pop, "Image/Code"), code.empty() ? "-" : Localised(code));
    SetActive(Under(pop, "ShareView"), true);
    pop->SetActive(true);
    SceneObject* sdkButton = Under(pop, "ShareView/ShareSDKBtn");
    SetActive(sdkButton, SharingAllowed());
    SetFontPack(Under(sdkButton, "ImageText"), "SharingMenu_ShareWord");
    SetUpQrCode(Under(pop, "Image/WhiteBG"));
}

// Maps the sprites by their own names, skipping empty entries. If two share a name, the later one
// in the list wins.
void CDKView::FillShareSprites() {
    for (const engine::SpritePtr& sprite : shareSpriteList)
        if (sprite) shareSpriteDict[sprite->name] = sprite;
}

// Chooses by sales channel between three outcomes: the holder shown with its own picture, the
// holder hidden, or the holder shown with a sprite looked up for this SDK.
void CDKView::SetUpQrCode(SceneObject* holder) {
    if (!holder) return;
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    // A missing SDK manager counts as the default channel, for which the holder is hidden. That is
    // also why sdk can be used without a check further down.
    const SDKChannel channel = sdk ? sdk->curSDKChannel : SDKChannel::Default;
    if (channel == SDKChannel::AnySDK_Corvanel) {
        holder->SetActive(true);
        return;
    }
    if (channel != SDKChannel::YiJie_Pelnor && channel != SDKChannel::YiJie_Single_Pelnor &&
        channel != SDKChannel::YiJie_Corvanel) {
        holder->SetActive(false);
        return;
    }
    holder->SetActive(true);
    if (sdk->doGetMetaData("isHideQRCode") == "Yes") return;
    std::string upper = sdk->sdkInfo;
    // The sprites are looked up by upper-case name. The unsigned char parameter matters:
    // std::toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    engine::Resources& resources = engine::Resources::Current();
    engine::SpritePtr qr = upper.empty() ? nullptr : resources.FindSprite(Code_Pack, upper);
    // An SDK name that is empty or has no sprite of its own falls back to this one; if that is
    // missing too, the holder's picture stays.
    if (!qr) qr = resources.FindSprite(Code_Pack, SDKInfo::Pelnor);
    if (qr) CommonUtils::ChangeSprite(holder, qr);
}

void CDKView::OnSharePopWindowClicked() {
    PlayButtonSound();
    SetActive(FindChildInDict("SharePopWindow"), false);
}

// Each way captures the invitation card's band of the screen and shares it; the share manager tells
// the answer and gives the first successful share's outfit.
void CDKView::OnWeiboBtnClicked() { ShareManager::GetInstance()->ShareToWeibo(); }
void CDKView::OnWechatBtnClicked() { ShareManager::GetInstance()->ShareToWechat(); }
void CDKView::OnFriendBtnClicked() { ShareManager::GetInstance()->ShareFriend(); }
void CDKView::OnFriendAreaBtnClicked() { ShareManager::GetInstance()->ShareFriendArea(); }
void CDKView::OnShareSDKClicked() { ShareManager::GetInstance()->ShareSDK(); }

// ---- Drawing ----

void CDKView::SetTabLook(const std::string& tab, bool current) {
    SceneObject* button = FindChildInDict(tab);
    SetActive(Under(button, "Active"), current);
    SetActive(Under(button, "UnActive"), !current);
    SetActive(Under(button, "Button"), !current);
}

// Shows one page and hides the other, then refreshes the visible one. Any page value other than
// the exchange page counts as the share page.
void CDKView::UpdateView() {
    if (!outputData) return;
    const bool share = outputData->page != CDKOutputData::Exchange_Page;
    SetActive(FindChildInDict("ShareVisual"), share);
    SetActive(FindChildInDict("ExchangeVisual"), !share);
    SetTabLook("ShareTableButton", share);
    SetTabLook("ExchangeTableButton", !share);
    if (share) UpdateInviteVisual();
    else UpdateExchangeVisual();
}

// Runs whenever the exchange page is drawn, so codes typed but not sent are lost when the player
// switches tabs and returns.
void CDKView::UpdateExchangeVisual() {
    if (redeemCodeText) redeemCodeText->SetText("");
    if (invitationCodeText) invitationCodeText->SetText("");
}

// Decides both how the claim button looks and whether its tap is sent, so the two cannot disagree.
// An unregistered account can claim nothing; otherwise a reward index of 0 means that no tier is
// waiting.
bool CDKView::CanClaim() const {
    if (!outputData || outputData->userid == PlayerUserData::No_User_Id) return false;
    return PlayerUserData::GetRewardIndex(outputData->inviteProgress, outputData->hasGotReward[0],
                                          outputData->hasGotReward[1], outputData->hasGotReward[2]) != 0;
}

// Redraws everything on the share page that depends on the record: bar, progress text, the three
// tiers, the code and the claim button. It can be called again at any time, as it reads only the
// record.
void CDKView::UpdateInviteVisual() {
    if (!outputData) return;
    const int p = outputData->inviteProgress;
    if (SceneObject* bar = FindChildInDict("BarImage"))
        if (auto* image = bar->GetComponent<engine::Image>()) image->fillAmount = CDKModels::BarFill(p);
    SceneObject* progress = FindChildInDict("Progress");
    SetLabel(Under(progress, "TipBg/Text"), StringUtils::ReplaceAll(Localised("INVITE_PROGRESS_TIP"), "{0}", std::to_string(p)));
    for (int t = 0; t < 3; ++t) {
        const std::string n = std::to_string(t + 1);
        // Exactly one of the tip's three looks is on: Type_1 for reached but not taken, Type_2 for
        // taken, Type_3 for not reached. Taken wins even if the progress shown is below the tier's
        // count.
        const bool reached = p >= Tier_Invites[t];
        const bool taken = outputData->hasGotReward[static_cast<std::size_t>(t)];
        SceneObject* marker = Under(progress, "Bar/Num" + n);
        SetActive(Under(marker, "Bg2"), reached && !taken);
        SetActive(Under(marker, "Bg1"), !(reached && !taken));
        SceneObject* tip = Under(progress, "Tip" + n);
        SetActive(Under(tip, "Type_1"), reached && !taken);
        SetActive(Under(tip, "Type_2"), taken);
        SetActive(Under(tip, "Type_3"), !reached && !taken);
    }
    SceneObject* label = FindChildInDict("InviteCode");
    const std::string& code = outputData->inviteCode;
    SetLabel(label, code.empty() ? "-" : code);
    if (label && engine::Utf16Length(code) >= Long_Code_Length) {
        // At half scale a width of 600 covers 300 in the parent's units, which gives a long code
        // twice the room for its text.
        if (auto* rect = label->GetComponent<engine::RectTransform>()) rect->sizeDelta = {600, 30};
        label->transform().SetLocalScale({0.5f, 0.5f, 1});
        label->transform().SetLocalPosition({-248, -35, 0});
    }
    // The claim button is offered only while a reached tier waits.
    if (SceneObject* claim = FindChildInDict("ShareGetButton")) {
        const bool can = CanClaim();
        CommonUtils::GrayButtonOrNot(claim, !can);
        // Graying and disabling are set together on each redraw, so the button comes back to life
        // when a new tier is reached.
        if (auto* button = claim->GetComponentInChildren<engine::Button>(true)) button->interactable = can;
    }
}

// ---- Answers and grants ----

void CDKView::ShowNotice(const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    PassCenter* hub = PassCenter::Live();
    NewFunctionController* notice = hub ? hub->newFunctionController.get() : nullptr;
    if (!notice) {
        engine::Log::Debug("CDKView: no notice to show {} grants", ids.size());
        // The rewards are already saved at this point; only the message about them is dropped.
        return;
    }
    NewFunctionInputData input;
    input.functionRefId = ids;
    notice->ShowView(&input);
}

// Grants what the answer's first character stands for and returns the notice ids; an empty list
// means nothing was granted. Only that character counts, so "4" and "45" both give 1000 gold.
// Nothing here remembers earlier answers: each call grants again.
std::vector<std::string> CDKView::GrantGift(const std::string& answer) {
    if (answer.empty() || answer == PlayerUserData::Answer_False) return {};
    const char kind = answer.front();
    switch (kind) {
        case '1':
            UnlockSuite(Gift_1_Suite);
            return {"reward_4"};
        case '2':
            AddGold(100, "新手大礼包");
            AddItem("item_101", 10);
            AddItem("item_102", 5);
            // The number at the end of each id repeats the amount granted above: 100 gold, 10 of
            // item_101, 5 of item_102. Change an amount and its id together.
            return {"reward_1_100", "reward_6_10", "reward_7_5"};
        case '3':
        case '4':
        case '5':
        case '6': {
            const int gold = GoldOfGift(kind);
            AddGold(gold, "金币大礼包");
            return {"reward_1_" + std::to_string(gold)};
        }
        case '7':
            AddGold(5000, "大礼包_7");
            UnlockSuite(Tier_3_Suite);
            return {"reward_1_5000", Tier_3_Suite};
        default:
            engine::Log::Warning("CDKView: a gift answer of an unknown kind ({}); nothing granted", kind);
            return {};
    }
}

// One index stands for a set of tiers, so several can be paid in one claim. 1, 2 and 3 are the
// single tiers (gold, chef, outfit); 4 is gold and chef, 5 is chef and outfit, 6 is all three.
// Index 5, for example, skips the first block, runs the other two and returns "reward_2" and
// "reward_3".
std::vector<std::string> CDKView::GrantClaim(int index) {
    std::vector<std::string> ids;
    if (index < 1 || index > 6) {
        engine::Log::Warning("CDKView: a claim of unknown index {}; nothing granted", index);
        return ids;
    }
    if (index == 1 || index == 4 || index == 6) {
        AddGold(Invite_Gold, "好友奖励_别人输入自己的邀请码");
        ids.push_back("reward_1_" + std::to_string(Invite_Gold));
    }
    if (index == 2 || index == 4 || index == 5 || index == 6) {
        if (PlayerChefData* chefs = Core() ? Core()->GetPlayerChefData() : nullptr) chefs->UnlockChef(Tier_2_Chef, 0);
        // Both marks, the group's and the chef's own, are set before the badges reload. Without a
        // live hub they are still recorded, and only the redraw is skipped.
        PlayerRedPointData::SetActiveData(RedPointManager::Group_Chef);
        PlayerRedPointData::SetActiveData(Tier_2_Chef);
        PassCenter* hub = PassCenter::Live();
        if (RedPointManager* badges = hub ? hub->redPointManager.get() : nullptr) {
            badges->ReloadData();
            badges->CheckRedPointGroup(RedPointManager::Group_Pass);
        }
        ids.push_back("reward_2");
    }
    if (index == 3 || index == 5 || index == 6) {
        UnlockSuite(Tier_3_Suite);
        ids.push_back("reward_3");
    }
    return ids;
}

// The field is emptied whatever the answer was. A refused code grants nothing, so the gold label
// and the notice are left alone.
void CDKView::OnPostCDKDone(const std::string& answer) {
    if (redeemCodeText) redeemCodeText->SetText("");
    const std::vector<std::string> ids = GrantGift(answer);
    if (ids.empty()) return;
    RefreshGoldLabel();
    ShowNotice(ids);
}

void CDKView::OnPostInvitationCodeDone(const std::string& answer) {
    if (invitationCodeText) invitationCodeText->SetText("");
    // Only the exact success answer pays; an empty or unexpected one grants nothing.
    if (answer != PlayerUserData::Answer_True) return;
    AddGold(Invite_Gold, "好友奖励_自己输入别人的邀请码");
    RefreshGoldLabel();
    ShowNotice({"reward_1_" + std::to_string(Invite_Gold)});
}

// Redraws the tiers from the record, then grants what the index names. The drawing does not depend
// on the grant: the taken flags come from the account, through the model.
void CDKView::OnGetRewardDone(const std::string& index) {
    if (outputData && outputData->page == CDKOutputData::Share_Page) UpdateInviteVisual();
    int number = 0;
    try {
        // std::stoi throws on text without a leading number and on overflow. Both end up as 0,
        // which GrantClaim logs and turns into an empty list, so no notice appears.
        number = std::stoi(index);
    } catch (const std::exception&) {
        number = 0;
    }
    const std::vector<std::string> ids = GrantClaim(number);
    RefreshGoldLabel();
    ShowNotice(ids);
}

}  // namespace bistro
