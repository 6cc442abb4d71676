// The rabbit of our rabbit levels: it stands for food field 4, comes up beside a table at its
// interval (the player's first rabbit by the first seat, raising the tip), goes down after its time,
// and a tap sends the ingredient to every chef who lacks it; a tap while all hold it, or while a
// piece still flies, sends nothing.
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "event_level_fixture.h"
#include "level/chef/chef_role_button.h"
#include "level/hub/game_scene_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "levelplay/events/event_rabbit_manager.h"
#include "levelplay/events/rabbit_field.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "shell/save/player_tutorial_data.h"

namespace {

using bistro::EventRabbitManager;
using bistro::RabbitField;

constexpr int kMaterial = EventRabbitManager::FoodFiled_Rabbit;

class RabbitTest : public event_test::EventLevelFixture {
protected:
    // Level 3-10: a rabbit every 10 s, up for 4 s; dish 9 needs its ingredient.
    void EnterRabbitLevel(bistro::SmallEventDataPtr row = nullptr) {
        EnterEventLevel(3, 10, false, row ? WithRow(row) : nullptr);
        ASSERT_NE(Rabbit(), nullptr);
    }
    static std::shared_ptr<bistro::RabbitEventData> Row(float interval, float duration) {
        auto row = std::make_shared<bistro::RabbitEventData>();
        row->type = bistro::SmallEventType::Rabbit;
        row->intervalTime = interval;
        row->durationTime = duration;
        return row;
    }
    EventRabbitManager* Rabbit() { return Manager<EventRabbitManager>(); }
    RabbitField* Field() { return Rabbit()->GetRabbitField(); }
    engine::SceneObject* RabbitObj() { return Rabbit()->GetRabbitObj(); }
    engine::SkeletonAnimation* Figure() { return RabbitObj()->GetComponent<engine::SkeletonAnimation>(); }
    bool Up() { return RabbitObj()->activeSelf() && Rabbit()->isRabbitAppeared; }
    bool WaitUp(float seconds) {
        return StepUntil([this] { return Up() && !Rabbit()->isHiding; }, seconds);
    }
    bool TapRabbit() { return TapOn(RabbitObj()->Find("Button")); }
    std::vector<bistro::ChefRoleButton*> Chefs() {
        std::vector<bistro::ChefRoleButton*> list;
        for (const auto& [place, chef] : Hub()->gameChefManager->allChefButtonDict)
            if (chef) list.push_back(chef.get());
        return list;
    }
    int Holding() {
        int n = 0;
        for (bistro::ChefRoleButton* chef : Chefs()) n += chef->IsHasFoodMaterial(kMaterial) ? 1 : 0;
        return n;
    }
    engine::Vec3 At() { return RabbitObj()->transform().position(); }
    engine::Vec2 Stand(engine::Vec2 seat) {
        return {seat.x + EventRabbitManager::Seat_Offset.x, seat.y + EventRabbitManager::Seat_Offset.y};
    }
};

TEST_F(RabbitTest, TheRabbitIsTheKitchensFieldForItsIngredientAndHidesUntilItsTime) {
    EnterRabbitLevel();
    EXPECT_EQ(Hub()->gameSceneManager->GetFoodField(kMaterial), Field()) << "made before the kitchen";
    EXPECT_EQ(Field()->GetFieldId(), kMaterial);
    EXPECT_FALSE(RabbitObj()->activeSelf());
    EXPECT_EQ(RabbitObj()->parent(), Rabbit()->sceneObject());
    StepSeconds(9.8f);
    EXPECT_FALSE(Up());
    ASSERT_TRUE(WaitUp(0.4f));
    EXPECT_EQ(Figure()->CurrentAnimationName(), "Up");
    // A fresh save owes the tip: the first rabbit stands by the first seat.
    const engine::Vec2 first = Stand(SeatPosition(1));
    EXPECT_NEAR(At().x, first.x, 1e-4f);
    EXPECT_NEAR(At().y, first.y, 1e-4f);
    EXPECT_FALSE(Rabbit()->showRabbitTip) << "owed once per level";
    // Its time up, it goes down and is put away.
    StepSeconds(4.1f);
    EXPECT_TRUE(Rabbit()->isHiding || !RabbitObj()->activeSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(RabbitObj()->activeSelf());
    EXPECT_FALSE(Up());
}

TEST_F(RabbitTest, ThePlayersFirstRabbitRaisesTheRabbitTip) {
    EnableTutorials();
    EnterRabbitLevel();
    bistro::GameTutorialManager* tutorial = Hub()->gameTutorialManager.get();
    ASSERT_TRUE(WaitUp(10.5f));
    EXPECT_EQ(tutorial->GetTutorialType(), bistro::TutorialType::Rabbit);
    ASSERT_TRUE(StepUntil([tutorial] { return tutorial->GetTutorialState(bistro::TutorialConstant::TUTORIAL_RABBIT) != 0; }, 1));
}

TEST_F(RabbitTest, LaterRabbitsComeUpBesideRandomSeatsNeverTheSameTwiceInARow) {
    Core().GetplayerTutorialData()->hasShowRabbitTip = 1;  // the tip was seen in an earlier level
    EnterRabbitLevel(Row(0.1f, 0.05f));
    EXPECT_FALSE(Rabbit()->showRabbitTip);
    std::vector<engine::Vec2> places;
    bool wasUp = false;
    for (int i = 0; i < 60 * 40 && places.size() < 25; ++i) {
        Step();
        const bool up = Up();
        if (up && !wasUp) places.push_back({At().x, At().y});
        wasUp = up;
    }
    ASSERT_GE(places.size(), 25u);
    for (size_t i = 1; i < places.size(); ++i)
        EXPECT_FALSE(places[i].x == places[i - 1].x && places[i].y == places[i - 1].y) << "appearance " << i;
    for (const engine::Vec2& p : places) {
        bool besideASeat = false;
        for (const engine::Vec2& seat : Rabbit()->posList) {
            const engine::Vec2 stand = Stand(seat);
            besideASeat |= std::abs(stand.x - p.x) < 1e-4f && std::abs(stand.y - p.y) < 1e-4f;
        }
        EXPECT_TRUE(besideASeat);
    }
}

TEST_F(RabbitTest, ATapSendsThePieceToEveryChefWhoLacksIt) {
    EnterRabbitLevel();
    ASSERT_EQ(Chefs().size(), 3u);
    // One chef holds the ingredient already: the tap sends two pieces, one to each of the others.
    ASSERT_TRUE(WaitUp(10.5f));
    bistro::ChefRoleButton* stocked = Chefs().front();
    stocked->AddFoodMaterial(kMaterial, nullptr);
    ASSERT_TRUE(TapRabbit());
    Step();
    EXPECT_EQ(Figure()->CurrentAnimationName(), "Hit_1");
    EXPECT_EQ(Field()->flyCount, 0) << "the pieces leave once the rabbit has jumped";
    ASSERT_TRUE(StepUntil([this] { return Field()->flyCount > 0; }, 1));
    EXPECT_EQ(Field()->flyCount, 2);
    ASSERT_TRUE(StepUntil([this] { return Field()->flyCount == 0; }, 5)) << "the pieces land";
    EXPECT_EQ(Holding(), 3);
    StepSeconds(1.5f);
    EXPECT_FALSE(RabbitObj()->activeSelf()) << "down 1.2 s after the tap";
}

TEST_F(RabbitTest, ATapWhileEveryChefHoldsItOrWhileAPieceFliesSendsNothing) {
    EnterRabbitLevel(Row(1, 4));
    for (bistro::ChefRoleButton* chef : Chefs()) chef->AddFoodMaterial(kMaterial, nullptr);
    ASSERT_TRUE(WaitUp(2));
    ASSERT_TRUE(TapRabbit());
    Step();
    EXPECT_EQ(Figure()->CurrentAnimationName(), "Hit_2");
    StepSeconds(1);
    EXPECT_EQ(Field()->flyCount, 0);
    ASSERT_TRUE(StepUntil([this] { return !Up(); }, 1));

    // A piece still on its way: the next tap does nothing at all, and the rabbit goes down anyway.
    Chefs().back()->RemoveFoodMaterial(kMaterial);
    Field()->AddFlyCount();
    ASSERT_TRUE(WaitUp(3));
    const std::string before = Figure()->CurrentAnimationName();
    ASSERT_TRUE(TapRabbit());
    Step();
    EXPECT_EQ(Figure()->CurrentAnimationName(), before);
    EXPECT_TRUE(Rabbit()->isCatching);
    StepSeconds(1.8f);
    EXPECT_EQ(Field()->flyCount, 1) << "nothing more was sent";
    EXPECT_FALSE(RabbitObj()->activeSelf());
    EXPECT_FALSE(Chefs().back()->IsHasFoodMaterial(kMaterial));
}

TEST_F(RabbitTest, OnADayWithoutItsDishTheRabbitHasNothingToBring) {
    // A player who has not unlocked dish 9 plays the day without field 4.
    EnterEventLevel(3, 10, false, [](const bistro::PassLevelData& base) {
        auto level = std::make_shared<bistro::PassLevelData>(base);
        for (auto& cell : level->allChefCookCell)
            if (cell.foodId == 9) cell.foodId = 1;
        return level;
    });
    ASSERT_EQ(Hub()->gameSceneManager->GetFoodField(kMaterial), nullptr);
    ASSERT_TRUE(WaitUp(10.5f));
    ASSERT_TRUE(TapRabbit());
    Step();
    EXPECT_EQ(Figure()->CurrentAnimationName(), "Hit_2");
    StepSeconds(1);
    EXPECT_EQ(Field()->flyCount, 0);
    EXPECT_EQ(Holding(), 0);
}

TEST_F(RabbitTest, ThePausedLevelHoldsTheRabbitAndNoneComesOnceTheLevelIsReadyToEnd) {
    EnterRabbitLevel();
    StepSeconds(9);
    Hub()->PauseGame();
    StepSeconds(4);
    EXPECT_FALSE(Up());
    Hub()->ResumeGame();
    ASSERT_TRUE(WaitUp(1.2f));
    StepSeconds(5);
    ASSERT_FALSE(Up());
    MarkReadyToEnd();
    StepSeconds(25);
    EXPECT_FALSE(RabbitObj()->activeSelf());
}

}  // namespace
