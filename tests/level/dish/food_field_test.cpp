// Ingredient fields: a tap starts the production clock only when some chef lacks the ingredient and
// nothing of the field is working or flying; at its end one piece flies 40 fixed steps to each chef
// that lacks it, and the field's count of pieces in flight follows them down to 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_query.h"
#include "level/chef/chef_role_button.h"
#include "level/dish/food_field.h"
#include "level/dish/food_material.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::FoodField;
using bistro::FoodMaterial;

// One case of the time table: a base time in seconds, a reduction in whole percent (25 takes a
// quarter off) and the seconds expected to remain.
struct FieldTimeCase {
    float cd;
    int reduction;
    float seconds;
};

TEST(FoodFieldTime, IsTheBaseTimeCutByTheChefsReductionToTenths) {
    // 8 s less 25% is 6.0. 7.5 s less 30% is 5.25 and must come out as 5.2, not 5.3, while 7 s
    // less 30% must stay 4.9. Reductions of 100 and 120 both give 0, so the time never turns
    // negative.
    const std::vector<FieldTimeCase> cases = {
        {8, 25, 6.0f}, {7.5f, 30, 5.2f}, {6, 0, 6.0f}, {7, 30, 4.9f}, {0, 10, 0.0f}, {5, 100, 0.0f}, {5, 120, 0.0f},
    };
    for (const FieldTimeCase& c : cases)
        EXPECT_FLOAT_EQ(FoodField::ProductionTime(c.cd, c.reduction), c.seconds) << c.cd << " s cut by " << c.reduction;
}

// One field and three empty-handed chefs, joined through the hub: the chef manager holds the
// chefs, the aim manager the end-of-level flag. Tests tap the field, let game time pass, then
// compare the field's count with what the chefs hold.
class FoodFieldTest : public bistro_test::HeadlessFixture {
protected:
    // Serves both as the field's record id and as the key under which chefs hold the ingredient;
    // the skin test expects it as the text "2".
    static constexpr int Field_Id = 2;

    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        engine::SceneObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({16, 16, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 20;

        engine::SceneObject* hubObj = Make("EventCenter");
        hubObj->SetActive(false);
        hub = hubObj->AddComponent<bistro::EventCenter>();
        // The instance is static, so it is set by hand here and has to be cleared again in
        // TearDown.
        bistro::EventCenter::instance = hub;
        engine::SceneObject* aimObj = Make("GameAimManager");
        aimObj->SetActive(false);
        aims = aimObj->AddComponent<bistro::GameAimManager>();
        hub->gameAimManager = aims;

        chefs = Make("GameChefManager")->AddComponent<bistro::GameChefManager>();
        hub->gameChefManager = chefs;
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* chefObj = Make("Chef_" + std::to_string(i));
            chefObj->transform().SetPosition({10.0f + 5.0f * static_cast<float>(i), 24, 0});
            // The panel is in place before ChefRoleButton is added. The fixture never assigns
            // foodMeterialPanel itself, yet the production test reads it as the slot where a piece
            // must land.
            engine::SceneObject* panel = Make("FoodMeterialPanel", chefObj);
            panel->transform().SetLocalPosition({0, 3, 0});
            auto* chef = chefObj->AddComponent<bistro::ChefRoleButton>();
            chefs->allChefButtonDict[i] = chef;
            chefList.push_back(chef);
        }
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();

        obj = engine::Resources::Current().Instantiate("prefabs/OperationPrefab/FoodFieldPrefab");
        // A fatal failure here ends SetUp; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_NE(obj, nullptr);
        obj->transform().SetPosition({16, 4, 0});
        field = obj->GetComponent<FoodField>();
        ASSERT_NE(field, nullptr);
        auto record = std::make_shared<bistro::FoodFieldData>();
        record->refId = Field_Id;
        record->CD = 4;
        // The record's 4 s cut by 25% leave 3 s, the figure behind the waits of 2.9, 3.2 and 4 s
        // in the tests.
        field->InitData(record, 0, 25);  // 3 s
        Step();
    }

    void TearDown() override {
        // Cleared before the base teardown, so that the static pointer does not carry this test's
        // hub into the next one.
        bistro::EventCenter::instance.Reset();
        HeadlessFixture::TearDown();
    }

    void TapField() {
        const auto at = engine::ui::ScreenPositionOf(obj->Find("Button"));
        // ASSERT returns from this helper only: without a button the test is marked failed, but
        // its body runs on.
        ASSERT_TRUE(at.has_value());
        Tap(*at);
    }

    std::vector<FoodMaterial*> Pieces() const { return engine::FindAll<FoodMaterial>(); }
    // Counts chefs, not pieces, so 3 means that every chef is supplied.
    int Holding() const {
        int n = 0;
        for (bistro::ChefRoleButton* chef : chefList) n += chef->IsHasFoodMaterial(Field_Id) ? 1 : 0;
        return n;
    }
    // The flight of 40 fixed steps, with a frame to spare.
    void Fly() { Step(FoodMaterial::Horizontal_Points + 1); }

    engine::Ref<bistro::EventCenter> hub;
    bistro::GameAimManager* aims = nullptr;
    bistro::GameChefManager* chefs = nullptr;
    // Same order as the manager's dictionary: chefList[i] is the chef under key i.
    std::vector<bistro::ChefRoleButton*> chefList;
    bistro::GameOtherObjectManager* pool = nullptr;
    engine::SceneObject* obj = nullptr;
    FoodField* field = nullptr;
};

