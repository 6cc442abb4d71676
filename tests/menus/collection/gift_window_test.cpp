// The gift-code and invitation window against a stand-in game server: what the invite page shows
// for each progress, what each gift code grants (once), the answers that grant nothing, claims of
// the invitation tiers, a friend's code, the fields' limits, one request at a time, the copy button
// and the way in from the outfit menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/ui/button.h"
#include "gift_fixture.h"

namespace {

using bistro::CDKOutputData;
using gift_test::GiftFixture;
using Ids = std::vector<std::vector<std::string>>;

// Drives the gift window by taps while the real web client posts to a local server whose answers
// each test prepares beforehand. Results are checked on three sides: the saved gold, items, chefs
// and suites, what the window displays, and which requests reached the server. Register must come
// before SetInviteProgress, which needs the account's id, and the progress must be set before
// OpenGift, which fetches it. After an action that posts, Settle waits for the answer, so that the
// checks do not run too early.
const std::string kCode = "GIFTCODE0123456789ABCDEFGHIJKLMN";  // 32 letters and digits

// Gives the plain tests a suite name of their own, beside the two parameterised suites built on
// the same fixture.
class GiftWindow : public GiftFixture {};

TEST_F(GiftWindow, TheFirstOpeningRegistersAndTheNextShowsTheCodeAndTheProgress) {
    OpenGift();
    EXPECT_EQ(State()->page, CDKOutputData::Share_Page);
    // The window was drawn before the registration answer was used, so the dash stays until the
    // next opening.
    EXPECT_EQ(Part("InviteCode")->GetComponent<engine::Text>()->text, "-") << "no account yet";
    ASSERT_EQ(server->requests("/friend/register/").size(), 1u);
    const int id = Account().GetUserID();
    ASSERT_GT(id, 0) << "the registration answer was stored";
    CloseGift();

    // A server that counts 9 friends: the window shows 7 and a full bar.
    server->SetInviteProgress(id, 9);
    OpenGift();
    // One request after two openings: the first had no account and did not ask for progress.
    EXPECT_EQ(server->requests("/friend/inviteProgress/").size(), 1u);
    EXPECT_EQ(Part("InviteCode")->GetComponent<engine::Text>()->text, Account().GetInviteCode());
    // The server's 9 is capped at 7, the count at which the third tier can be claimed, so the bar
    // does not run past full.
    EXPECT_EQ(State()->inviteProgress, 7);
    EXPECT_FLOAT_EQ(Part("BarImage")->GetComponent<engine::Image>()->fillAmount, 1.0f);
    EXPECT_NE(Part("Progress", "TipBg/Text")->GetComponent<engine::Text>()->text.find('7'), std::string::npos);
}

// One progress answer from the server and the page it should produce. The got flags say which
// tiers were already taken, and claim is true when at least one tier is claimable: progress 5 with
// tier 1 taken gives tiers 2, 1, 3 and an active button.
struct PageCase {
    int progress;
    bool got1, got2, got3;
    float bar;
    // Per tier: 1 claimable, 2 taken, 3 a goal.
    int tiers[3];
    bool claim;
};

class InvitePage : public GiftFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(InvitePage, ShowsTheBarTheTiersAndTheClaimButton) {
    const PageCase& c = GetParam();
    // The progress is stored under the account's id, which exists only after the window has been
    // opened once.
    Register();
    server->SetInviteProgress(Account().GetUserID(), c.progress, c.got1, c.got2, c.got3);
    OpenGift();
    EXPECT_FLOAT_EQ(Part("BarImage")->GetComponent<engine::Image>()->fillAmount, c.bar);
    for (int t = 1; t <= 3; ++t) {
        const std::string tip = "Tip" + std::to_string(t);
        // 3 is reached by elimination, so a tier showing none of its three states would also read
        // as 3. The check on the shown type below catches that.
        const int shown = Shows("Progress", tip + "/Type_1") ? 1 : Shows("Progress", tip + "/Type_2") ? 2 : 3;
        EXPECT_EQ(shown, c.tiers[t - 1]) << "tier " << t;
        EXPECT_TRUE(Shows("Progress", tip + "/Type_" + std::to_string(shown)));
        const bool ready = c.tiers[t - 1] == 1;
        // The second background marks a claimable tier only; taken tiers and goals both use the
        // first.
        EXPECT_EQ(Shows("Progress", "Bar/Num" + std::to_string(t) + "/Bg2"), ready) << "tier " << t;
        EXPECT_EQ(Shows("Progress", "Bar/Num" + std::to_string(t) + "/Bg1"), !ready) << "tier " << t;
    }
    EXPECT_EQ(View()->CanClaim(), c.claim);
    EXPECT_EQ(Part("ShareGetButton")->GetComponent<engine::Button>()->interactable, c.claim);
}

// The two rows at progress 2 differ only in tier 1 being taken, which turns the claim off while
// the bar stays at 0.55. The bar is not proportional to the count: 2 of 7 would be about 0.29.
INSTANTIATE_TEST_SUITE_P(Progress, InvitePage,
                         ::testing::Values(PageCase{0, false, false, false, 0.0f, {3, 3, 3}, false},
                                           PageCase{2, false, false, false, 0.55f, {1, 3, 3}, true},
                                           PageCase{2, true, false, false, 0.55f, {2, 3, 3}, false},
                                           PageCase{5, true, false, false, 0.86f, {2, 1, 3}, true},
                                           PageCase{7, true, true, false, 1.0f, {2, 2, 1}, true},
                                           PageCase{7, true, true, true, 1.0f, {2, 2, 2}, false}));

// The answer is the body the server returns for the code; the other fields are the gains expected
// from it. The notice holds the ids of a single notice, in order.
struct GiftCase {
    const char* answer;
    int gold;
    std::vector<std::string> notice;
    const char* suite;  // owned afterwards ("" none)
    int herbs, spice;   // item_101, item_102 gained
};

class RedeemAnswer : public GiftFixture, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(RedeemAnswer, GrantsExactlyTheGiftOnceAndTheSameCodeAgainGrantsNothing) {
    const GiftCase& c = GetParam();
    server->AddCode(kCode, c.answer);
    bistro::PlayerCollectItemData& items = *Core().GetPlayerCollectItemData();
    // Starting amounts are recorded so that the checks measure gains, whatever the save begins
    // with.
    const int gold = Gold(), herbs = items.GetItemNum("item_101"), spice = items.GetItemNum("item_102");
    const std::size_t suites = Core().GetPlayerSuiteData()->GetUnlockedSuiteList().size();
    OpenGift();
    ShowPage(CDKOutputData::Exchange_Page);
    Type("RedeemVisual", kCode);
    Press("RedeemButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Gold(), gold + c.gold);
    EXPECT_EQ(Nav()->goldCountLable->text, std::to_string(Gold())) << "the hub's gold label follows";
    EXPECT_EQ(items.GetItemNum("item_101"), herbs + c.herbs);
    EXPECT_EQ(items.GetItemNum("item_102"), spice + c.spice);
    // An empty suite name ends at its first character, so this skips the lookup for gifts without
    // a suite.
    if (*c.suite) {
        EXPECT_TRUE(Core().GetPlayerSuiteData()->isUnlockSuite(c.suite));
    }
    // Counting the list as well catches a suite granted beyond the expected one, which the lookup
    // by name would miss.
    EXPECT_EQ(Core().GetPlayerSuiteData()->GetUnlockedSuiteList().size(), suites + (*c.suite ? 1 : 0));
    // Exactly one notice is expected. Reading the notices also clears them, so the later check for
    // none covers just the second attempt.
    EXPECT_EQ(Notices(), Ids{c.notice});
    EXPECT_EQ(FieldText("RedeemVisual"), "") << "a granted code leaves the field";

    // The server answers a redeemed code "FALSE": nothing more, and the field keeps the code.
    Type("RedeemVisual", kCode);
    Press("RedeemButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), Text("CDK_INVALID"));
    EXPECT_EQ(Gold(), gold + c.gold);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(FieldText("RedeemVisual"), kCode);
    // Both attempts reached the server: the refusal of a used code is the server's answer, not a
    // check made in the game.
    EXPECT_EQ(server->requests("/cdk/").size(), 2u);
    EXPECT_EQ(server->requests("/cdk/")[0].form.at("cdk"), kCode);
}

// Answer 2 shows how the ids carry amounts: reward_1_100 goes with 100 gold, reward_6_10 with 10
// of item_101 and reward_7_5 with 5 of item_102.
INSTANTIATE_TEST_SUITE_P(
    Gifts, RedeemAnswer,
    ::testing::Values(GiftCase{"1", 0, {"reward_4"}, "skinSuite_5", 0, 0},
                      GiftCase{"2", 100, {"reward_1_100", "reward_6_10", "reward_7_5"}, "", 10, 5},
                      GiftCase{"3", 500, {"reward_1_500"}, "", 0, 0}, GiftCase{"4", 1000, {"reward_1_1000"}, "", 0, 0},
                      GiftCase{"5", 6500, {"reward_1_6500"}, "", 0, 0},
                      GiftCase{"6", 65000, {"reward_1_65000"}, "", 0, 0},
                      GiftCase{"7", 5000, {"reward_1_5000", "skinSuite_3"}, "skinSuite_3", 0, 0}));

TEST_F(GiftWindow, AnswersThatAreNoGiftGrantNothingAndSayNetworkError) {
    struct Case {
        int status;
        const char* body;
    };
    OpenGift();
    ShowPage(CDKOutputData::Exchange_Page);
    const int gold = Gold();
    // The bodies 3 and 6 would be valid gifts, but they arrive with status 500 and 404, so the
    // status has to count too. 0 and 8 lie just outside the gifts 1 to 7.
    for (Case c : {Case{200, "<html><body>502 Bad Gateway</body></html>"}, Case{200, ""}, Case{500, "3"},
                   Case{404, "6"}, Case{200, "8"}, Case{200, "0"}}) {
        // The scripted answer serves the next request on this path, so it is set again in each
        // round.
        server->ScriptNext("/cdk/", {c.status, c.body});
        Type("RedeemVisual", kCode);
        Press("RedeemButton");
        ASSERT_TRUE(Settle()) << c.body;
        EXPECT_EQ(BoxText(), Text("Network_Error")) << c.status << " " << c.body;
        // Closed each round so that the next round's text comes from a newly shown box.
        CloseBox();
        EXPECT_FALSE(BusyShown()) << c.body;
        EXPECT_EQ(Gold(), gold) << c.body;
        EXPECT_TRUE(Notices().empty()) << c.body;
        EXPECT_EQ(FieldText("RedeemVisual"), kCode) << "the player may try the code again";
        bistro::CDKView* v = View();
        // A failed attempt keeps the code in the field, so it is emptied here to let the next
        // round type into a blank one.
        v->redeemCodeText->SetText("");
    }
}

TEST_F(GiftWindow, CodesOfTheWrongFormAreRefusedWithoutARequest) {
    OpenGift();
    ShowPage(CDKOutputData::Exchange_Page);
    Press("RedeemButton");
    EXPECT_EQ(BoxText(), Text("REDEEM_CODE_EMPTY"));
    CloseBox();
    // One character short of the required 32. Unlike an empty field, this gets the format message,
    // and the text is cleared.
    Type("RedeemVisual", kCode.substr(0, 31));
    Press("RedeemButton");
    EXPECT_EQ(BoxText(), Text("CDK_ERROR"));
    EXPECT_EQ(FieldText("RedeemVisual"), "");
    // Gives a request that had been posted by mistake time to reach the server, so that the empty
    // list below means something.
    Settle();
    EXPECT_TRUE(server->requests("/cdk/").empty());
}

TEST_F(GiftWindow, APastedCodeIsCutToTheFieldsLimitInCharacters) {
    OpenGift();
    ShowPage(CDKOutputData::Exchange_Page);
    // 33 characters go in and the last one is dropped. The invitation field does the same at 12,
    // losing the M.
    Type("RedeemVisual", kCode + "X");
    Step();
    EXPECT_EQ(FieldText("RedeemVisual"), kCode);
    Type("InvitationVisual", "ABCDEFGHIJKLM");
    Step();
    EXPECT_EQ(FieldText("InvitationVisual"), "ABCDEFGHIJKL");
    // Thirteen Chinese characters (39 bytes) keep twelve characters.
    View()->invitationCodeText->SetText("");
    std::string han;
    for (int i = 0; i < 13; ++i) han += "\xe9\x87\x91";
    Type("InvitationVisual", han);
    Step();
    // Twelve characters of three bytes each make 36 bytes. A limit counted in bytes would have
    // kept only four characters.
    EXPECT_EQ(FieldText("InvitationVisual"), han.substr(0, 36));
}

TEST_F(GiftWindow, ClaimingAtSevenFriendsGrantsAllThreeTiersOnce) {
    Register();
    server->SetInviteProgress(Account().GetUserID(), 7);
    OpenGift();
    const int gold = Gold();
    ASSERT_TRUE(View()->CanClaim());
    Press("ShareGetButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_TRUE(Core().GetPlayerChefData()->IsUnlockChef("chef_12")) << "the tier-2 chef joined";
    EXPECT_TRUE(Core().GetPlayerSuiteData()->isUnlockSuite("skinSuite_3"));
    EXPECT_EQ(Notices(), (Ids{{"reward_1_2000", "reward_2", "reward_3"}}));
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(Shows("Progress", "Tip" + std::to_string(t) + "/Type_2")) << t;
    ASSERT_EQ(server->requests("/friend/getReward/").size(), 1u);
    // One request covers all the due tiers together: three tiers send index 6, while tier 2 alone
    // sends 2 in the next test.
    EXPECT_EQ(server->requests("/friend/getReward/")[0].form.at("index"), "6");

    // Nothing is due any more: the button offers nothing and the server is not asked again.
    EXPECT_FALSE(View()->CanClaim());
    // The second press comes after the tiers were marked as taken, so the request count must stay
    // at 1.
    Press("ShareGetButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->requests("/friend/getReward/").size(), 1u);
    EXPECT_EQ(Gold(), gold + 2000);
}

TEST_F(GiftWindow, AClaimCoversOnlyTheTiersDue) {
    Register();
    // At 3 friends with tier 1 taken, tier 2 is the only one due. At 2 friends it is still a goal,
    // as the page cases show.
    server->SetInviteProgress(Account().GetUserID(), 3, /*got1=*/true);
    OpenGift();
    const int gold = Gold();
    Press("ShareGetButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->requests("/friend/getReward/").at(0).form.at("index"), "2");
    EXPECT_EQ(Notices(), (Ids{{"reward_2"}}));
    EXPECT_EQ(Gold(), gold) << "tier 1 was taken before";
    EXPECT_FALSE(Core().GetPlayerSuiteData()->isUnlockSuite("skinSuite_3"));
}

TEST_F(GiftWindow, NoClaimIsOfferedAtProgressZero) {
    Register();
    OpenGift();
    EXPECT_FALSE(View()->CanClaim());
    Press("ShareGetButton");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(server->requests("/friend/getReward/").empty());
    // Settle has run by now, so a late error message would be visible here.
    EXPECT_EQ(BoxText(), "") << "nothing to refuse: nothing was offered";
}

TEST_F(GiftWindow, AFriendsCodeGivesItsGoldOnce) {
    // Makes this code known to the server. NOBODY77 is never added, so the server rejects it.
    server->AddAccount("FRIEND42");
    Register();
    OpenGift();
    ShowPage(CDKOutputData::Exchange_Page);
    const int gold = Gold();
    Type("InvitationVisual", "NOBODY77");
    Press("InvitationButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), Text("INVITATION_CODE_INVALID"));
    CloseBox();
    // A code the server rejects is cleared from the field, whereas the refusal for a reward
    // already received, further down, leaves the text in place.
    EXPECT_EQ(FieldText("InvitationVisual"), "");
    EXPECT_EQ(Gold(), gold);

    Type("InvitationVisual", "FRIEND42");
    Press("InvitationButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_EQ(Notices(), (Ids{{"reward_1_2000"}}));
    EXPECT_EQ(FieldText("InvitationVisual"), "");
    // The stored flag is what lets the game refuse the next try without asking the server.
    EXPECT_TRUE(Account().HasGotInvitedReward());

    Type("InvitationVisual", "FRIEND42");
    Press("InvitationButton");
    // There is no Settle before this check because the refusal is immediate. The two requests
    // counted below are NOBODY77 and the first FRIEND42.
    EXPECT_EQ(BoxText(), Text("HAS_GOT_INVITE_REWARD"));
    EXPECT_EQ(FieldText("InvitationVisual"), "FRIEND42");
    EXPECT_EQ(server->requests("/friend/invited/").size(), 2u) << "the third try was refused at home";
    EXPECT_EQ(Gold(), gold + 2000);
}

TEST_F(GiftWindow, OneRequestAtATimeAndTheTimeOutHidesTheBusyOverlay) {
    app().settings().Set("web.timeoutSeconds", "0.4");
    server->AddCode(kCode, "3");
    // The answer is held for 1.5 seconds against a time-out of 0.4, so the client gives up first.
    // Its body is a valid gift of 500 gold, which would show in the gold if it were granted.
    server->ScriptNext("/cdk/", {200, "3", 1.5});
    OpenGift();
    ShowPage(CDKOutputData::Exchange_Page);
    const int gold = Gold();
    Type("RedeemVisual", kCode);
    // The handler is called directly because the busy overlay takes the taps while a request
    // waits. The second call would otherwise never reach the window's own check.
    View()->OnCDKBtnClicked();
    EXPECT_TRUE(BusyShown());
    View()->OnCDKBtnClicked();  // while the first waits
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxText(), Text("Network_Error"));
    EXPECT_FALSE(BusyShown());
    EXPECT_EQ(server->requests("/cdk/").size(), 1u);
    EXPECT_EQ(Gold(), gold) << "a late answer is no answer";
}

TEST_F(GiftWindow, CopySaysCopiedOnlyWhenTheCodeIsOnTheClipboard) {
    OpenGift();  // no account yet: no code to copy
    Press("CopyButton");
    EXPECT_EQ(BoxText(), Text("COPY_FAILED"));
    CloseBox();
    CloseGift();
    // The first opening registered the account, so on this one there is a code to copy.
    OpenGift();
    Press("CopyButton");
    EXPECT_EQ(BoxText(), Text("COPY_SUCCESS"));
    EXPECT_EQ(app().backend().GetClipboard(), Account().GetInviteCode());
    CloseBox();
    // The code is still there but the clipboard now fails, so the message has to follow the result
    // of the copy and not merely the presence of a code.
    backend().clipboardWorks = false;
    Press("CopyButton");
    EXPECT_EQ(BoxText(), Text("COPY_FAILED"));
}

TEST_F(GiftWindow, TheOutfitMenusRedeemWayOpensTheExchangePageOnce) {
    // Sent before the window opens. The request is used up by the first opening, so the second one
    // starts on the share page again.
    Gift()->HandleMessage(bistro::CDKMessage::ShowExchangePage);
    OpenGift();
    EXPECT_EQ(State()->page, CDKOutputData::Exchange_Page);
    EXPECT_TRUE(Part("ExchangeVisual")->activeInHierarchy());
    EXPECT_FALSE(Part("ShareVisual")->activeInHierarchy());
    CloseGift();
    OpenGift();
    EXPECT_EQ(State()->page, CDKOutputData::Share_Page);
}

TEST_F(GiftWindow, TheShareCardShowsTheCodeAndATapClosesIt) {
    Register();
    OpenGift();
    Press("ShareButton");
    engine::SceneObject* pop = Part("SharePopWindow");
    ASSERT_TRUE(pop->activeInHierarchy());
    EXPECT_EQ(pop->Find("Image/Code")->GetComponent<engine::Text>()->text, Account().GetInviteCode());
    EXPECT_FALSE(pop->Find("ShareView/ShareSDKBtn")->activeSelf()) << "this product's platform does not share";
    // The card is closed through its backdrop, and its own active flag is checked, since the gift
    // window behind it stays open.
    Tap(At(pop->Find("Backdrop")));
    Step();
    EXPECT_FALSE(pop->activeSelf());
}

TEST_F(GiftWindow, TheWindowReportsToTheHubWhenItHasHidden) {
    OpenGift();
    EXPECT_TRUE(Nav()->isGiftMenuShowed);
    // The map's button queues the map behind the gift window, which closes first.
    TapBottom(bistro::GamePassManager::Button_Start);
    // The tap does not open the map at once. It stores the button's name, and when the window has
    // finished hiding, the stored name is cleared and the map is opened.
    EXPECT_EQ(Nav()->viewAfterGiftMenu, bistro::GamePassManager::Button_Start);
    ASSERT_TRUE(StepUntil([this] { return !Part("Content")->activeSelf(); }, 120));
    EXPECT_FALSE(Nav()->isGiftMenuShowed);
    EXPECT_TRUE(Nav()->viewAfterGiftMenu.empty()) << "the queued screen was handed on";
    // The map may need some frames after the window has gone, so this waits up to 60 of them
    // instead of checking immediately.
    EXPECT_TRUE(StepUntil([this] { return Center()->levelMenuController->IsShown(); }, 60)) << "the map opened after";
}

}  // namespace
