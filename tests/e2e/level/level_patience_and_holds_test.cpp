// A day left to itself: guests who are not served lose patience and leave, on the first day too
// when it is played without the guided tutorial; and the quit question Escape raises holds the
// level while it is up.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/core/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui_query.h"
#include "framework/popup/pop_up_window.h"
#include "level_fixture.h"

namespace {

using bistro::CustomerConstant;
using level_e2e::LevelFixture;

class LeftToItself : public LevelFixture {
protected:
    // The customers in the scene by id, with what each is doing.
    std::map<std::string, int> States() {
        std::map<std::string, int> out;
        bistro::GameDiningFlowManager* flow = Hub() ? Hub()->gameDiningFlowManager.get() : nullptr;
        if (!flow) return out;
        for (const auto& ref : flow->customerInSceneList)
            if (bistro::CustomerID* c = ref.get()) out[c->id] = c->GetMyState();
        return out;
    }
    // Plays (serving nobody) until a customer who waited for food walks out; false if none does.
    bool UntilAnUnservedGuestLeaves(float seconds) {
        std::map<std::string, bool> waited;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            for (auto [id, state] : States()) {
                if (state == CustomerConstant::State_Wait_Food) waited[id] = true;
                if (state >= CustomerConstant::State_Exit_Map && state <= CustomerConstant::State_Exit_Scene &&
                    waited[id])
                    return true;
            }
        }
        return false;
    }
    void PressEscape() {
        app().InjectInput(engine::InputEvent::Key(engine::Key::Escape, true));
        Step();
        app().InjectInput(engine::InputEvent::Key(engine::Key::Escape, false));
        Step();
    }
};

struct DayCase {
    const char* name;
    int day;
};

class UnservedGuests : public LeftToItself, public ::testing::WithParamInterface<DayCase> {};

TEST_P(UnservedGuests, LosePatienceAndLeave) {
    EnterLevel(GetParam().day);
    EXPECT_TRUE(UntilAnUnservedGuestLeaves(240)) << Describe();
}

// Day 1 without its tutorial is an ordinary day; day 3 is one anyway.
INSTANTIATE_TEST_SUITE_P(Days, UnservedGuests,
                         ::testing::Values(DayCase{"FirstDayWithoutTheTutorial", 1}, DayCase{"ThirdDay", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeftToItself, TheQuitQuestionHoldsTheLevelUntilItIsAnsweredNo) {
    EnterLevel(3);
    // Until the first guests are in.
    for (int i = 0; i < 60 * 30 && States().empty(); ++i) Step();
    ASSERT_FALSE(States().empty());
    Step(60);
    PressEscape();
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    ASSERT_TRUE(box && box->IsShowing()) << "Escape asks whether to quit";
    Step();
    const float gameTime = engine::Time::time();
    const auto before = States();
    StepSeconds(5);
    EXPECT_FLOAT_EQ(engine::Time::time(), gameTime) << "the level ran on behind the question";
    EXPECT_EQ(States(), before);

    engine::SceneObject* no = box->sceneObject()->Find("Canvas/View/Panel/TypeConfirmOrCancel/CancelButton");
    ASSERT_NE(no, nullptr);
    std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(no);
    ASSERT_TRUE(at.has_value());
    Tap(*at);
    Step(10);
    EXPECT_FALSE(box->IsShowing());
    EXPECT_GT(engine::Time::time(), gameTime) << "the level runs again";
    EXPECT_FALSE(app().quitRequested());
}

}  // namespace
