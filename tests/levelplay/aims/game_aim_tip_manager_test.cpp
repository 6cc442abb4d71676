// The level's aim counters and the progress tips of start aims.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "aims_fixture.h"
#include "engine/time/time.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_model.h"
#include "level/topbar/topbar_output_data.h"
#include "levelplay/aims/aim_tips_combo.h"
#include "levelplay/aims/game_aim_tip_constant.h"

namespace {

using aims_test::AimsFixture;
using bistro::AimTipsCombo;
using bistro::AimTipState;
using bistro::GameAimTipConstant;

class GameAimTipManagerTest : public AimsFixture {
protected:
    // Lists the tips now on the screen, leaving out the ones still waiting in aimObjQueue. The
    // older tip comes first, which the tests rely on when they index the result. The pointers are
    // borrowed: a tip leaves this list when it goes back to the pool.
    std::vector<AimTipsCombo*> Shown() {
        std::vector<AimTipsCombo*> out;
        for (const auto& ref : tips->aimObjAnimationList)
            if (auto* tip = dynamic_cast<AimTipsCombo*>(ref.get())) out.push_back(tip);
        return out;
    }
};

TEST_F(GameAimTipManagerTest, OnlyAimsOfTheLevelAreCountedAndAReachedStartAimCountsNoFurther) {
    Table(Start(GameAimTipConstant::Mouse_Type, 3), End(GameAimTipConstant::Customer_Leave_Type));
    // Five events against a goal of 3 stop at 3, because a start aim that is reached takes no more
    // counts.
    for (int i = 0; i < 5; ++i) tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Mouse_Type), 3);
    // Neither of these two aims is in the level's table, so their events are dropped and the
    // counts stay 0.
    tips->ShowStartAimTip(GameAimTipConstant::Combo_Type);
    tips->AddPlayerAimTimes(GameAimTipConstant::UnReset_Make_Food);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Combo_Type), 0);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::UnReset_Make_Food), 0);
    // An end aim counts without a tip and without a cap.
    tips->AddPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type);
    tips->AddPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type), 2);
    EXPECT_TRUE(tips->IsAimFinished(GameAimTipConstant::Mouse_Type));
    // Of the two aims in the table only the mouse aim is finished, so the level's aims as a whole
    // are not.
    EXPECT_EQ(tips->GetAllFinishCount(), 1);
    EXPECT_FALSE(tips->IsFinish());
}

TEST_F(GameAimTipManagerTest, CustomerAimsCountOnlyTheirKindAndGender) {
    // Both goals are 5, more than the four payers can reach, so the cap on reached aims cannot
    // hide a wrong count.
    auto role = Customer<bistro::RoleStartAimData>(GameAimTipConstant::Custoemr_Role_Type, 5);
    role->roleType = 2;
    auto gender = Customer<bistro::GenderStartAimData>(GameAimTipConstant::Customer_Gender_Type, 5);
    gender->gender = 1;
    Table(role, gender);
    struct Payer {
        uint8_t kind, gender;
    };
    // Kind 2 comes with the second and third payer, gender 1 with the first and third. Each aim
    // therefore counts 2, and only the third payer counts for both.
    for (Payer p : {Payer{1, 1}, Payer{2, 0}, Payer{2, 1}, Payer{3, 2}}) {
        tips->ShowRoleStartAimTip(GameAimTipConstant::Custoemr_Role_Type, p.kind);
        tips->ShowGenderStartAimTip(GameAimTipConstant::Customer_Gender_Type, p.gender);
    }
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Custoemr_Role_Type), 2);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Customer_Gender_Type), 2);
}

TEST_F(GameAimTipManagerTest, ABigSuccessDishCountsForItsAim) {
    Table(Start(GameAimTipConstant::Food_Big_Success_Type, 2));
    // Only the dish with the value 2 counts; the one with 1 leaves the aim at 1 of 2.
    tips->ShowFoodStartAimTip(2);
    tips->ShowFoodStartAimTip(1);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Food_Big_Success_Type), 1);
}

