// Serving through the input layer: a dish dragged onto a dish slot, a dish tapped and then a slot
// tapped, the hint messages of key 10001, dishes nobody ordered, the failed dish and the bin.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "level/chef/chef_tap.h"
#include "level/serve/serve_fixture.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"

namespace bistro_test {
namespace {

using bistro::CookConstant;
using bistro::CustomerConstant;

// Adds nothing to ServeFixture and just gives these tests a suite of their own. The slots, seats,
// bin, level and recorded messages come from the fixture. Seat numbers count from 1 and the arrays
// from 0, so the customer of seat 1 is served at slots[0] and the one of seat 2 at slots[1].
class ServeTest : public ServeFixture {};

TEST_F(ServeTest, ADishDraggedOntoTheSlotOfTheCustomerThatOrderedItIsEaten) {
    // The list holds order entries, not dish ids: entry 1 asks for dish 3 and entry 2 for dish 5.
    // Mixing the two up gives a customer who refuses the dish.
    bistro::CustomerID* c = SeatCustomer(1, {1});  // dish 3
    bistro::Dishes* dish = MakeDish(3);
    Step();
    // A dragged dish is served at the release itself, so the checks below need no waiting; a
    // tapped dish has to fly first.
    Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
    bistro::CustomerFoodManager* food = c->GetCustomerFoodManager();
    EXPECT_TRUE(food->IsEatFinish());
    EXPECT_EQ(food->GetAllGoldNum(), 10);
    EXPECT_EQ(food->lastFoodId, 3);
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Eat_Food);
    EXPECT_TRUE(dish->flag) << "a served dish takes no more input";
    EXPECT_TRUE(dish->sceneObject()->activeSelf()) << "it stays on the table for a while";
    // The served dish goes back to its pool after a delay that has run out by 2.1 s. Tests that
    // serve several dishes in a row wait just as long.
    StepSeconds(2.1f);
    EXPECT_TRUE(IsPooledAway(dish));
}

TEST_F(ServeTest, ADragReleasedWhereItWasPressedSelectsTheDish) {
    SeatCustomer(1, {1});
    bistro::Dishes* dish = MakeDish(3);
    Step();
    const engine::Vec2 at = ScreenOf(dish->sceneObject());
    // The release lies (4, 3) from the press, a distance of 5 on the screen. That is short enough
    // to count as a tap, so the dish is selected and grows to Scale_Big.
    Drag(at, at + engine::Vec2{4, 3});
    EXPECT_EQ(bistro::DishesSelectManager::Instance().GetCommonFood(), dish);
    EXPECT_FLOAT_EQ(dish->transform().localScale().x, bistro::CommonFood::Scale_Big.x);
    // (21, 10) is where MakeDish puts a dish by default. The short drag must not leave it shifted;
    // other tests rely on x = 21 as the sign of a dish back home.
    const engine::Vec3 home = dish->transform().position();
    EXPECT_FLOAT_EQ(home.x, 21);
    EXPECT_FLOAT_EQ(home.y, 10);
}

TEST_F(ServeTest, ATappedDishFliesToTheTappedSlotAndTheHintsFollowTheSelection) {
    bistro::CustomerID* c = SeatCustomer(2, {2});  // dish 5
    bistro::Dishes* dish = MakeDish(5);
    Step();
    Tap(ScreenOf(dish->sceneObject()));
    ASSERT_EQ(bistro::DishesSelectManager::Instance().GetCommonFood(), dish);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), bistro::Json({{"showMessage", true}}));
    auto* slotTarget = slots[1]->GetComponent<bistro::DishesTargetObj>();
    EXPECT_TRUE(slotTarget->IsTipShown()) << "every target shows its hint while a dish is selected";

    // The second tap clears the selection and hides the hints at once, but the order stays open
    // until the flight ends, somewhere within the next 0.6 s.
    Tap(ScreenOf(slots[1]));
    EXPECT_EQ(bistro::DishesSelectManager::Instance().GetCommonFood(), nullptr);
    EXPECT_EQ(messages.back(), bistro::Json({{"showMessage", false}}));
    EXPECT_FALSE(slotTarget->IsTipShown());
    EXPECT_FALSE(c->GetCustomerFoodManager()->IsEatFinish()) << "the dish is still flying";
    StepSeconds(0.6f);
    EXPECT_TRUE(c->GetCustomerFoodManager()->IsEatFinish());
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Eat_Food);
}

