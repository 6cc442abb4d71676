// The hub's gift-code and invitation window: a dimmed screen with a paper panel that slides down
// from above; two tabs (Invite, Redeem); the invite page with the player's code and its copy
// button, the friends' progress bar with its three reward tiers, the claim and share buttons; the
// redeem page with the gift-code and friend's-code fields and their buttons; and the share pop-up,
// an invitation card with the code that the player can share or screenshot.
#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_models.h"
#include "menus/collection/cdk_view.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Pack = "UI/Pass/CDK";
constexpr const char* Share_Pop_Pack = "UI/Pass/CDK/SharePop";
constexpr const char* English_Font_Pack = "UI/FontPack/1";
constexpr const char* Item_Pack = "UI/Operation/ItemMenu/ItemPack";

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 at, const std::string& sprite) {
    return P::Art(name, parent, size, at, Pack, sprite);
}

// A caption picture from the font pack (the English one until the view puts the language's).
SceneObject* Caption(const std::string& name, SceneObject* parent, Vec2 size, Vec2 at, const std::string& word) {
    SceneObject* obj = P::Rect(name, parent, size, at);
    P::Picture(obj, English_Font_Pack, word);
    return obj;
}

// A button face of the pack with a caption image "Image" on it; the handler runs on a tap.
SceneObject* WordButton(const std::string& name, SceneObject* parent, Vec2 size, Vec2 at, const std::string& face,
                        const std::string& word, engine::Ref<CDKView> view, void (CDKView::*handler)()) {
    SceneObject* button = P::Button(name, parent, size, at, Pack, face);
    Caption("Image", button, {size.x - 40, size.y - 30}, {0, 0}, word);
    button->GetComponent<engine::Button>()->onClick.AddListener([view, handler] {
        if (CDKView* v = view.get()) (v->*handler)();
    });
    return button;
}

// A page tab: its current look "Active", its selectable look "UnActive" with the hit area "Button",
// and the caption "TextImg" over both.
SceneObject* Tab(const std::string& name, SceneObject* parent, Vec2 at, const std::string& word,
                 engine::Ref<CDKView> view, void (CDKView::*handler)()) {
    SceneObject* tab = P::Rect(name, parent, {420, 130}, at);
    Art("Active", tab, {420, 130}, {0, 0}, "TabActive");
    Art("UnActive", tab, {420, 120}, {0, -5}, "TabIdle");
    SceneObject* hit = P::Rect("Button", tab, {420, 130});
    P::Flat(hit, {0, 0, 0, 0}, true);
    hit->AddComponent<engine::Button>()->onClick.AddListener([view, handler] {
        if (CDKView* v = view.get()) (v->*handler)();
    });
    Caption("TextImg", tab, {300, 100}, {0, 0}, word);
    return tab;
}

// A one-line text field on a paper box, its typed text "Text" and its hint "Placeholder".
SceneObject* Field(SceneObject* parent, const std::string& hintId, Vec2 at) {
    SceneObject* box = P::Rect("InputField", parent, {800, 110}, at);
    P::Picture(box, Pack, "Field", true);
    auto* field = box->AddComponent<engine::InputField>();
    engine::Text* text = P::Label(P::Rect("Text", box, {760, 90}), 34, P::kBrown, false);
    text->alignment = engine::TextAlign::MiddleLeft;
    text->horizontalOverflow = engine::HorizontalWrap::Overflow;
    engine::Text* hint = P::KeyLabel(P::Rect("Placeholder", box, {760, 90}), hintId, 36, {0.6f, 0.5f, 0.42f, 1}, false);
    hint->alignment = engine::TextAlign::MiddleLeft;
    field->textComponent = text;
    field->placeholder = hint;
    return box;
}

// A reward tier under the bar: the reward's picture and what it gives, and three states: "Type_3"
// the goal (a word), "Type_1" ready to claim (a glow), "Type_2" taken (the mark "HasGot").
SceneObject* Tier(SceneObject* progress, int tier, float x, const std::string& reward, const std::string& textId) {
    SceneObject* tip = P::Rect("Tip" + std::to_string(tier), progress, {270, 300}, {x, -205});
    Art("Card", tip, {270, 300}, {0, 0}, "TierCard");
    P::Art("Reward", tip, {120, 120}, {0, 60}, Item_Pack, reward);
    P::KeyLabel(P::Rect("What", tip, {250, 60}), textId, 30, P::kBrown);
    tip->Find("What")->transform().SetLocalPosition({0, -25, 0});
    SceneObject* ready = P::Rect("Type_1", tip, {270, 90}, {0, -105});
    Art("Glow", ready, {250, 70}, {0, 0}, "TierReady");
    P::KeyLabel(P::Stretched("Label", ready), "INVITE_TIER_READY", 32, P::kCream);
    SceneObject* taken = P::Rect("Type_2", tip, {270, 90}, {0, -105});
    Caption("HasGot", taken, {187, 90}, {0, 0}, "SharingMenu_GetMark");
    SceneObject* goal = P::Rect("Type_3", tip, {270, 90}, {0, -105});
    // The goal words are wider than the card: shown at two thirds.
    goal->transform().SetLocalScale({0.66f, 0.66f, 1});
    Caption("Image", goal, {250, 80}, {0, 0}, "SharingMenu_GoalWord_" + std::to_string(tier));
    return tip;
}

