// After the guide: level 1-1 plays on to its end with every gate open and the progress panel slides
// out once the last customer is gone; the results explain the draws and save the first level as
// done, never lowering a progress made further on; a replay guides again. With the tutorials off
// the same level is an ordinary day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "first_level_guide.h"

namespace {

using first_level_test::FirstLevelGuide;
using first_level_test::kGuidedSteps;
using TC = bistro::TutorialConstant;
using bistro::TutorialType;

class FirstLevelResults : public FirstLevelGuide {
protected:
    // A text of the results' guide as the player saw it.
    struct Told {
        int step;
        std::string text;
        int savedProgress;
        bool timeStopped;
    };
    std::vector<Told> told;
    int lastTold = -1;
    void NoteResultsTexts() {
        if (Type() != TutorialType::EndGame || !Speaking() || StepId() == lastTold) return;
        lastTold = StepId();
        told.push_back({StepId(), PanelText(), Saved().tutorialProgress, GameTimeStopped()});
    }

    bool DrawsOver() {
        bistro::GameOverWindow* w = Results();
        return w && w->IsFirstDrawStarted() && w->luckDrawState == bistro::LuckDrawState::NotCan && !w->draw.IsRunning() &&
               w->luckDrawCount <= 0 && !Speaking();
    }

    // Plays the day after the guide to its saved results and through the draws.
    void PlayToTheEndOfTheDraws() {
        ASSERT_TRUE(PlayOn([&] { return Saved_(); }, 400)) << Describe();
        ASSERT_TRUE(PlayOn([&] { return DrawsOver(); }, 120)) << "the draws ran to their end";
    }

    std::vector<int> ProgressRead() {
        bistro::PlayerTutorialData fresh;
        fresh.ToRead();
        return {fresh.tutorialProgress, fresh.hasEnterTheFever, fresh.hasShowRabbitTip};
    }
};

struct ProgressCase {
    const char* name;
    int before;
    int after;
};

class FirstLevelProgress : public FirstLevelResults, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(FirstLevelProgress, TheDayPlaysOnToItsEndAndTheResultsExplainTheDrawsAndSaveTheFirstLevelDone) {
    const ProgressCase c = GetParam();
    Saved().RaiseProgress(c.before);
    EnterFirstLevel();
    PlayTheGuide();
    const int planned = Hub()->generateEventManager->GetTotalCustomerCount();
    bool panelInBeforeTheEnd = false, panelOutAtTheEnd = false;
    onFrame = [&] {
        NoteResultsTexts();
        bistro::GameAimManager* aims = Hub() ? Hub()->gameAimManager.get() : nullptr;
        if (!aims || !Window()) return;
        if (!aims->IsReadyToGameOver()) panelInBeforeTheEnd = Window()->IsProcessPanelShown();
        else if (!panelOutAtTheEnd) panelOutAtTheEnd = !Window()->IsProcessPanelShown();
    };
    PlayToTheEndOfTheDraws();
    if (HasFatalFailure()) return;

    EXPECT_EQ(Hub()->gameAimManager->GetEntrySceneCount(), planned) << "every customer of the day came";
    EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), planned) << "and was served";
    EXPECT_GT(kitchen().tally.served, 0) << "the player served the day's last wave after the guide";
    EXPECT_TRUE(panelInBeforeTheEnd) << "the progress panel stays in until the last customer is gone";
    EXPECT_TRUE(panelOutAtTheEnd) << "then it slides out";
    const engine::Vec3 at = Window()->process->transform().localPosition();
    EXPECT_NEAR(at.x, Window()->GetProcessSrcPos().x, 0.5f) << "the panel is out of sight";

    ASSERT_EQ(told.size(), 2u) << "the results' two texts";
    EXPECT_EQ(told[0].step, TC::TUTORIAL_FIRST_DRAW_ITEM);
    EXPECT_EQ(told[0].text, TextOf("TutorialText_30"));
    EXPECT_EQ(told[0].savedProgress, c.after) << "the first draw's text saves the first level as done";
    EXPECT_TRUE(told[0].timeStopped) << "the draws wait while the text shows";
    EXPECT_EQ(told[1].step, TC::TUTORIAL_SECOND_DRAW_ITEM);
    EXPECT_EQ(told[1].text, TextOf("TutorialText_31"));
    EXPECT_TRUE(told[1].timeStopped);
    EXPECT_EQ(Saved().tutorialProgress, c.after);
    EXPECT_EQ(ProgressRead(), (std::vector<int>{c.after, 0, 0})) << "and it is in the saved data";
}

INSTANTIATE_TEST_SUITE_P(Saved, FirstLevelProgress,
                         ::testing::Values(ProgressCase{"NewPlayer", TC::PROGRESS_NONE, TC::PROGRESS_FIRST_LEVEL_END},
                                           ProgressCase{"FurtherOn", TC::PROGRESS_WHEEL_COOKING_END,
                                                        TC::PROGRESS_WHEEL_COOKING_END}),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST_F(FirstLevelResults, ReplayingTheFirstLevelGuidesItAgain) {
    EnterFirstLevel();
    PlayTheGuide();
    onFrame = [&] { NoteResultsTexts(); };
    PlayToTheEndOfTheDraws();
    ASSERT_EQ(Saved().tutorialProgress, TC::PROGRESS_FIRST_LEVEL_END);
    ASSERT_FALSE(told.empty());

    told.clear();
    lastTold = -1;
    onFrame = nullptr;
    ReplayFirstLevel();
    PlayTheGuide();
    NoteSteps();
    std::string seen, want;
    for (int id : stepsSeen) seen += std::to_string(id) + " ";
    for (int id : kGuidedSteps) want += std::to_string(id) + " ";
    EXPECT_EQ(seen, want);
    onFrame = [&] { NoteResultsTexts(); };
    PlayToTheEndOfTheDraws();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0].step, TC::TUTORIAL_FIRST_DRAW_ITEM) << "the results explain the draws again";
    EXPECT_EQ(Saved().tutorialProgress, TC::PROGRESS_FIRST_LEVEL_END);
}

// With the tutorials switched off, level 1-1 is an ordinary day: its chef comes in by itself,
// customers come, the player cooks and serves, the day ends and nothing is saved as learnt.
TEST_F(FirstLevelResults, WithTheTutorialsOffTheFirstLevelIsAnOrdinaryDay) {
    EnterLevel(1);
    const int planned = Hub()->generateEventManager->GetTotalCustomerCount();
    ASSERT_TRUE(PlayLevel(400)) << "served " << kitchen().tally.served << ", cooked " << kitchen().tally.cooked << "; " << Describe();
    EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), planned);
    EXPECT_GE(kitchen().tally.cooked, planned) << "every customer ordered a dish the chef cooked";
    EXPECT_EQ(Window(), nullptr) << "no overlay was ever made";
    guided = false;
    ASSERT_TRUE(PlayOn([&] { return DrawsOver(); }, 120)) << "the results and their draws ran";
    EXPECT_EQ(Saved().tutorialProgress, TC::PROGRESS_NONE);
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
