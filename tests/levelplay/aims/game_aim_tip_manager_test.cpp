// The level's aim counters and the progress tips of start aims.
#include <gtest/gtest.h>

#include <vector>

#include "aims_fixture.h"
#include "engine/time/time.h"
#include "levelplay/aims/aim_tips_combo.h"
#include "levelplay/aims/game_aim_tip_constant.h"

namespace {

using aims_test::AimsFixture;
using bistro::AimTipsCombo;
using bistro::AimTipState;
using bistro::GameAimTipConstant;

class GameAimTipManagerTest : public AimsFixture {
protected:
    std::vector<AimTipsCombo*> Shown() {
        std::vector<AimTipsCombo*> out;
        for (const auto& ref : tips->aimObjAnimationList)
            if (auto* tip = dynamic_cast<AimTipsCombo*>(ref.get())) out.push_back(tip);
        return out;
    }
};

TEST_F(GameAimTipManagerTest, OnlyAimsOfTheLevelAreCountedAndAReachedStartAimCountsNoFurther) {
    Table(Start(GameAimTipConstant::Mouse_Type, 3), End(GameAimTipConstant::Customer_Leave_Type));
    for (int i = 0; i < 5; ++i) tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Mouse_Type), 3);
    tips->ShowStartAimTip(GameAimTipConstant::Combo_Type);
    tips->AddPlayerAimTimes(GameAimTipConstant::UnReset_Make_Food);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Combo_Type), 0);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::UnReset_Make_Food), 0);
    // An end aim counts without a tip and without a cap.
    tips->AddPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type);
    tips->AddPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Customer_Leave_Type), 2);
    EXPECT_TRUE(tips->IsAimFinished(GameAimTipConstant::Mouse_Type));
    EXPECT_EQ(tips->GetAllFinishCount(), 1);
    EXPECT_FALSE(tips->IsFinish());
}

TEST_F(GameAimTipManagerTest, CustomerAimsCountOnlyTheirKindAndGender) {
    auto role = Customer<bistro::RoleStartAimData>(GameAimTipConstant::Custoemr_Role_Type, 5);
    role->roleType = 2;
    auto gender = Customer<bistro::GenderStartAimData>(GameAimTipConstant::Customer_Gender_Type, 5);
    gender->gender = 1;
    Table(role, gender);
    struct Payer {
        uint8_t kind, gender;
    };
    for (Payer p : {Payer{1, 1}, Payer{2, 0}, Payer{2, 1}, Payer{3, 2}}) {
        tips->ShowRoleStartAimTip(GameAimTipConstant::Custoemr_Role_Type, p.kind);
        tips->ShowGenderStartAimTip(GameAimTipConstant::Customer_Gender_Type, p.gender);
    }
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Custoemr_Role_Type), 2);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Customer_Gender_Type), 2);
}

TEST_F(GameAimTipManagerTest, ABigSuccessDishCountsForItsAim) {
    Table(Start(GameAimTipConstant::Food_Big_Success_Type, 2));
    tips->ShowFoodStartAimTip(2);
    tips->ShowFoodStartAimTip(1);
    EXPECT_EQ(tips->GetPlayerAimTimes(GameAimTipConstant::Food_Big_Success_Type), 1);
}

TEST_F(GameAimTipManagerTest, CountsOfOneAimFillOneTipInPlaceAndTheReachedAimCelebrates) {
    Table(Start(GameAimTipConstant::Mouse_Type, 3));
    tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    AimTipsCombo* tip = Shown()[0];
    EXPECT_FLOAT_EQ(tip->GetFill(), 1.0f / 3);
    Step(20);
    tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    tips->ShowStartAimTip(GameAimTipConstant::Mouse_Type);
    Step(3);
    ASSERT_EQ(Shown().size(), 1u) << "the same aim is not stacked";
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
    const float firstY = Shown()[0]->sceneObject()->transform().position().y;
    Step(12);
    ASSERT_EQ(Shown().size(), 2u);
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
    engine::SceneObject* obj = tip->sceneObject();
    Step(20);
    EXPECT_EQ(tip->state, AimTipState::Idle);
    EXPECT_NEAR(obj->transform().localPosition().x, bistro::GameAimTipManager::GetEndPosionX(), 1e-3f);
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
    ASSERT_TRUE(Shown()[0]->text);
    EXPECT_TRUE(Shown()[0]->text->text.empty());
    EXPECT_FLOAT_EQ(Shown()[0]->GetFill(), 0.25f);
}

}  // namespace
