// Combos: a streak of orders completed in the customers' second patience stage (special customers
// in any stage), its reset, the best streak, the sounds' turns, and the combo word on the item.
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/time.h"
#include "level/serve/serve_fixture.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "shell/config/aim_data.h"
#include "shell/config/aim_tip_data.h"

namespace bistro_test {
namespace {

using bistro::CookConstant;

// Two kinds of test share this fixture. Some hand a ready-made customer straight to CheckCombo,
// which isolates the streak rules; others drag a real dish onto a seat's slot, so the whole
// serving path has to reach the combo manager. The word's tests skip serving altogether and write
// comboCount themselves.
class ComboTest : public ServeFixture {
protected:
    // A seated customer whose order is complete, in that patience stage.
    bistro::CustomerID* Completed(uint8_t stage, bool special = false, int state = CookConstant::FoodState_Succeed) {
        // Nothing is served here. The stage, the special flag and the food state are written
        // straight onto a customer that takes no seat and does not enter customerInSceneList, so a
        // streak change in these tests comes from the CheckCombo call alone.
        bistro::CustomerID* c = level.roles->SpawnCustomer(level.customers->GetCustomerData(1));
        c->InitCustomerData(level.customers->GetCustomerData(1), {1, {1}}, 1);
        c->isSpecialCustomer = special;
        c->GetPatientManager()->ChangeState(stage);
        c->GetCustomerFoodManager()->foodState = state;
        return c;
    }

    // Ten distinct digit pictures.
    void GiveDigits() {
        // Starting from an empty list makes index d hold the picture of digit d. The names are
        // what DigitOf hands back, so a test can tell which digit was drawn.
        combo->comboWordSprite.clear();
        for (int d = 0; d < 10; ++d) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = "Combo_" + std::to_string(d);
            combo->comboWordSprite.push_back(s);
        }
    }

    // A dish with the combo word's parts.
    bistro::Dishes* DishWithWord() {
        engine::SceneObject* obj = Make("Dishes");
        // The object stays inactive until its children and the Dishes component are in place, so
        // the dish becomes active with a complete word below it. MakeDish of the base fixture
        // builds no such word.
        obj->SetActive(false);
        obj->AddComponent<engine::BoxCollider2D>();
        Make("Animator", obj)->AddComponent<engine::SpriteRenderer>();
        engine::SceneObject* word = Make("ComboWord", obj);
        for (const char* part : {"ComboWord-Main", "Num_1", "Num_2"})
            Make(part, word)->AddComponent<engine::SpriteRenderer>();
        auto* dish = obj->AddComponent<bistro::Dishes>();
        obj->SetActive(true);
        dish->SetupInitPosition({21, 10});
        dish->InitData(3, 0, CookConstant::FoodState_Succeed, 1, 10);
        return dish;
    }

