/*
 * Answers the player's taps on the tutorial overlay for level 1-1. Awake publishes the handlers
 * under names built from the tutorial type and a step id, one set for the full-screen mask and one
 * for the spotlight button. Mask handlers first ask Speaking, then turn the character's pages or
 * close the panel. Spotlight handlers click the real chef and dish buttons, so the level reacts as
 * it does to a direct tap. Progress is kept on the TutorialWindow, in its picture name and user
 * data, and not in this component.
 */
#include "levelplay/tutorial/steps/first_level_tutorial_taps.h"

#include <functional>
#include <string>

#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/steps/first_level_tutorial.h"
#include "levelplay/tutorial/steps/first_level_parts.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"

namespace bistro {

namespace {

using TC = TutorialConstant;
using Steps = FirstLevelTutorial;
namespace parts = first_level_parts;

// Orders the first chef's dish of that menu place, as a tap on its button does.
void OrderDish(int index) {
    // A missing button turns the tap into nothing; index counts from 0, so 1 is the second dish of
    // the menu.
    if (FoodMenuButton* button = parts::DishButton(parts::FirstChef(), index)) button->OnClick();
}

void TapFirstChef() {
    if (ChefRoleButton* chef = parts::FirstChef()) chef->OnClick();
}

bool FirstChefCooking() {
    ChefRoleButton* chef = parts::FirstChef();
    return chef && chef->IsCookFood();
}

}  // namespace

void FirstLevelTutorialTaps::Awake() {
    // The handler captures this and the member pointer by value, because it is called long after
    // Awake's locals are gone.
    auto tap = [this](const std::string& name, void (FirstLevelTutorialTaps::*fn)()) {
        Publish(name, std::function<void()>([this, fn] { (this->*fn)(); }));
    };
    auto click = [](int id) { return TutorialWindow::ClickMethodName(TutorialType::FirstLevel, id); };
    auto mask = [](int id) { return TutorialWindow::NormalMaskClickMethodName(TutorialType::FirstLevel, id); };
    tap(mask(TC::TUTORIAL_WLECOME), &FirstLevelTutorialTaps::NextWelcomeText);
    tap(mask(TC::TUTORIAL_FIRST_CUSTOMER), &FirstLevelTutorialTaps::NextCustomerText);
    tap(mask(TC::TUTORIAL_ORDER_COMPLETE), &FirstLevelTutorialTaps::CallTheChef);
    tap(mask(TC::TUTORIAL_SUPER_DILICIOUS), &FirstLevelTutorialTaps::NextPerfectDishText);
    tap(click(TC::TUTORIAL_TELL_CHEF), &FirstLevelTutorialTaps::TapChef);
    tap(click(TC::TUTORIAL_MAKE_FOOD), &FirstLevelTutorialTaps::OrderFirstDish);
    tap(click(TC::TUTORIAL_SECOND_ORDER_COMPLETED), &FirstLevelTutorialTaps::SecondOrderTap);
    tap(click(TC::TUTORIAL_SECOND_POST_FOOD_COMPLETED), &FirstLevelTutorialTaps::TapChefForSecondDish);
    tap(click(TC::TUTORIAL_MAKE_SECOND_FOOD), &FirstLevelTutorialTaps::OrderSecondDish);
}

TutorialWindow* FirstLevelTutorialTaps::Window() const { return sceneObject()->GetComponent<TutorialWindow>(); }

GameTutorialManager* FirstLevelTutorialTaps::Tutorial() { return parts::Engine(); }

// Answers false without a window too, which is why the mask handlers use Window() unchecked once
// this has passed.
bool FirstLevelTutorialTaps::Speaking() const {
    TutorialWindow* window = Window();
    return window && window->IsCharacterPanelShown();
}

void FirstLevelTutorialTaps::Raise(int id) {
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->RunTutorial(TutorialType::FirstLevel, id);
}

// ---- Full-screen mask ----

void FirstLevelTutorialTaps::NextWelcomeText() {
    if (!Speaking()) return;
    TutorialWindow* window = Window();
    // The picture on show serves as the page number. Boss_Happy means the first text is up, so
    // this tap swaps in Girl_Happy; the next tap finds another name and goes on to close the
    // panel. A new page must therefore use a different picture from the one tested here.
    if (window->picName == Steps::Boss_Happy) {
        window->ShowCharacterPanel(Steps::Low_Right, Steps::Title, Steps::Girl_Happy, Steps::Right, "TutorialText_4", true);
        return;
    }
    // The locked mask is left alone here, unlike in the other three mask handlers, and the next
    // step is raised at once.
    window->HideCharacterPanel(true);
    Raise(TC::TUTORIAL_WLECOME_END);
}

void FirstLevelTutorialTaps::NextCustomerText() {
    if (!Speaking()) return;
    TutorialWindow* window = Window();
    if (window->picName == Steps::Boss_Point) {
        window->ShowCharacterPanel(Steps::Low_Right, Steps::Title, Steps::Girl_Talk, Steps::Right, "TutorialText_6", false);
        return;
    }
    window->HideCharacterPanel(true);
    window->HideLockedMask();
    // No step is raised here: the sequence goes on when the level reports that the customer sits.
    window->ShowProcessPanel(1, Steps::Word_Seat);
}

void FirstLevelTutorialTaps::CallTheChef() {
    if (!Speaking()) return;
    TutorialWindow* window = Window();
    window->HideCharacterPanel(true);
    window->HideLockedMask();
    // The chef is made usable before the step is raised, since that step's spotlight tap ends in
    // this chef's OnClick.
    if (ChefRoleButton* chef = parts::FirstChef()) chef->SetupCanUse();
    Raise(TC::TUTORIAL_TELL_CHEF);
}

void FirstLevelTutorialTaps::NextPerfectDishText() {
    if (!Speaking()) return;
    TutorialWindow* window = Window();
    if (window->picName == Steps::Boss_Happy) {
        window->ShowCharacterPanel(Steps::Middle, Steps::Title, Steps::Girl_Happy, Steps::Right, "TutorialText_23", true);
        return;
    }
    window->HideCharacterPanel(true);
    window->HideLockedMask();
    Raise(TC::TUTORIAL_SECOND_LEAVE);
}

// ---- Spotlight button ----

void FirstLevelTutorialTaps::TapChef() {
    // The click comes first because the step raised next is about a dish in the menu it opens.
    TapFirstChef();
    Raise(TC::TUTORIAL_MAKE_FOOD);
}

void FirstLevelTutorialTaps::OrderFirstDish() {
    TutorialWindow* window = Window();
    window->HideTapSpot();
    OrderDish(0);
}

// One step that takes two taps, told apart by the marker in the window's user data. With step_1
// the tap opens the chef's menu, moves the spotlight to dish 0 and sets step_2; with step_2 the
// next tap orders that dish.
void FirstLevelTutorialTaps::SecondOrderTap() {
    TutorialWindow* window = Window();
    // This may refer to the window's own string, so it must not be read after SetUserData.
    const std::string& marker = window->GetUserData();
    if (marker == Steps::Marker_Chef) {
        TapFirstChef();
        Steps::PointAtDish(*window, 0);
        window->SetUserData(Steps::Marker_Dish);
        return;
    }
    // Returning while the chef cooks keeps both spotlight and marker, so the player can tap again
    // later.
    if (marker != Steps::Marker_Dish || FirstChefCooking()) return;
    OrderDish(0);
    window->HideTapSpot();
    window->SetUserData("");
}

void FirstLevelTutorialTaps::TapChefForSecondDish() {
    TutorialWindow* window = Window();
    // The marker lets the chef take this tap.
    window->SetUserData(Steps::Marker_Dish);
    // Clicked after the marker is set and before the spotlight moves to dish 1, which lies in the
    // menu this opens.
    TapFirstChef();
    Steps::PointAtDish(*window, 1);
    Raise(TC::TUTORIAL_MAKE_SECOND_FOOD);
}

void FirstLevelTutorialTaps::OrderSecondDish() {
    // Tested before anything changes, so a tap that comes too early leaves the spotlight up for
    // another try.
    if (FirstChefCooking()) return;
    OrderDish(1);
    TutorialWindow* window = Window();
    window->HideTapSpot();
}

}  // namespace bistro
