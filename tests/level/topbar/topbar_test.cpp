// The in-level top bar: gold counted from coin messages and shown on its label, the letters of the
// fever word, the wave cursor and nightfall, and the fever countdown on real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/anim/skeleton_graphic.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_input_data.h"
#include "level/topbar/topbar_message.h"
#include "level/topbar/topbar_model.h"
#include "level/topbar/topbar_output_data.h"
#include "level/topbar/topbar_view.h"
#include "level/wallet/game_other_object_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::TopbarController;
using bistro::TopbarMessage;
using bistro::TopbarOutputData;

// Builds the bar from its template under an overlay canvas but does not show it. Each test calls
// Show when it wants to, which lets some of them look at the controller before that, then drives
// it by messages and reads the result from its output data and from the scene objects.
class TopbarTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        engine::SceneObject* canvasObj = Make("Canvas");
        canvasObj->AddComponent<engine::RectTransform>();
        canvasObj->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        bar = engine::Resources::Current().Instantiate(TopbarController::TemplatePath, canvasObj);
        ASSERT_NE(bar, nullptr);
        controller = bar->GetComponent<TopbarController>();
        ASSERT_NE(controller, nullptr);
    }

    void Show(int waves) {
        bistro::TopbarInputData input;
        input.totalWaveNumber = waves;
        controller->ShowView(&input);
    }

    std::string GoldLabel() const {
        engine::SceneObject* label = bar->Find("GoldBar/Text");
        return label ? label->GetComponent<engine::Text>()->text : "<none>";
    }

    // The tests read this after Show. Before it they ask the controller's own getters, which
    // answer false and 0.
    const TopbarOutputData& Data() const { return *controller->Output(); }

    float CursorX() const { return bar->Find("WaveBar/Cursor")->transform().localPosition().x; }

    engine::SceneObject* bar = nullptr;
    TopbarController* controller = nullptr;
};

TEST_F(TopbarTest, AnswersNothingBeforeItIsShown) {
    EXPECT_FALSE(controller->IsInFever());
    EXPECT_FALSE(controller->IsFeverReady());
    EXPECT_EQ(controller->GetGoldCount(), 0);
}

TEST_F(TopbarTest, CoinsAddUpAndTheLabelShowsTheLevelGold) {
    Show(3);
    EXPECT_EQ(GoldLabel(), "0");
    controller->HandleMessage(TopbarMessage::GetGold, "15");
    EXPECT_EQ(GoldLabel(), "15");
    controller->HandleMessage(TopbarMessage::GetGold, "20");
    EXPECT_EQ(controller->GetGoldCount(), 35);
    EXPECT_EQ(GoldLabel(), "35");
    controller->HandleMessage(TopbarMessage::GetGold, "0");
    EXPECT_EQ(controller->GetGoldCount(), 35);
}

TEST_F(TopbarTest, AGoldTextThatIsNoWholeNumberAddsNothing) {
    Show(3);
    controller->HandleMessage(TopbarMessage::GetGold, "12");
    // "7x" and "1.5" begin with a digit, so a reader that stops at the first odd character would
    // add 7 or 1. The whole text has to be a number, or the total stays at 12.
    for (const char* bad : {"", "abc", "7x", "1.5"}) {
        controller->HandleMessage(TopbarMessage::GetGold, bad);
        EXPECT_EQ(controller->GetGoldCount(), 12) << "\"" << bad << "\"";
    }
    EXPECT_EQ(GoldLabel(), "12");
}

TEST_F(TopbarTest, GoldSentBeforeTheBarIsShownIsKept) {
    // Show must neither reset the total nor leave the label at 0: the 9 counted before is on the
    // label as soon as the bar is shown.
    controller->HandleMessage(TopbarMessage::GetGold, "9");
    Show(2);
    EXPECT_EQ(controller->GetGoldCount(), 9);
    EXPECT_EQ(Data().totalWaveNumber, 2);
    EXPECT_EQ(GoldLabel(), "9");
}

// One run of letters and the expected outcome. letters and slots go in step, index by index, so
// they need the same length.
struct LetterCase {
    std::vector<std::string> letters;
    std::vector<int> slots;  // slot taken by each letter, 0 for none
    // A bit mask in which a filled slot n sets bit n; bit 0 stays unused. Slots 1 and 5 give 2 +
    // 32 = 34, and the full word gives 2 + 4 + 8 + 16 + 32 = 62.
    int state;
    bool ready;
};