    // Gives "none" both for a missing renderer and for a renderer without a sprite, so an unused
    // digit place compares as plain text instead of dereferencing null.
    static std::string DigitOf(engine::SceneObject* obj) {
        auto* art = obj->GetComponent<engine::SpriteRenderer>();
        return art && art->sprite ? art->sprite->name : std::string("none");
    }
};

// The rows are one continuous story, not separate cases: each expected count depends on the rows
// before it, so moving or adding a row changes those below. The best column moves only when a
// streak ends. It is still 0 while the count stands at 3, turns 3 on the red-stage row, and the
// later streaks of 1 and 2 leave it there.
TEST_F(ComboTest, TheStreakGrowsInTheSecondStageAndAnyOtherCompletionEndsIt) {
    struct Step {
        uint8_t stage;
        bool special;
        int state;
        int count;
        int best;
    } steps[] = {
        {2, false, CookConstant::FoodState_Succeed, 1, 0},
        {2, false, CookConstant::FoodState_Big_Succeed, 2, 0},
        {2, false, CookConstant::FoodState_Succeed, 3, 0},
        {3, false, CookConstant::FoodState_Succeed, 0, 3},  // the red stage ends it
        {2, false, CookConstant::FoodState_Succeed, 1, 3},
        {1, false, CookConstant::FoodState_Succeed, 0, 3},  // the first stage ends it too
        {1, true, CookConstant::FoodState_Succeed, 1, 3},   // a special customer counts in any stage
        {0, true, CookConstant::FoodState_Succeed, 2, 3},
        {2, false, CookConstant::FoodState_Failed, 0, 3},  // a failed dish ends it
    };
    // Counts each row that leaves a streak running: 1, 2, 3, 1, 1 and 2 make six rows, so the
    // total ends at 6 while the best streak is 3. The total is not reset with the streak.
    int total = 0;
    for (const Step& s : steps) {
        bistro::CustomerID* c = Completed(s.stage, s.special, s.state);
        combo->CheckCombo(c);
        if (s.count > 0) ++total;
        EXPECT_EQ(combo->GetComboCount(), s.count) << "stage " << int(s.stage);
        EXPECT_EQ(combo->maxComboCount, s.best);
        EXPECT_EQ(c->GetPatientManager()->IsCombo(), s.count > 0) << "the customer eats with the combo effect";
    }
    EXPECT_EQ(combo->GetTotalComboCount(), total);
    EXPECT_EQ(combo->audioCount, total) << "one combo sound per streak step";
}

// The order holds position 1 alone, which is dish 3, the food DishWithWord makes, so a single drop
// completes it. A streak of 1 fills the first digit place and leaves the second empty.
TEST_F(ComboTest, ServingTheLastOrderInTheSecondStageShowsTheComboWordOnTheDish) {
    GiveDigits();
    bistro::CustomerID* c = SeatCustomer(1, {1});
    // The stage is set after seating, because SeatCustomer ends by starting the wait for food and
    // the drop must find the customer in stage 2.
    c->GetPatientManager()->ChangeState(2);
    bistro::Dishes* dish = DishWithWord();
    Step();
    Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
    EXPECT_EQ(combo->GetComboCount(), 1);
    EXPECT_TRUE(dish->comboflag);
    EXPECT_TRUE(dish->comboWordObj->activeSelf());
    EXPECT_EQ(DigitOf(dish->numObj_1.get()), "Combo_1");
    EXPECT_EQ(DigitOf(dish->numObj_2.get()), "none");
}

// The same rules through real drags. The last serve starts a new streak of 1 that is still running
// at the end, so the best remains the 2 that the third serve closed.
TEST_F(ComboTest, ConsecutiveServesCountAndABadlyTimedServeEndsTheStreak) {
    const uint8_t stages[] = {2, 2, 3, 2};
    const int expected[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        bistro::CustomerID* c = SeatCustomer(1, {1});
        c->GetPatientManager()->ChangeState(stages[i]);
        bistro::Dishes* dish = MakeDish(3);
        Step();
        Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
        EXPECT_EQ(combo->GetComboCount(), expected[i]) << "serve " << i + 1;
        // The dining flow's object is inactive, so the test empties the seat and the scene list by
        // hand. Otherwise the customer just served would still be listed when the next one sits
        // down at the same seat.
        seats[0]->CustomerId("");
        seats[0]->SetSeatState(bistro::SeatState::Init);
        level.flow->customerInSceneList.clear();
    }
    EXPECT_EQ(combo->maxComboCount, 2);
}

// A single digit goes in the first place. From 10 on, the tens go first and the units second, and
// higher digits are dropped: 135 shows 3 and 5. The case of 10 makes sure a zero in the units is
// drawn and not left out.
TEST_F(ComboTest, TheComboWordShowsTheLastTwoDigits) {
    GiveDigits();
    struct Case {
        int count;
        const char* first;
        const char* second;
    } cases[] = {{7, "Combo_7", "none"}, {12, "Combo_1", "Combo_2"}, {135, "Combo_3", "Combo_5"}, {10, "Combo_1", "Combo_0"}};
    bistro::Dishes* dish = DishWithWord();
    for (const Case& k : cases) {
        combo->comboCount = k.count;
        dish->CheckAndShowComboWord();
        EXPECT_EQ(DigitOf(dish->numObj_1.get()), k.first) << k.count;
        EXPECT_EQ(DigitOf(dish->numObj_2.get()), k.second) << k.count;
    }
    // The cases above left the word showing on this same dish. ResetWord comes first, so a flag
    // that is false afterwards means the check itself did not raise it.
    combo->comboCount = 0;
    dish->ResetWord();
    dish->CheckAndShowComboWord();
    EXPECT_FALSE(dish->comboflag) << "no streak, no word";
}

// Measured from the end of the pause, the checks fall at 0.2 s (first rise), 0.5 s (holding near
// height 2), 1.5 s (second rise) and 2.0 s (finished near height 4, fully transparent). Changing
// the length of a phase means moving these steps too.
TEST_F(ComboTest, TheWordRisesHoldsRisesAgainAndEndsInvisibleAndStandsStillInPause) {
    GiveDigits();
    bistro::Dishes* dish = DishWithWord();
    combo->comboCount = 1;
    dish->CheckAndShowComboWord();
    engine::SceneObject* word = dish->comboWordObj.get();
    // The paused second is longer than the whole first rise, so a word that ignored the time scale
    // would be well off height 0. The scale is global and has to go back to 1 before the timed
    // checks.
    engine::Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(word->transform().localPosition().y, 0) << "it stands still while the time scale is 0";
    engine::Time::SetTimeScale(1);
    StepSeconds(0.2f);
    EXPECT_EQ(dish->comboState, bistro::FoodComboState::Up1);
    StepSeconds(0.3f);
    EXPECT_EQ(dish->comboState, bistro::FoodComboState::Idle);
    EXPECT_NEAR(word->transform().localPosition().y, 2, 0.2f);
    StepSeconds(1.0f);
    EXPECT_EQ(dish->comboState, bistro::FoodComboState::Up2);
    StepSeconds(0.5f);
    EXPECT_FALSE(dish->comboflag);
    EXPECT_NEAR(word->transform().localPosition().y, 4, 0.3f);
    EXPECT_FLOAT_EQ(dish->mainObj->GetComponent<engine::SpriteRenderer>()->color.a, 0);
}

}  // namespace
}  // namespace bistro_test