TEST_F(GameAimTipManagerTest, CountsOfOneAimFillOneTipInPlaceAndTheReachedAimCelebrates) {
    Table(Start(GameAimTipConstant::Mouse_Type, 3));
    tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    Step();
    // The check must be fatal, since the next line indexes the list and would read past the end of
    // an empty one.
    ASSERT_EQ(Shown().size(), 1u);
    AimTipsCombo* tip = Shown()[0];
    EXPECT_FLOAT_EQ(tip->GetFill(), 1.0f / 3);
    // Lets the tip finish sliding in, so that the next counts meet a resting tip.
    Step(20);
    tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    Step(3);
    ASSERT_EQ(Shown().size(), 1u) << "the same aim is not stacked";
    // The pointer is the same, so the counts from 1 to 3 were written into the tip already shown.
    // It also stays Idle at the end, which means that the update did not make it slide in again.
    EXPECT_EQ(Shown()[0], tip);
    EXPECT_FLOAT_EQ(tip->GetFill(), 1.0f);
    EXPECT_TRUE(tip->finishFlag);
    ASSERT_TRUE(tip->successAnimation);
    EXPECT_TRUE(tip->successAnimation->activeSelf());
    EXPECT_EQ(tip->state, AimTipState::Idle);
}

TEST_F(GameAimTipManagerTest, TwoAimsEnterOneFifthOfASecondApartAndTheNewestPushesTheOlderDown) {
    Table(Start(GameAimTipConstant::Mouse_Type, 3), Start(GameAimTipConstant::Fix_Desk_Type, 2));
    tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    Step(3);
    tips->ShowStartAimTip(GameAimTipConstant::Fix_Desk_Type);
    Step();
    ASSERT_EQ(Shown().size(), 1u) << "the second tip waits for the first's 0.2 s";
    // The height is taken before the second tip enters, since that entry is what moves the first
    // one down.
    const float firstY = Shown()[0]->sceneObject()->transform().position().y;
    // The first tip has now been up for about 16 frames, past the 12 frames that make 0.2 s, so
    // the waiting one has entered.
    Step(12);
    ASSERT_EQ(Shown().size(), 2u);
    // Gives the push time to finish. The older tip keeps index 0 and ends 4 units lower, while the
    // newer one takes the place at 31.8.
    Step(13);
    EXPECT_NEAR(Shown()[0]->sceneObject()->transform().position().y, firstY - 4.0f, 1e-3f);
    EXPECT_NEAR(Shown()[1]->sceneObject()->transform().position().y, 31.8f, 1e-3f);
}

TEST_F(GameAimTipManagerTest, ATipSlidesInRestsTwoSecondsSlidesOutAndGoesBackToThePool) {
    Table(Start(GameAimTipConstant::Combo_Type, 4));
    tips->ShowStartAimTip(GameAimTipConstant::Combo_Type);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    AimTipsCombo* tip = Shown()[0];
    // Kept apart from the tip because the list is empty at the end. The object itself is not
    // destroyed but only switched off, so it can still be asked for its state.
    engine::SceneObject* obj = tip->sceneObject();
    Step(20);
    EXPECT_EQ(tip->state, AimTipState::Idle);
    EXPECT_NEAR(obj->transform().localPosition().x, bistro::GameAimTipManager::GetEndPosionX(), 1e-3f);
    // The tip was resting by frame 21 and rests for 120 frames, so it has to leave by about frame
    // 141. The check here falls on frame 131, and the next one on frame 146.
    Step(110);
    EXPECT_EQ(tip->state, AimTipState::Idle) << "resting for 2 s";
    Step(15);
    EXPECT_EQ(tip->state, AimTipState::Out);
    Step(25);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(obj->activeSelf()) << "back in the pool";
}

TEST_F(GameAimTipManagerTest, APayingCustomerShowsAProgressTipWithoutText) {
    Table(Start(GameAimTipConstant::Customer_Satisfaction_Type, 4));
    tips->ShowStartAimTip(GameAimTipConstant::Customer_Satisfaction_Type);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    // The text component has to exist and be empty: this aim's tip shows only its bar, here at 1
    // of 4.
    ASSERT_TRUE(Shown()[0]->text);
    EXPECT_TRUE(Shown()[0]->text->text.empty());
    EXPECT_FLOAT_EQ(Shown()[0]->GetFill(), 0.25f);
}

}  // namespace