TEST_F(ServeTest, ATappedSlotThatCannotTakeTheSelectedDishSends10001WithItsIdAndKeepsTheSelection) {
    bistro::CustomerID* c = SeatCustomer(1, {2});  // wants dish 5
    bistro::Dishes* dish = MakeDish(3);
    Step();
    Tap(ScreenOf(dish->sceneObject()));
    // Drops the message sent by the selection, so that the count of 1 below covers the refusal
    // alone.
    messages.clear();
    Tap(ScreenOf(slots[0]));
    ASSERT_EQ(messages.size(), 1u);
    // The message names the refusing slot by instance id. Both targets are checked afterwards, and
    // just the one with that id shows its wrong mark.
    EXPECT_EQ(messages[0], bistro::Json({{"failObj", slots[0]->GetInstanceID()}}));
    EXPECT_EQ(bistro::DishesSelectManager::Instance().GetCommonFood(), dish);
    auto* refused = slots[0]->GetComponent<bistro::DishesTargetObj>();
    auto* other = slots[1]->GetComponent<bistro::DishesTargetObj>();
    EXPECT_TRUE(refused->IsWrongShown());
    EXPECT_FALSE(other->IsWrongShown()) << "another target's refusal is not this one's";
    // The wrong mark takes itself down within 2.6 s, without another tap or message.
    StepSeconds(2.6f);
    EXPECT_FALSE(refused->IsWrongShown());
    EXPECT_EQ(c->GetCustomerFoodManager()->GetOrderFoodNum(5), 1);

    // An empty seat's slot refuses too.
    messages.clear();
    // Dish 3 is still selected from the first refusal, which is why this tap is a new attempt to
    // serve. Nobody sits at seat 2.
    Tap(ScreenOf(slots[1]));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], bistro::Json({{"failObj", slots[1]->GetInstanceID()}}));
}

TEST_F(ServeTest, ADishNobodyOrderedGoesBackHomeAndCanBeBinned) {
    bistro::CustomerID* c = SeatCustomer(1, {2});  // wants dish 5
    bistro::Dishes* dish = MakeDish(3);
    Step();
    Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
    EXPECT_EQ(c->GetCustomerFoodManager()->GetOrderFoodNum(5), 1);
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Wait_Food);
    EXPECT_FALSE(dish->flag);
    EXPECT_FLOAT_EQ(dish->transform().position().x, 21) << "back home";
    // The bin slides, so its position is compared after 0.4 s and not straight after the drag.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bin->transform().position().x, bistro::GameBinTipManager::Hide_X) << "the bin went away again";

    // Pressing the dish brings the bin in; the drag then ends on it.
    int leftChef = -1;
    // The hook is static and captures a local by reference. It is set back to nullptr below,
    // before leftChef goes out of scope, so that no later dish calls into a dead variable.
    bistro::Dishes::onLeaveChef = [&leftChef](int chef) { leftChef = chef; };
    const engine::Vec2 from = ScreenOf(dish->sceneObject());
    // The press is sent by itself and held, because the bin comes in while the dish is pressed.
    // Its screen position is read after the slide; read earlier, it would give a point the bin has
    // already left.
    app().InjectInput(engine::InputEvent::Down(from));
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bin->transform().position().x, bistro::GameBinTipManager::Show_X);
    const engine::Vec2 to = ScreenOf(binObj);
    // Six even moves, the last with i / 6 = 1 and so exactly on the bin. If the way were 60 long,
    // the pointer would stop at 10, 20, 30, 40, 50 and 60.
    for (int i = 1; i <= 6; ++i) {
        app().InjectInput(engine::InputEvent::Move(from + (to - from) * (static_cast<float>(i) / 6)));
        Step();
    }
    app().InjectInput(engine::InputEvent::Up(to));
    Step();
    bistro::Dishes::onLeaveChef = nullptr;
    EXPECT_TRUE(IsPooledAway(dish)) << "thrown away";
    // leftChef starts at -1, so 0 proves that the hook ran and named chef 0, and is not a leftover
    // start value.
    EXPECT_EQ(leftChef, 0) << "the chef is told its dish is gone";
    EXPECT_EQ(c->GetCustomerFoodManager()->GetOrderFoodNum(5), 1) << "the customer's order is untouched";
    EXPECT_EQ(c->GetCustomerFoodManager()->GetAllGoldNum(), 0);
}