class TopbarLetterTest : public TopbarTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(TopbarLetterTest, LettersFillTheirSlots) {
    const LetterCase& c = GetParam();
    Show(4);
    for (std::size_t i = 0; i < c.letters.size(); ++i) {
        const int before = Data().feverNumberState;
        // The letter stands before the first underscore. A bare letter is accepted as well, as the
        // fever test below shows.
        controller->HandleMessage(TopbarMessage::GetZappzLetter, c.letters[i] + "_10.5_12");
        if (c.slots[i] == 0) {
            // A letter without a free slot, or one that is not in the word, must leave the mask as
            // it was.
            EXPECT_EQ(Data().feverNumberState, before) << "letter " << i;
        } else {
            EXPECT_EQ(Data().newFeverNumberIndex, c.slots[i]) << "letter " << i;
        }
    }
    EXPECT_EQ(Data().feverNumberState, c.state);
    EXPECT_EQ(controller->IsFeverReady(), c.ready);
}

// The word is Z, A, P, P, Z. A letter goes to its first free slot, so the second Z lands in 5 and
// the second P in 4, while a third Z or a second A finds nothing. Letters may come in any order:
// the first case sends both Z before the P.
INSTANTIATE_TEST_SUITE_P(Words, TopbarLetterTest,
                         ::testing::Values(LetterCase{{"Z", "Z", "P", "A", "P"}, {1, 5, 3, 2, 4}, 62, true},
                                           LetterCase{{"Z", "Z", "Z"}, {1, 5, 0}, 34, false},
                                           LetterCase{{"A", "A", "P"}, {2, 0, 3}, 12, false},
                                           LetterCase{{"Q", "Z"}, {0, 1}, 2, false}));

TEST_F(TopbarTest, TheWaveCursorWalksTheDayAndNightFallsAtTheLastWave) {
    Show(5);
    // The cursor runs from -37 to 78, which is 115 units. Five waves have four gaps of 28.75
    // between them, so wave 1 stands at the start, wave 3 at 20.5 and wave 5 at the end.
    const std::vector<float> expected{-37.0f, -37.0f + 28.75f, -37.0f + 57.5f, -37.0f + 86.25f, 78.0f};
    for (int wave = 1; wave <= 5; ++wave) {
        controller->HandleMessage(TopbarMessage::NewWave);
        // The cursor slides to its place, so it is read after the slide has ended.
        StepSeconds(1.1f);
        EXPECT_EQ(Data().curWaveNumber, wave);
        EXPECT_NEAR(CursorX(), expected[static_cast<std::size_t>(wave - 1)], 0.01f) << "wave " << wave;
    }
}

TEST_F(TopbarTest, TheDayTurnsSunnyAtTheFirstWaveAndNightAtTheLast) {
    Show(3);
    auto* day = bar->Find("WaveBar/TimeBar")->GetComponent<engine::SkeletonGraphic>();
    // The animation changes while the message is handled, so no frame is stepped here. Wave 2 of 3
    // keeps Sunny, and Night comes with wave 3.
    controller->HandleMessage(TopbarMessage::NewWave);
    EXPECT_EQ(day->CurrentAnimationName(), "Sunny");
    controller->HandleMessage(TopbarMessage::NewWave);
    EXPECT_EQ(day->CurrentAnimationName(), "Sunny");
    controller->HandleMessage(TopbarMessage::NewWave);
    EXPECT_EQ(day->CurrentAnimationName(), "Night");
}

TEST_F(TopbarTest, AOneWaveLevelKeepsItsCursorStill) {
    Show(1);
    // The single wave is the first and the last at once. There is no gap between waves to share
    // the 115 units among, so the cursor has to stay at its start and must not jump to the end.
    controller->HandleMessage(TopbarMessage::NewWave);
    StepSeconds(1.1f);
    EXPECT_NEAR(CursorX(), bistro::TopbarView::cursorStartPos, 0.001f);
}

