/*
 * Guides the player through a level by publishing a condition and a display for each step id. A
 * condition settles when its step shows, for example at once or after the engine's delay, and may
 * prepare the overlay first. The displays then change the progress panel, spotlight, finger or
 * character text. Places are looked up when needed and not kept. Some effects span steps: the mask
 * raised by WhenServeDue is lifted by ShowDrag, and the dragging finger stays until the next
 * served step hides it.
 */
#include "levelplay/tutorial/steps/first_level_tutorial.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/steps/first_level_tutorial_taps.h"
#include "levelplay/tutorial/steps/first_level_parts.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_steps.h"
#include "levelplay/tutorial/tutorial_window.h"

namespace bistro {

namespace {

using TC = TutorialConstant;
namespace parts = first_level_parts;

// Both names carry the FirstLevel type, which keeps them apart from other tutorials that use the
// same id.
std::string ConditionName(int id) { return GameTutorialManager::ConditionMethodName(TutorialType::FirstLevel, id); }
std::string DisplayName(int id) { return GameTutorialManager::ShowMethodName(TutorialType::FirstLevel, id); }

}  // namespace

// ---- Places ----

engine::Vec3 FirstLevelTutorial::ChefSpot(const TutorialWindow& window) {
    return window.LocalPointOf(parts::TapPartOf(parts::FirstChef()));
}

// The index counts the first chef's dish buttons from 0; the guide's first dish is index 0.
engine::Vec3 FirstLevelTutorial::DishSpot(const TutorialWindow& window, int index) {
    return window.LocalPointOf(parts::TapPartOf(parts::DishButton(parts::FirstChef(), index)));
}

void FirstLevelTutorial::PointAtChef(TutorialWindow& window) {
    window.ShowTapSpot(ChefSpot(window), 2, parts::Chef_Finger_Offset);
}

void FirstLevelTutorial::PointAtDish(TutorialWindow& window, int index) {
    window.ShowTapSpot(DishSpot(window, index), 1);
}

// The drag runs from the chef's finished dish to the drop place of the customer being served. A
// customer waiting for food wins over an earlier one: if the first in the list is eating and the
// second is waiting, the finger leads to the second.
void FirstLevelTutorial::ShowDragToCustomer(TutorialWindow& window) {
    ChefRoleButton* chef = parts::FirstChef();
    // Without a dish object the drag starts at the chef's tap part instead. Only the start gets
    // the finger offset; the end is the drop place itself.
    engine::SceneObject* dish = chef && chef->foodObj ? chef->foodObj.get() : parts::TapPartOf(chef);
    const engine::Vec3 from = window.LocalPointOf(dish, parts::Dish_Finger_Offset);
    const engine::Vec3 to = window.LocalPointOf(parts::DropPlaceOf(parts::ServedCustomer()));
    window.MoveFinger(from, to);
}

// ---- Set-up ----

GameTutorialManager* FirstLevelTutorial::Tutorial() const { return sceneObject()->GetComponent<GameTutorialManager>(); }

// Gives the overlay, raising it first if there is none. It is asked for again afterwards because
// raising it may not have produced one; callers must therefore handle null, which is logged here.
TutorialWindow* FirstLevelTutorial::Window() const {
    if (GameTutorialManager* tutorial = Tutorial()) {
        if (!tutorial->GetTutorialWindow()) tutorial->ShowTutorialWindow();
        if (TutorialWindow* window = tutorial->GetTutorialWindow()) return window;
    }
    engine::Log::Debug("FirstLevelTutorial: no overlay to show the step on");
    return nullptr;
}

// The id only chooses the published name; the step number passed to the handler comes from the
// caller. The closure holds a bare this pointer, so the method may be called only while the
// component lives.
void FirstLevelTutorial::Condition(int id, void (FirstLevelTutorial::*fn)(int)) {
    Publish(ConditionName(id), std::function<void(int)>([this, fn](int step) { (this->*fn)(step); }));
}

void FirstLevelTutorial::Display(int id, void (FirstLevelTutorial::*fn)()) {
    Publish(DisplayName(id), std::function<void()>([this, fn] { (this->*fn)(); }));
}

// Each id needs both halves of its pair. Handlers are shared: WhenServeDue and ShowDrag serve
// three steps (first post, second post and post of the second food), so a change to either reaches
// all three.
void FirstLevelTutorial::Awake() {
    Condition(TC::TUTORIAL_WLECOME, &FirstLevelTutorial::WhenWelcomeDue);
    Display(TC::TUTORIAL_WLECOME, &FirstLevelTutorial::ShowWelcome);
    Condition(TC::TUTORIAL_WLECOME_END, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_WLECOME_END, &FirstLevelTutorial::ShowNothing);
    Condition(TC::TUTORIAL_FIRST_CUSTOMER, &FirstLevelTutorial::WhenCustomerDue);
    Display(TC::TUTORIAL_FIRST_CUSTOMER, &FirstLevelTutorial::ShowFirstCustomer);
    Condition(TC::TUTORIAL_ORDER, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_ORDER, &FirstLevelTutorial::ShowOrderProgress);
    Condition(TC::TUTORIAL_ORDER_COMPLETE, &FirstLevelTutorial::WhenOrderTaken);
    Display(TC::TUTORIAL_ORDER_COMPLETE, &FirstLevelTutorial::ShowOrderTaken);
    Condition(TC::TUTORIAL_TELL_CHEF, &FirstLevelTutorial::WhenChefDue);
    Display(TC::TUTORIAL_TELL_CHEF, &FirstLevelTutorial::ShowChef);
    Condition(TC::TUTORIAL_MAKE_FOOD, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_MAKE_FOOD, &FirstLevelTutorial::ShowFirstDish);
    Condition(TC::TUTORIAL_FIRST_POST_FOOD, &FirstLevelTutorial::WhenServeDue);
    Display(TC::TUTORIAL_FIRST_POST_FOOD, &FirstLevelTutorial::ShowDrag);
    Condition(TC::TUTORIAL_FIRST_POST_FOOD_END, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_FIRST_POST_FOOD_END, &FirstLevelTutorial::ShowFirstServed);
    Condition(TC::TUTORIAL_LEAVE, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_LEAVE, &FirstLevelTutorial::ShowLeaveProgress);
    Condition(TC::TUTORIAL_SECOND_CUSTOMER, &FirstLevelTutorial::WhenCustomerDue);
    Display(TC::TUTORIAL_SECOND_CUSTOMER, &FirstLevelTutorial::ShowNothing);
    Condition(TC::TUTORIAL_SECOND_ORDER, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_SECOND_ORDER, &FirstLevelTutorial::ShowSecondOrderProgress);
    Condition(TC::TUTORIAL_SECOND_ORDER_COMPLETED, &FirstLevelTutorial::WhenSecondChefDue);
    Display(TC::TUTORIAL_SECOND_ORDER_COMPLETED, &FirstLevelTutorial::ShowSecondChef);
    Condition(TC::TUTORIAL_SECOND_POST_FOOD, &FirstLevelTutorial::WhenServeDue);
    Display(TC::TUTORIAL_SECOND_POST_FOOD, &FirstLevelTutorial::ShowDrag);
    Condition(TC::TUTORIAL_SECOND_POST_FOOD_COMPLETED, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_SECOND_POST_FOOD_COMPLETED, &FirstLevelTutorial::ShowSecondServed);
    Condition(TC::TUTORIAL_MAKE_SECOND_FOOD, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_MAKE_SECOND_FOOD, &FirstLevelTutorial::ShowNothing);
    Condition(TC::TUTORIAL_POST_SECOND_FOOD, &FirstLevelTutorial::WhenServeDue);
    Display(TC::TUTORIAL_POST_SECOND_FOOD, &FirstLevelTutorial::ShowDrag);
    Condition(TC::TUTORIAL_POST_SECOND_FOOD_END, &FirstLevelTutorial::WhenPerfectDishServed);
    Display(TC::TUTORIAL_POST_SECOND_FOOD_END, &FirstLevelTutorial::ShowNothing);
    Condition(TC::TUTORIAL_SUPER_DILICIOUS, &FirstLevelTutorial::WhenPerfectDishEaten);
    Display(TC::TUTORIAL_SUPER_DILICIOUS, &FirstLevelTutorial::ShowPerfectDish);
    Condition(TC::TUTORIAL_SECOND_LEAVE, &FirstLevelTutorial::ShowNow);
    Display(TC::TUTORIAL_SECOND_LEAVE, &FirstLevelTutorial::ShowGuideDone);
}

// ---- Conditions ----

void FirstLevelTutorial::ShowNow(int id) {
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->ShowTutorial(id);
}

// The step is current at once, so that the level holds its customers and chefs during the wait and
// a trigger repeated meanwhile finds the step already reached.
void FirstLevelTutorial::WaitFromNow(int id, float seconds) {
    GameTutorialManager* tutorial = Tutorial();
    if (!tutorial) return;
    // WhenChefDue, WhenServeDue and the other conditions that call delay directly do not set
    // tutorialID; here it is set before the wait starts.
    tutorial->tutorialID = id;
    tutorial->delay(id, seconds);
}

// The progress panel moves to 3 at once, while the spotlight on the chef comes only after the
// wait. Across the guide the panel runs from 2 to 9: conditions set 3, 7 and 8, displays set 2, 4,
// 5, 6 and 9, so a new stage means renumbering in both groups.
void FirstLevelTutorial::WhenChefDue(int id) {
    if (TutorialWindow* window = Window()) window->UpdateProcessPanel(3, Word_Cook);
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->delay(id, Chef_Wait);
}

// While the dish comes out an invisible spotlight in the middle keeps the player's hands off it
// until the finger shows the way.
void FirstLevelTutorial::WhenServeDue(int id) {
    // This mask must be taken down by the step's display; ShowDrag does so before it moves the
    // finger.
    if (TutorialWindow* window = Window()) window->ShowMask(Middle, false, true);
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->delay(id, Serve_Wait);
}

void FirstLevelTutorial::WhenSecondChefDue(int id) {
    if (TutorialWindow* window = Window()) window->UpdateProcessPanel(7, Word_Cook);
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->delay(id, Second_Chef_Wait);
}

// Does its overlay work in the condition, because the display published for this step is
// ShowNothing. It ends the third drag, as ShowFirstServed and ShowSecondServed end the first two.
void FirstLevelTutorial::WhenPerfectDishServed(int id) {
    if (TutorialWindow* window = Window()) {
        window->UpdateProcessPanel(8, Word_Serve);
        window->HideMoveFinger();
        if (CustomerID* customer = first_level_parts::FirstCustomer()) window->ShowLockedMask(customer->sceneObject());
    }
    // Kept outside the overlay check, so the step is reached even when there is no overlay to draw
    // on.
    ShowNow(id);
}

void FirstLevelTutorial::WhenPerfectDishEaten(int id) {
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->delay(id, Perfect_Wait);
}

// ---- Displays ----

void FirstLevelTutorial::ShowWelcome() {
    GameTutorialManager* tutorial = Tutorial();
    if (!tutorial) return;
    // Called without checking for an overlay first, unlike Window(), which raises one only when
    // none exists.
    tutorial->ShowTutorialWindow();
    if (TutorialWindow* window = tutorial->GetTutorialWindow())
        window->ShowCharacterPanel(Low_Left, Title, Boss_Happy, Left, "TutorialText_3", true);
}

void FirstLevelTutorial::ShowFirstCustomer() {
    TutorialWindow* window = Window();
    if (!window) return;
    // With no customer in the scene the mask is skipped, but the text still appears.
    if (CustomerID* customer = first_level_parts::FirstCustomer()) window->ShowLockedMask(customer->sceneObject());
    window->ShowCharacterPanel(Low_Left, Title, Boss_Point, Left, "TutorialText_5", false);
}

void FirstLevelTutorial::ShowOrderProgress() {
    if (TutorialWindow* window = Window()) window->UpdateProcessPanel(2, Word_Order);
}

void FirstLevelTutorial::ShowOrderTaken() {
    if (TutorialWindow* window = Window()) window->ShowCharacterPanel(Middle, Title, Girl_Chef, Right, "TutorialText_11", true);
}

void FirstLevelTutorial::ShowChef() {
    if (TutorialWindow* window = Window()) PointAtChef(*window);
}

void FirstLevelTutorial::ShowFirstDish() {
    if (TutorialWindow* window = Window()) PointAtDish(*window, 0);
}

void FirstLevelTutorial::ShowDrag() {
    TutorialWindow* window = Window();
    if (!window) return;
    // The invisible mask from WhenServeDue goes first; left in place, it would still keep the
    // player off the dish the finger is about to drag.
    window->HideMask();
    ShowDragToCustomer(*window);
}

void FirstLevelTutorial::ShowFirstServed() {
    TutorialWindow* window = Window();
    if (!window) return;
    window->HideMoveFinger();
    window->UpdateProcessPanel(4, Word_Serve);
}

void FirstLevelTutorial::ShowLeaveProgress() {
    if (TutorialWindow* window = Window()) window->UpdateProcessPanel(5, Word_Seat);
}

void FirstLevelTutorial::ShowSecondOrderProgress() {
    if (TutorialWindow* window = Window()) window->UpdateProcessPanel(6, Word_Order);
}

void FirstLevelTutorial::ShowSecondChef() {
    TutorialWindow* window = Window();
    if (!window) return;
    PointAtChef(*window);
    // Marks the overlay for this step; ShowChef and ShowSecondServed show the same spotlight
    // without setting a marker.
    window->SetUserData(Marker_Chef);
}

void FirstLevelTutorial::ShowSecondServed() {
    TutorialWindow* window = Window();
    if (!window) return;
    // The drag is over, so its finger is removed before the tap spot sends the player back to the
    // chef for the next dish.
    window->HideMoveFinger();
    PointAtChef(*window);
}

void FirstLevelTutorial::ShowPerfectDish() {
    if (TutorialWindow* window = Window())
        window->ShowCharacterPanel(Middle_Left, Title, Boss_Happy, Left, "TutorialText_22", true);
}

// Last number of the progress panel, following the 8 set when the perfect dish was served.
void FirstLevelTutorial::ShowGuideDone() {
    if (TutorialWindow* window = Window()) window->UpdateProcessPanel(9, Word_Done);
}

// ---- Install points ----

void AddFirstLevelTutorialSteps(engine::SceneObject* engineObject) {
    // Goes on the object that holds the GameTutorialManager; on another object Tutorial() finds
    // null and the steps shown here do nothing.
    AddTutorialComponentOnce<FirstLevelTutorial>(engineObject);
}

// The taps belong on the overlay's object, apart from the steps, so both installs are needed for a
// guide that reacts to the player.
void AddFirstLevelTutorialTaps(engine::SceneObject* overlayObject) {
    AddTutorialComponentOnce<FirstLevelTutorialTaps>(overlayObject);
}

}  // namespace bistro