TEST_F(FoodFieldTest, ShowsItsIngredientAsTheFieldsSkin) {
    EXPECT_EQ(obj->Find("Animation")->GetComponent<engine::SkeletonAnimation>()->skinName(), "2");
    EXPECT_FLOAT_EQ(field->GetProductionTime(), 3.0f);
}

TEST_F(FoodFieldTest, ProductionSendsOnePieceToEachChefLackingItAndCountsThemDown) {
    // A bare object without a FoodMaterial component, so Pieces() does not count it and two new
    // pieces are expected, not three.
    engine::SceneObject* held = Make("HeldPiece");
    chefList[1]->AddFoodMaterial(Field_Id, held);
    TapField();
    Step();
    EXPECT_TRUE(field->isStart);
    // Just short of the 3 s, so nothing may have been sent; the next 0.2 s carry the clock past
    // its end.
    StepSeconds(2.9f);
    EXPECT_TRUE(Pieces().empty());
    StepSeconds(0.2f);
    EXPECT_FALSE(field->isStart);
    ASSERT_EQ(Pieces().size(), 2u);
    EXPECT_EQ(field->flyCount, 2);
    EXPECT_TRUE(Pieces()[0]->IsFlying());
    Fly();
    EXPECT_EQ(field->flyCount, 0);
    EXPECT_EQ(Holding(), 3);
    EXPECT_EQ(chefList[1]->GetFoodMaterial(Field_Id), held);  // the chef that held one got none
    // Each piece waits at its own chef's slot.
    for (int i : {0, 2}) {
        engine::SceneObject* piece = chefList[static_cast<std::size_t>(i)]->GetFoodMaterial(Field_Id);
        ASSERT_NE(piece, nullptr);
        const engine::Vec3 slot = chefList[static_cast<std::size_t>(i)]->foodMeterialPanel->transform().position();
        EXPECT_NEAR(piece->transform().position().x, slot.x, 1e-3f);
        EXPECT_NEAR(piece->transform().position().y, slot.y, 1e-3f);
    }
}

TEST_F(FoodFieldTest, TapsWhileWorkingOrWhileItsPiecesFlyStartNothing) {
    TapField();
    StepSeconds(1);
    TapField();  // working
    // This makes 3.2 s since the first tap but only 2.2 s since the second. Had the second tap
    // restarted the 3 s clock, there would be no pieces yet.
    StepSeconds(2.2f);
    ASSERT_EQ(Pieces().size(), 3u);
    TapField();  // flying
    Step(5);
    EXPECT_FALSE(field->isStart);
    Fly();
    EXPECT_EQ(Holding(), 3);
    StepSeconds(4);
    EXPECT_EQ(Pieces().size(), 3u);
}

TEST_F(FoodFieldTest, WhenEveryChefHoldsItATapOnlyWigglesTheField) {
    for (bistro::ChefRoleButton* chef : chefList) chef->AddFoodMaterial(Field_Id, Make("HeldPiece"));
    TapField();
    Step();
    EXPECT_FALSE(field->isStart);
    EXPECT_EQ(obj->Find("Animation")->GetComponent<engine::SkeletonAnimation>()->CurrentAnimationName(), "Play");
    // Longer than a whole production, so one begun by mistake would have run out by now.
    StepSeconds(4);
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(FoodFieldTest, NothingStartsOnceTheLevelIsReadyToEnd) {
    aims->isReadyToGameOver = true;
    TapField();
    StepSeconds(4);
    // After 4 s this would be false even if a 3 s production had run; the empty list of pieces is
    // what shows that none did, since all the chefs lack the ingredient.
    EXPECT_FALSE(field->isStart);
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(FoodFieldTest, PiecesStandStillInPause) {
    TapField();
    StepSeconds(3.2f);
    ASSERT_EQ(Pieces().size(), 3u);
    Step(10);
    const engine::Vec3 at = Pieces()[0]->transform().position();
    engine::Application::Current().clock().timeScale = 0;
    // More frames than the 41 that Fly() allows for a whole flight, so a piece that ignored the
    // pause would have landed and lowered the count.
    Step(60);
    EXPECT_EQ(Pieces()[0]->transform().position().y, at.y);
    EXPECT_EQ(field->flyCount, 3);
    engine::Application::Current().clock().timeScale = 1;
    Fly();
    EXPECT_EQ(field->flyCount, 0);
}

TEST_F(FoodFieldTest, APieceTakenBackInFlightDoesNotBlockItsField) {
    TapField();
    StepSeconds(3.2f);
    ASSERT_EQ(Pieces().size(), 3u);
    // The loop runs over the one vector returned at its start, so despawning does not disturb it.
    // No frame follows before the check: the despawn itself must bring the count from 3 to 0.
    for (FoodMaterial* piece : Pieces()) pool->DespawnPrefab(piece->sceneObject());
    EXPECT_EQ(field->flyCount, 0);
    TapField();
    Step();
    EXPECT_TRUE(field->isStart);
}

TEST_F(FoodFieldTest, APieceUsedByItsChefFliesIntoThePanAndGoesBackToThePool) {
    TapField();
    StepSeconds(3.2f);
    Fly();
    engine::SceneObject* piece = chefList[0]->GetFoodMaterial(Field_Id);
    ASSERT_NE(piece, nullptr);
    piece->GetComponent<FoodMaterial>()->MoeveToCook(chefList[0]->sceneObject());
    Step(FoodMaterial::Cook_Points + 1);
    // The object is still read after its flight, so it must be switched off for reuse, not
    // destroyed.
    EXPECT_FALSE(piece->activeSelf());
}

}  // namespace