namespace bistro_test {
namespace {

// Each serve that takes the streak above the best streak ended so far counts once for the combo aim.
TEST_F(ComboTest, AServeAboveTheBestEndedStreakCountsForTheComboAim) {
    // ServeFixture puts no aim manager on the hub, so the test adds one with a single row, keyed
    // by the combo type. The row is in the dictionary before SetAimTipData hands it over.
    auto* tips = Make("GameAimTipManager")->AddComponent<bistro::GameAimTipManager>();
    level.hub->gameAimTipManager = tips;
    auto aims = std::make_shared<bistro::AimTipData>();
    auto row = std::make_shared<bistro::StartAimData>();
    row->aimType = bistro::GameAimTipConstant::Combo_Type;
    row->number = 100;
    aims->allAimDataDict.Add(row->aimType, row);
    tips->SetAimTipData(aims);
    Step();

    // A report needs a count strictly above the best ended streak. Serves 1 to 3 each beat 0 and
    // give three reports. Once the best is 3, counts 1, 2 and 3 add nothing, as equalling it is
    // not enough, and the 4 brings the fourth report. The last streak starts again below a best of
    // 4.
    struct Serve {
        uint8_t stage;
        int count;
        int best;
        int reports;  // the combo aim's count after the serve
    } serves[] = {
        {2, 1, 0, 1}, {2, 2, 0, 2}, {2, 3, 0, 3},
        {3, 0, 3, 3},  // the red stage ends the streak: best 3
        {2, 1, 3, 3}, {2, 2, 3, 3}, {2, 3, 3, 3},  // not above the best yet
        {2, 4, 3, 4},                              // above it: counted again
        {1, 0, 4, 4},
        {2, 1, 4, 4},
    };
    int n = 0;
    for (const Serve& s : serves) {
        ++n;
        combo->CheckCombo(Completed(s.stage));
        EXPECT_EQ(combo->GetComboCount(), s.count) << "serve " << n;
        EXPECT_EQ(combo->maxComboCount, s.best) << "serve " << n;
        EXPECT_EQ(tips->GetPlayerAimTimes(bistro::GameAimTipConstant::Combo_Type), s.reports) << "serve " << n;
    }
}

}  // namespace
}  // namespace bistro_test