// A tier marker on the bar: "Bg1" not (or no longer) claimable, "Bg2" claimable, and its count.
void Marker(SceneObject* bar, int tier, float x, int friends) {
    SceneObject* marker = P::Rect("Num" + std::to_string(tier), bar, {90, 90}, {x, 0});
    Art("Bg1", marker, {90, 90}, {0, 0}, "MarkerIdle");
    Art("Bg2", marker, {90, 90}, {0, 0}, "MarkerReady");
    P::CenteredLabel(P::Stretched("Count", marker), 40, P::kCream)->text = std::to_string(friends);
}

SceneObject* BuildSharePage(SceneObject* panel, const engine::Ref<CDKView>& view, std::vector<engine::Ref<SceneObject>>& ui) {
    SceneObject* page = P::Rect("ShareVisual", panel, {940, 1060}, {0, -70});
    P::KeyLabel(P::Rect("Title", page, {880, 80}, {0, 470}), "INVITE_TITLE", 44, P::kBrown);

    SceneObject* codeBox = Art("CodeBox", page, {880, 190}, {0, 330}, "CodeBox");
    P::KeyLabel(P::Rect("CodeTitle", codeBox, {500, 50}, {-190, 55}), "INVITE_CODE_TITLE", 32, P::kBrown, false);
    SceneObject* code = P::Rect("InviteCode", codeBox, {420, 80}, {-160, -25});
    P::CenteredLabel(code, 60, {0.75f, 0.32f, 0.15f, 1});
    SceneObject* copy =
        WordButton("CopyButton", codeBox, {220, 100}, {290, -25}, "ButtonBlue", "SharingMenu_CopyWord", view, &CDKView::OnCopyBtnClicked);

    SceneObject* progress = P::Rect("Progress", page, {900, 600}, {0, -30});
    SceneObject* tipBg = Art("TipBg", progress, {820, 80}, {0, 190}, "TipBubble");
    P::CenteredLabel(P::Stretched("Text", tipBg), 32, P::kBrown);
    SceneObject* bar = Art("Bar", progress, {800, 44}, {0, 80}, "BarTrack");
    SceneObject* fill = P::Rect("BarImage", bar, {800, 44});
    engine::Image* image = P::Picture(fill, Pack, "BarFill");
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillAmount = 0;
    // The markers sit where the bar's fill reaches each tier's count of friends.
    Marker(bar, 1, -400 + 800 * CDKModels::BarFill(1), 1);
    Marker(bar, 2, -400 + 800 * CDKModels::BarFill(3), 3);
    Marker(bar, 3, -400 + 800 * CDKModels::BarFill(7), 7);
    Tier(progress, 1, -290, "reward_1", "INVITE_TIER_1");
    Tier(progress, 2, 0, "reward_2", "INVITE_TIER_2");
    Tier(progress, 3, 290, "reward_3", "INVITE_TIER_3");

    SceneObject* claim = WordButton("ShareGetButton", page, {360, 130}, {-200, -440}, "ButtonGreen",
                                    "SharingMenu_GetRewardWord", view, &CDKView::OnGetRewardBtnClicked);
    SceneObject* share = WordButton("ShareButton", page, {360, 130}, {200, -440}, "ButtonBlue", "SharingMenu_ShareWord",
                                    view, &CDKView::OnShareBtnClicked);
    Art("Icon", share, {70, 70}, {-120, 0}, "ShareIcon");
    for (SceneObject* obj : {page, code, copy, progress, fill, claim, share}) ui.emplace_back(obj);
    return page;
}

SceneObject* BuildExchangePage(SceneObject* panel, const engine::Ref<CDKView>& view,
                               std::vector<engine::Ref<SceneObject>>& ui) {
    SceneObject* page = P::Rect("ExchangeVisual", panel, {940, 1060}, {0, -70});
    SceneObject* redeem = Art("RedeemVisual", page, {900, 430}, {0, 250}, "CodeBox");
    P::KeyLabel(P::Rect("Title", redeem, {840, 70}, {0, 150}), "REDEEM_TITLE", 40, P::kBrown);
    Field(redeem, "REDEEM_HINT", {0, 40});
    SceneObject* redeemButton = WordButton("RedeemButton", redeem, {320, 120}, {0, -120}, "ButtonGreen",
                                           "ExchangeMenu_RewardButtonWord", view, &CDKView::OnCDKBtnClicked);

    SceneObject* invitation = Art("InvitationVisual", page, {900, 430}, {0, -240}, "CodeBox");
    P::KeyLabel(P::Rect("Title", invitation, {840, 70}, {0, 150}), "INVITATION_TITLE", 40, P::kBrown);
    Field(invitation, "INVITATION_HINT", {0, 40});
    SceneObject* invitationButton = WordButton("InvitationButton", invitation, {320, 120}, {0, -120}, "ButtonGreen",
                                               "ExchangeMenu_RewardButtonWord", view, &CDKView::OnInvitationBtnClicked);
    for (SceneObject* obj : {page, redeem, redeemButton, invitation, invitationButton}) ui.emplace_back(obj);
    return page;
}