TEST_F(TopbarTest, TheFeverLastsFifteenSecondsOfRealTimeAndEndsOnce) {
    Show(3);
    for (const char* l : {"Z", "A", "P", "P", "Z"}) controller->HandleMessage(TopbarMessage::GetZappzLetter, l);
    ASSERT_TRUE(controller->IsFeverReady());
    controller->HandleMessage(TopbarMessage::StartFever);
    EXPECT_TRUE(controller->IsInFever());
    // The fever stage plays at time scale 0; the countdown runs on real time.
    engine::Application::Current().clock().timeScale = 0;
    // 14.8 s and then 0.4 s more put the two checks on either side of the 15 s limit.
    StepSeconds(14.8f);
    EXPECT_TRUE(controller->IsInFever());
    StepSeconds(0.4f);
    // The end of the fever clears the whole word: ready flag, mask and last index. The Z sent
    // afterwards gives a mask of 2, which is slot 1 alone.
    EXPECT_FALSE(controller->IsInFever());
    EXPECT_FALSE(controller->IsFeverReady());
    EXPECT_EQ(Data().feverNumberState, 0);
    EXPECT_EQ(Data().newFeverNumberIndex, 0);
    // The letters of a new word count from nothing again.
    controller->HandleMessage(TopbarMessage::GetZappzLetter, "Z");
    EXPECT_EQ(Data().feverNumberState, 2);
}

TEST_F(TopbarTest, LettersArrivingWhileTheBarSlidesAreShownTogether) {
    Show(3);
    controller->HandleMessage(TopbarMessage::ShowZappzLetter, "1");
    StepSeconds(0.15f);
    // The second letter comes 0.15 s into the slide. At 0.35 s the bar is still moving and the
    // first word is hidden; by 0.55 s both are visible, so the late letter did not start the slide
    // again.
    controller->HandleMessage(TopbarMessage::ShowZappzLetter, "2");
    StepSeconds(0.2f);
    EXPECT_FALSE(bar->Find("FeverBar/WordBg/Words/Word_1")->activeSelf()) << "the bar is still sliding down";
    StepSeconds(0.2f);
    EXPECT_TRUE(bar->Find("FeverBar/WordBg/Words/Word_1")->activeSelf());
    EXPECT_TRUE(bar->Find("FeverBar/WordBg/Words/Word_2")->activeSelf());
    EXPECT_NEAR(bar->Find("FeverBar")->transform().localPosition().y, bistro::TopbarView::FeverBar_Down_Y, 0.01f);
}

TEST_F(TopbarTest, APausedFeverStillLastsFifteenSecondsOfUnpausedTime) {
    // The hub object is switched off before the component is added, so the hub serves merely as
    // the way to the time manager.
    engine::SceneObject* hubObj = Make("EventCenter");
    hubObj->SetActive(false);
    auto* hub = hubObj->AddComponent<bistro::EventCenter>();
    bistro::EventCenter::instance = hub;
    auto* time = Make("GameTimeManager")->AddComponent<bistro::GameTimeManager>();
    hub->gameTimeManager = time;

    Show(3);
    // No letters were collected: the message starts the countdown without them.
    controller->HandleMessage(TopbarMessage::StartFever);
    StepSeconds(5.0f);
    time->pauseFever = true;
    // 5 s run, 10 s are paused and 9.8 s run again. That makes 14.8 s of fever in 24.8 s
    // altogether, and the next 0.4 s pass the limit.
    StepSeconds(10.0f);
    time->pauseFever = false;
    StepSeconds(9.8f);
    EXPECT_TRUE(controller->IsInFever());
    StepSeconds(0.4f);
    EXPECT_FALSE(controller->IsInFever());
    // The instance is static, so it is cleared here to keep the next test from finding this one's
    // hub.
    bistro::EventCenter::instance.Reset();
}

TEST_F(TopbarTest, ACollectedLetterFliesToItsSlotAndTheBarShowsIt) {
    engine::SceneObject* hubObj = Make("EventCenter");
    hubObj->SetActive(false);
    auto* hub = hubObj->AddComponent<bistro::EventCenter>();
    bistro::EventCenter::instance = hub;
    // The flight needs a way back to the bar, so the controller is hung on the hub before the
    // letter is sent; the object manager is made for the same reason.
    hub->topbarController = controller;
    Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();

    Show(3);
    engine::SceneObject* word = bar->Find("FeverBar/WordBg/Words/Word_1");
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(word->activeSelf());
    controller->HandleMessage(TopbarMessage::GetZappzLetter, "Z_10.5_12");
    // Long enough for the flight, the bar's slide down and the growing of the letter, whose scale
    // must have settled at 1.
    StepSeconds(2.5f);
    EXPECT_TRUE(word->activeSelf());
    EXPECT_NEAR(word->transform().localScale().x, 1.0f, 0.001f);
    // The bar slid down to show it and back up after a second.
    StepSeconds(1.5f);
    EXPECT_NEAR(bar->Find("FeverBar")->transform().localPosition().y, 0.0f, 0.01f);
    bistro::EventCenter::instance.Reset();
}

}  // namespace
