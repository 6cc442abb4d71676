// The news tip of a special wave on our level 2-10: the item appears, its countdown of 10 s starts
// once it has, and a tap opens the panel with the special guests' text while the game is held;
// closing it lets the game run on and the item leaves; unopened, it leaves when the countdown ends.
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "event_level_fixture.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "levelplay/events/event_tip_controller.h"
#include "levelplay/events/event_tip_view.h"

namespace {

using bistro::EventTipView;

class EventTipTest : public event_test::EventLevelFixture {
protected:
    void SetUp() override {
        EventLevelFixture::SetUp();
        EnterEventLevel(2, 10);  // its sixth wave is a special one
        ASSERT_NE(Hub()->eventTipController.get(), nullptr);
        ASSERT_NE(Special(), nullptr);
    }
    bistro::SpecialGenerationDataPtr Special() { return Hub()->generateEventManager->GetSpecialEventData(); }
    EventTipView* View() { return dynamic_cast<EventTipView*>(Hub()->eventTipController->view.get()); }
    engine::SceneObject* Child(const char* name) { return View()->FindChildInDict(name); }
    std::string TimeShown() { return Child("TimeText")->GetComponent<engine::Text>()->text; }
    float BadgeScale() { return Child("NewTips")->transform().localScale().x; }
    bool TapItem() { return TapOn(Child("Tips")->Find("Button")); }
    // Shows the item and waits until it may be opened.
    void ShowAndWait() {
        Hub()->eventTipController->ShowView();
        ASSERT_TRUE(StepUntil([this] { return View()->isCanOnclick; }, 2));
    }
    void Open() {
        ShowAndWait();
        ASSERT_TRUE(TapItem());
        StepSeconds(0.2f);
        ASSERT_TRUE(View()->IsContentOpen());
    }
};

TEST_F(EventTipTest, TheTipComesWithTheWaveBeforeTheSpecialOne) {
    EXPECT_FALSE(View()->IsTipsShown());
    ASSERT_TRUE(StepUntil([this] { return View()->IsTipsShown(); }, 240));
    const int special = Hub()->generateEventManager->GetPassLevelData()->ruleData->specialWave;
    EXPECT_EQ(Hub()->generateEventManager->GetBoNumber(), special - 1);
}

TEST_F(EventTipTest, TheCountdownStartsOnceTheItemIsInAndPopsTheBadgeAtEveryChange) {
    Hub()->eventTipController->ShowView();
    Step();
    EXPECT_TRUE(View()->IsTipsShown());
    EXPECT_EQ(TimeShown(), "10");
    EXPECT_TRUE(TapItem());
    Step();
    EXPECT_FALSE(View()->IsContentOpen()) << "a tap before the countdown runs does nothing";
    ASSERT_TRUE(StepUntil([this] { return View()->isCanOnclick; }, 2));
    Step();
    EXPECT_EQ(TimeShown(), "9") << "9 as soon as it runs";
    std::vector<std::string> shown{"10", "9"};
    int pops = 0;
    bool popping = false;
    while (View()->IsTipsShown() && shown.size() < 20) {
        Step();
        if (TimeShown() != shown.back()) shown.push_back(TimeShown());
        const bool big = BadgeScale() > 1.1f;
        pops += big && !popping ? 1 : 0;
        popping = big;
        if (shown.back() == "0" && !View()->countDownTimer->IsStart()) break;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_GE(pops, 9) << "the badge pops at each change";
    StepSeconds(0.3f);
    EXPECT_FALSE(View()->IsTipsShown()) << "unopened, it leaves when the countdown ends";
    EXPECT_NEAR(Child("Tips")->transform().localPosition().x, EventTipView::Leave_X, 1);
}

TEST_F(EventTipTest, ThePanelShowsTheSpecialGuestsTextAndHoldsTheGameUntilItIsClosed) {
    Open();
    const std::string text = Child("Content")->Find("ValueText")->GetComponent<engine::Text>()->text;
    EXPECT_EQ(text, bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(Special()->description)));
    EXPECT_NE(text, Special()->description) << "the text, not its id";
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(Child("Content")->Find("Title")->GetComponent<engine::Text>()->text,
              bistro::CommonUtils::GetStr(bistro::LocalString::TryGet("EventTip_Title")))
        << "the panel's title in the player's language";
    EXPECT_TRUE(Child("BlackBG")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const std::string left = TimeShown();
    StepSeconds(12);
    EXPECT_EQ(TimeShown(), left) << "the countdown stopped";
    ASSERT_TRUE(TapOn(Child("OKBtn")));
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game runs on at once";
    StepSeconds(0.5f);
    EXPECT_FALSE(Child("Content")->activeSelf());
    EXPECT_FALSE(Child("BlackBG")->activeSelf());
    EXPECT_FALSE(View()->IsTipsShown()) << "the item left";
    StepSeconds(12);
    EXPECT_FALSE(View()->IsTipsShown()) << "and the countdown's end never brings anything back";
}

// Closing twice (the button, then the dimmed screen while the panel shrinks) lets go of the game
// once: a pause held by another window stays held.
TEST_F(EventTipTest, ClosingTwiceReleasesTheGameOnceAndTheDimmedScreenClosesToo) {
    Open();
    Hub()->PauseGame();  // another window's
    ASSERT_TRUE(TapOn(Child("OKBtn")));
    Step();
    View()->HandleMessage(bistro::EventTipMessage::HideContent, "", nullptr);
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the other window still holds the game";
    Hub()->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A tap on the dimmed screen beside the panel closes it as well.
    StepSeconds(0.5f);
    ShowAndWait();
    ASSERT_TRUE(TapItem());
    StepSeconds(0.2f);
    ASSERT_TRUE(View()->IsContentOpen());
    const engine::Vec2 screen = app().backend().ScreenSize();
    Tap({screen.x / 2, screen.y * 0.9f});  // well clear of the panel
    Step();
    EXPECT_FALSE(View()->IsContentOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(EventTipTest, WithoutASpecialWaveThePanelOpensEmptyAndSaysSo) {
    Hub()->generateEventManager->specialEventData = nullptr;
    engine::Log::Clear();
    Open();
    EXPECT_TRUE(engine::Log::Contains("specialEventData 错误！！！"));
    EXPECT_EQ(Child("Content")->Find("ValueText")->GetComponent<engine::Text>()->text, "");
}

}  // namespace