namespace {

class FirstLevelTipTest : public aims_test::AimsFixture {};

TEST_F(FirstLevelTipTest, TheFirstLevelOfTheGameCountsButShowsNoTip) {
    auto table = std::make_shared<bistro::AimTipData>();
    // The table is filled by hand because this test passes it both to PlayLevel, as level 1-1, and
    // to the tip manager.
    table->allAimDataDict.Add(GameAimTipConstant::Customer_Satisfaction_Type,
                              Start(GameAimTipConstant::Customer_Satisfaction_Type, 3));
    PlayLevel(1, 1, table);
    tips->SetAimTipData(table);
    tips->ShowStartAimTip(GameAimTipConstant::Customer_Satisfaction_Type);
    tips->ShowStartAimTip(GameAimTipConstant::Customer_Satisfaction_Type);
    // Longer than the 0.2 s between two entries, so a tip that was merely waiting for its turn
    // would have entered by now.
    StepSeconds(0.5f);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Customer_Satisfaction_Type), 2);
    EXPECT_TRUE(tips->aimObjAnimationList.empty());
    EXPECT_TRUE(tips->aimObjQueue.empty());
    // The aim stands at 2 of 3 and is itself unfinished, yet IsFinish below is true, so on this
    // level the two answers must not be derived from each other.
    EXPECT_FALSE(tips->IsAimFinished(GameAimTipConstant::Customer_Satisfaction_Type));
    EXPECT_TRUE(tips->IsFinish()) << "the first level counts as all finished";
}

}  // namespace

namespace {

class FeverTipTest : public aims_test::AimsFixture {
protected:
    // A top bar whose state says whether the fever stage runs.
    bistro::TopbarOutputData* Topbar() {
        // The components are added between BeginBuild and EndBuild, and the controller gets its
        // model only afterwards. The hub is then given the controller, which is how a change of
        // the state reaches the tips. The model owns the state, so the returned pointer is
        // borrowed and must not be deleted.
        app().BeginBuild();
        engine::SceneObject* bar = Make("Topbar");
        auto* model = bar->AddComponent<bistro::TopbarModel>();
        auto* controller = bar->AddComponent<bistro::TopbarController>();
        app().EndBuild();
        controller->model = model;
        model->outputData = std::make_unique<bistro::TopbarOutputData>();
        hub->topbarController = controller;
        return model->Output<bistro::TopbarOutputData>();
    }
};

TEST_F(FeverTipTest, TipsCountedDuringTheFeverWaitOnePerAimAndEnterAfterIt) {
    bistro::TopbarOutputData* state = Topbar();
    ASSERT_NE(state, nullptr);
    Table(Start(GameAimTipConstant::Fever_Angle_Type, 5), Start(GameAimTipConstant::Combo_Type, 5));
    // The fever has to be on before the first count, otherwise that tip could enter at once and
    // not wait in the queue.
    state->isStartFever = true;
    for (int i = 0; i < 3; ++i) tips->ShowStartAimTip(GameAimTipConstant::Fever_Angle_Type);
    tips->ShowStartAimTip(GameAimTipConstant::Combo_Type);
    // Ten times the usual gap between two entries, so it is the fever that holds the tips back and
    // not the 0.2 s spacing.
    StepSeconds(2.0f);
    EXPECT_TRUE(tips->aimObjAnimationList.empty()) << "nothing enters during the fever";
    // Four events leave two tips: the three of the fever aim share one, and the combo aim has the
    // other.
    ASSERT_EQ(tips->aimObjQueue.size(), 2u) << "one waiting tip per aim";
    // The fever aim was counted first, so its tip is at the front. It shows 3, the latest count,
    // and not the 1 it was queued with.
    auto* angels = dynamic_cast<AimTipsCombo*>(tips->aimObjQueue.front().get());
    ASSERT_NE(angels, nullptr);
    EXPECT_FLOAT_EQ(angels->GetCrtTimes(), 3.0f) << "the waiting tip took the newer counts";
    state->isStartFever = false;
    // One frame after the fever ends the first tip enters. The second still keeps the 0.2 s
    // distance, which the next 0.25 s cover, and then the queue is empty.
    Step();
    EXPECT_EQ(tips->aimObjAnimationList.size(), 1u);
    StepSeconds(0.25f);
    EXPECT_EQ(tips->aimObjAnimationList.size(), 2u);
    EXPECT_TRUE(tips->aimObjQueue.empty());
}

}  // namespace