TEST_F(ServeTest, TheBinTakesOnlyWhatIsReleasedCloseToIt) {
    // The offsets pin down a box and not a circle. (5.4, 3.9) is about 6.7 away and is taken,
    // while (6, 0) is nearer and is refused. A distance of 6 across or 4 up is already too far.
    struct Case {
        engine::Vec2 offset;
        bool taken;
    } cases[] = {{{5, -3}, true}, {{-5, 3}, true}, {{6, 0}, false}, {{0, 4}, false}, {{5.4f, 3.9f}, true}};
    // Puts the bin at its shown position by hand. No press brings it in here, because the test
    // calls DoHitLogic directly and steps no frames.
    bin->transform().SetPosition({bistro::GameBinTipManager::Show_X, 5, 0});
    for (const Case& k : cases) {
        bistro::Dishes* dish = MakeDish(3);
        const engine::Vec3 b = binObj->transform().position();
        dish->transform().SetPosition({b.x + k.offset.x, b.y + k.offset.y, 0});
        dish->DoHitLogic(binObj);
        EXPECT_EQ(IsPooledAway(dish), k.taken) << "released at " << k.offset.x << ", " << k.offset.y;
    }
}

TEST_F(ServeTest, TwoOrdersAreServedOneByOneAndTheCustomerEatsAfterTheLast) {
    bistro::CustomerID* c = SeatCustomer(1, {1, 2});  // dishes 3 and 5
    // The two dishes stand 3 units apart so that each press finds its own dish. The one ordered
    // second is served first: an order is matched by food id, not by its place in the list.
    bistro::Dishes* five = MakeDish(5, CookConstant::FoodState_Succeed, 10, {20, 10});
    bistro::Dishes* three = MakeDish(3, CookConstant::FoodState_Big_Succeed, 10, {23, 10});
    Step();
    Drag(ScreenOf(five->sceneObject()), ScreenOf(slots[0]));
    bistro::CustomerFoodManager* food = c->GetCustomerFoodManager();
    // An assert, because the next line reads element 0 and the list would be empty if both orders
    // had been closed.
    ASSERT_EQ(food->tempOrderFoodIdList.size(), 1u);
    EXPECT_EQ(food->tempOrderFoodIdList[0].foodId, 3);
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Wait_Food) << "one order is still open";
    Drag(ScreenOf(three->sceneObject()), ScreenOf(slots[0]));
    EXPECT_TRUE(food->IsEatFinish());
    EXPECT_EQ(c->GetMyState(), CustomerConstant::State_Eat_Food);
    EXPECT_EQ(food->GetAllGoldNum(), 10 + 20) << "a big success pays double";
    EXPECT_TRUE(food->IsBigSucceedFoodState());
}

TEST_F(ServeTest, TheFailedDishIsTakenByAnyWaitingCustomerWhoThenLeavesAngry) {
    bistro::CustomerID* c = SeatCustomer(1, {1, 2});
    // The same helper yields a dish that pays 10 in the plain case; the failed state brings it
    // down to 0.
    bistro::Dishes* failed = MakeDish(CookConstant::Default_Food, CookConstant::FoodState_Failed);
    EXPECT_EQ(failed->goldNum, 0);
    Step();
    Drag(ScreenOf(failed->sceneObject()), ScreenOf(slots[0]));
    bistro::CustomerFoodManager* food = c->GetCustomerFoodManager();
    EXPECT_TRUE(food->IsFailedFoodState());
    EXPECT_EQ(food->lastFoodId, 0);
    EXPECT_EQ(food->tempOrderFoodIdList.size(), 2u) << "the failed dish removes no order";
    EXPECT_EQ(food->GetAllGoldNum(), 0);
    // Two states are ruled out and the leaving state itself is left open, so the test holds
    // whichever state the customer leaves in.
    EXPECT_NE(c->GetMyState(), CustomerConstant::State_Wait_Food) << "the customer leaves";
    EXPECT_NE(c->GetMyState(), CustomerConstant::State_Eat_Food);
}