// The invitation card: its title and body pictures per language, the code, the QR holder, and the
// platform's share buttons, which only show where the platform shares.
SceneObject* BuildSharePop(SceneObject* root, const engine::Ref<CDKView>& view) {
    SceneObject* pop = P::Stretched("SharePopWindow", root);
    SceneObject* backdrop = P::Stretched("Backdrop", pop);
    P::Picture(backdrop, Pack, "Backdrop", true);
    backdrop->AddComponent<engine::Button>()->onClick.AddListener([view] {
        if (CDKView* v = view.get()) v->OnSharePopWindowClicked();
    });
    SceneObject* card = Art("Image", pop, {820, 1100}, {0, 80}, "ShareCard");
    P::Art("TitleImage", card, {700, 160}, {0, 420}, Share_Pop_Pack, "L1-1");
    P::Art("ContentImage", card, {700, 320}, {0, 160}, Share_Pop_Pack, "L1-2");
    P::CenteredLabel(P::Rect("Code", card, {700, 110}, {0, -60}), 72, {0.75f, 0.32f, 0.15f, 1});
    Art("WhiteBG", card, {300, 300}, {0, -320}, "QrHolder");
    P::KeyLabel(P::Rect("CloseTip", card, {700, 60}, {0, -510}), "SHARE_CARD_CLOSE", 30, {0.55f, 0.42f, 0.3f, 1}, false);

    SceneObject* shareView = P::Rect("ShareView", pop, {1000, 180}, {0, -620});
    struct Way {
        const char* name;
        const char* face;
        void (CDKView::*handler)();
        float x;
    };
    const Way ways[] = {{"WeiboBtn", "ShareWeibo", &CDKView::OnWeiboBtnClicked, -380},
                        {"WechatBtn", "ShareWechat", &CDKView::OnWechatBtnClicked, -190},
                        {"FriendBtn", "ShareFriend", &CDKView::OnFriendBtnClicked, 0},
                        {"FriendAreaBtn", "ShareFriendArea", &CDKView::OnFriendAreaBtnClicked, 190}};
    for (const Way& w : ways) {
        SceneObject* b = P::Button(w.name, shareView, {160, 160}, {w.x, 0}, Pack, w.face);
        auto handler = w.handler;
        b->GetComponent<engine::Button>()->onClick.AddListener([view, handler] {
            if (CDKView* v = view.get()) (v->*handler)();
        });
        // The platforms of these ways exist only where the platform shares.
        b->SetActive(false);
    }
    SceneObject* sdk = P::Button("ShareSDKBtn", shareView, {200, 160}, {390, 0}, Pack, "ButtonBlue");
    Caption("ImageText", sdk, {160, 110}, {0, 0}, "SharingMenu_ShareWord");
    sdk->GetComponent<engine::Button>()->onClick.AddListener([view] {
        if (CDKView* v = view.get()) v->OnShareSDKClicked();
    });
    pop->SetActive(false);
    return pop;
}

SceneObject* BuildCDKWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched(CDKController::Window_Name, parent);
    auto* view = root->AddComponent<CDKView>();
    engine::Ref<CDKView> self(view);

    SceneObject* content = P::Stretched("Content", root);
    // Takes the taps that miss the panel, so the room below does not react; the hub's two bars
    // stay above the window and in reach.
    P::Picture(P::Stretched("Backdrop", content), Pack, "Backdrop", true);
    SceneObject* panel = Art("Panel", content, {1000, 1320}, {0, -10}, "Panel");
    SceneObject* shareTab =
        Tab("ShareTableButton", panel, {-240, 600}, "SharingMenu_SwitchWord_1", self, &CDKView::OnShareTableBtnClicked);
    SceneObject* exchangeTab = Tab("ExchangeTableButton", panel, {240, 600}, "SharingMenu_SwitchWord_2", self,
                                   &CDKView::OnExchangeTableBtnClicked);

    std::vector<engine::Ref<SceneObject>> ui = {content, shareTab, exchangeTab};
    BuildSharePage(panel, self, ui);
    BuildExchangePage(panel, self, ui);
    ui.emplace_back(BuildSharePop(root, self));
    content->SetActive(false);

    view->uiList = ui;
    for (const char* name : {"L1-1", "L1-2", "L2-1", "L2-2", "L3-1", "L3-2"})
        if (engine::SpritePtr sprite = engine::Resources::Current().FindSprite(Share_Pop_Pack, name))
            view->shareSpriteList.push_back(sprite);
    auto* model = root->AddComponent<CDKModels>();
    auto* controller = root->AddComponent<CDKController>();
    controller->view = view;
    controller->model = model;
    return root;
}

}  // namespace

void RegisterHubGiftTemplates() { engine::Resources::RegisterTemplate(CDKController::Template_Path, BuildCDKWindow); }

}  // namespace bistro