TEST_F(ServeTest, ACustomerNotWaitingForFoodRefusesEveryDish) {
    for (int state : {CustomerConstant::State_Get_To_Seat, CustomerConstant::State_Make_Order,
                      CustomerConstant::State_Eat_Food}) {
        bistro::CustomerID* c = SeatCustomer(1, {1});
        // Moves the customer out of waiting for food, the state in which the other tests see
        // dishes accepted.
        c->SwiftMyState(state);
        // Both kinds are tried in each state: dish 3, which this customer ordered, and the failed
        // dish, which a waiting customer takes without having ordered it.
        for (int foodId : {3, CookConstant::Default_Food}) {
            bistro::Dishes* dish = MakeDish(foodId);
            Step();
            Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
            EXPECT_FALSE(dish->flag) << "state " << state << ", food " << foodId;
            EXPECT_EQ(c->GetCustomerFoodManager()->tempOrderFoodIdList.size(), 1u);
            // The refused dish is back home, where the next one is made. Switched off, it cannot
            // catch the press meant for its successor.
            dish->sceneObject()->SetActive(false);
        }
        // Empties seat 1 and the list of customers, so that the next round seats a new customer
        // there and no earlier one can answer for the slot.
        seats[0]->CustomerId("");
        seats[0]->SetSeatState(bistro::SeatState::Init);
        level.flow->customerInSceneList.clear();
    }
}

TEST_F(ServeTest, WhileTheFeverStageIsPausedADishCannotBePressed) {
    auto* time = level.hubObj->AddComponent<bistro::GameTimeManager>();
    level.hub->gameTimeManager = time;
    // The time manager has to be reachable through the hub before the press. With pauseFever set
    // the dish never leaves x = 21, though the customer at the slot did order it.
    time->pauseFever = true;
    bistro::CustomerID* c = SeatCustomer(1, {1});
    bistro::Dishes* dish = MakeDish(3);
    Step();
    Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
    EXPECT_FALSE(c->GetCustomerFoodManager()->IsEatFinish());
    EXPECT_FLOAT_EQ(dish->transform().position().x, 21);
}

}  // namespace
}  // namespace bistro_test

namespace bistro_test {
namespace {

TEST_F(ServeTest, ADishReleasedAboveTheTableFallsOnTheFirstSlotBelow) {
    bistro::CustomerID* c = SeatCustomer(1, {1});
    bistro::Dishes* dish = MakeDish(3);
    Step();
    const engine::Vec3 slot = slots[0]->transform().position();
    engine::Camera* cam = engine::Camera::main();
    // The release point is 1.5 world units above the slot's centre, then turned into screen
    // coordinates because Drag works on the screen.
    const engine::Vec2 release = cam->WorldToScreenPoint({slot.x, slot.y + 1.5f, 0});
    Drag(ScreenOf(dish->sceneObject()), release);
    EXPECT_TRUE(c->GetCustomerFoodManager()->IsEatFinish());
}

// A seated customer's tap area covers its figure and part of the table slot beside it, and ranks
// above the slot: a dish let go on the covered slot, or on the customer, is that customer's.
TEST_F(ServeTest, ADishReleasedOnASeatedCustomerOrItsCoveredSlotIsTheCustomers) {
    const engine::Vec3 slot = slots[0]->transform().position();
    const engine::Vec3 figure{slot.x - 0.8f, slot.y + 0.6f, 0};
    // The tap area below is 1.8 by 3.0 around the figure. Measured from the slot's centre it
    // reaches from -1.7 to 0.1 across and from -0.9 to 2.1 up, so the first release, at -0.2, lies
    // on the slot and under the customer's area at once.
    for (engine::Vec3 release : {engine::Vec3{slot.x - 0.2f, slot.y, 0}, figure}) {
        bistro::CustomerID* c = SeatCustomer(1, {1});
        engine::SceneObject* tapArea = Make("Button", c->sceneObject());
        tapArea->transform().SetPosition(figure);
        tapArea->AddComponent<engine::BoxCollider2D>()->size = {1.8f, 3.0f};
        bistro::Dishes* dish = MakeDish(3);
        Step();
        Drag(ScreenOf(dish->sceneObject()), engine::Camera::main()->WorldToScreenPoint(release));
        EXPECT_TRUE(c->GetCustomerFoodManager()->IsEatFinish()) << "released at " << release.x << ", " << release.y;
        seats[0]->SetSeatState(bistro::SeatState::Init);
        level.flow->customerInSceneList.clear();
        // Switches the customer off together with its tap area; otherwise the old area would still
        // lie over the slot in the second round.
        c->sceneObject()->SetActive(false);
        Step();
    }
}

// A customer still walking to its seat takes no dish dropped on it: the drop falls to what is below.
TEST_F(ServeTest, ADishReleasedOnACustomerNotYetSeatedGoesBackHome) {
    bistro::CustomerID* c = SeatCustomer(1, {1});
    // Taking the seat back to Init is what makes this customer count as not yet seated; its order
    // stays open.
    seats[0]->SetSeatState(bistro::SeatState::Init);
    const engine::Vec3 slot = slots[0]->transform().position();
    engine::SceneObject* tapArea = Make("Button", c->sceneObject());
    // The area spans from 3.9 to 2.1 left of the slot and from 1.5 to 4.5 above it, so it does not
    // touch the slot and the release hits the customer alone.
    tapArea->transform().SetPosition({slot.x - 3, slot.y + 3, 0});
    tapArea->AddComponent<engine::BoxCollider2D>()->size = {1.8f, 3.0f};
    bistro::Dishes* dish = MakeDish(3);
    Step();
    Drag(ScreenOf(dish->sceneObject()), engine::Camera::main()->WorldToScreenPoint({slot.x - 3, slot.y + 3, 0}));
    // A full second leaves time for a late fall or flight to end, so the checks do not pass just
    // because they came too early.
    StepSeconds(1.0f);
    EXPECT_FALSE(c->GetCustomerFoodManager()->IsEatFinish());
    EXPECT_FALSE(IsPooledAway(dish));
}

TEST_F(ServeTest, TheBackdropOfAnOpenDishMenuDoesNotStopADrop) {
    // The backdrop spans the whole view behind an open menu; it catches taps, not dishes.
    engine::SceneObject* backdrop = Make("BlackBG");
    // Centred on (24, 5) and 60 by 100 in size, it covers x from -6 to 54 and y from -45 to 55.
    // The dish at (21, 10) lies inside too, so the press has to get past the backdrop as well as
    // the drop.
    backdrop->transform().SetPosition({24, 5, 0});
    backdrop->AddComponent<engine::BoxCollider2D>()->size = {60, 100};
    backdrop->AddComponent<bistro::BlackBGTap>();
    bistro::CustomerID* c = SeatCustomer(1, {1});
    bistro::Dishes* dish = MakeDish(3);
    Step();
    const engine::Vec3 slot = slots[0]->transform().position();
    const engine::Vec2 release = engine::Camera::main()->WorldToScreenPoint({slot.x, slot.y + 1.5f, 0});
    Drag(ScreenOf(dish->sceneObject()), release);
    EXPECT_TRUE(c->GetCustomerFoodManager()->IsEatFinish());
}

TEST_F(ServeTest, DuringThePostFoodTutorialStepsTheBinRefusesDishes) {
    auto* tutorial = level.hubObj->AddComponent<bistro::GameTutorialManager>();
    level.hub->gameTutorialManager = tutorial;
    bin->transform().SetPosition({bistro::GameBinTipManager::Show_X, 5, 0});
    for (int step : {bistro::TutorialConstant::TUTORIAL_FIRST_POST_FOOD, bistro::TutorialConstant::TUTORIAL_SECOND_POST_FOOD,
                     bistro::TutorialConstant::TUTORIAL_POST_SECOND_FOOD}) {
        tutorial->tutorialType = 1;
        tutorial->tutorialID = step;
        bistro::Dishes* dish = MakeDish(3);
        // The dish lies exactly on the bin, well inside its reach, so a refusal can come from the
        // tutorial step alone.
        dish->transform().SetPosition(binObj->transform().position());
        dish->DoHitLogic(binObj);
        EXPECT_FALSE(IsPooledAway(dish)) << "step " << step;
        EXPECT_FLOAT_EQ(dish->transform().position().x, 21) << "back home";
    }
    // The counter-check: same tutorial type, same position, another step, and the bin takes the
    // dish. Without it a bin that refused everything would pass the loop above.
    tutorial->tutorialID = bistro::TutorialConstant::TUTORIAL_LEAVE;
    bistro::Dishes* dish = MakeDish(3);
    dish->transform().SetPosition(binObj->transform().position());
    dish->DoHitLogic(binObj);
    EXPECT_TRUE(IsPooledAway(dish));
}

}  // namespace
}  // namespace bistro_test

namespace bistro_test {
namespace {

// The first level's tutorial steps that wait for a served customer.
class TutorialSteps : public engine::Component {
public:
    // Publishes a callback under the name the manager uses for this step's condition, and notes
    // the step it is called with in calls. A test reads there which steps ran, and how often.
    void Listen(int id) {
        Publish(bistro::GameTutorialManager::ConditionMethodName(bistro::TutorialType::FirstLevel, id),
                std::function<void(int)>([this](int step) { calls.push_back(step); }));
    }
    std::vector<int> calls;
};

TEST_F(ServeTest, ServingACustomerMovesOnTheTutorialStepThatWaitsForIt) {
    using bistro::TutorialConstant;
    engine::SceneObject* obj = Make("GameTutorialManager");
    auto* tutorial = obj->AddComponent<bistro::GameTutorialManager>();
    auto* steps = obj->AddComponent<TutorialSteps>();
    for (int id : {TutorialConstant::TUTORIAL_FIRST_POST_FOOD_END, TutorialConstant::TUTORIAL_SECOND_POST_FOOD_COMPLETED,
                   TutorialConstant::TUTORIAL_POST_SECOND_FOOD_END})
        steps->Listen(id);
    level.hub->gameTutorialManager = tutorial;
    tutorial->tutorialType = bistro::TutorialType::FirstLevel;
    // Pairs the step the tutorial stands at with the steps that serving a customer should run. An
    // empty list means that serving moves nothing on.
    struct Case {
        int step;
        std::vector<int> runs;
    } cases[] = {
        {TutorialConstant::TUTORIAL_FIRST_POST_FOOD, {TutorialConstant::TUTORIAL_FIRST_POST_FOOD_END}},
        {TutorialConstant::TUTORIAL_SECOND_POST_FOOD, {TutorialConstant::TUTORIAL_SECOND_POST_FOOD_COMPLETED}},
        {TutorialConstant::TUTORIAL_POST_SECOND_FOOD, {TutorialConstant::TUTORIAL_POST_SECOND_FOOD_END}},
        {TutorialConstant::TUTORIAL_MAKE_FOOD, {}},
    };
    for (const Case& c : cases) {
        tutorial->tutorialID = c.step;
        steps->calls.clear();
        SeatCustomer(1, {1});
        bistro::Dishes* dish = MakeDish(3);
        Step();
        Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
        // Makes sure that the dish was really served. For TUTORIAL_MAKE_FOOD the empty list of
        // calls would otherwise also fit a drag that missed.
        ASSERT_TRUE(dish->flag) << "step " << c.step << ": served";
        EXPECT_EQ(steps->calls, c.runs) << "step " << c.step;
        // Lets the served dish leave the table before the seat is freed and the next round puts a
        // dish down.
        StepSeconds(2.1f);
        seats[0]->CustomerId("");
        seats[0]->SetSeatState(bistro::SeatState::Init);
        level.flow->customerInSceneList.clear();
    }

    // A dish the customer refuses serves nobody: the waiting step stays.
    tutorial->tutorialID = TutorialConstant::TUTORIAL_FIRST_POST_FOOD;
    // Forgets the calls of the loop. The tutorial again stands at a step that a served dish would
    // move on, so an empty list now means that the refusal did not count.
    steps->calls.clear();
    SeatCustomer(1, {2});
    bistro::Dishes* dish = MakeDish(3);
    Step();
    Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
    EXPECT_FALSE(dish->flag);
    EXPECT_TRUE(steps->calls.empty());
}

}  // namespace
}  // namespace bistro_test
