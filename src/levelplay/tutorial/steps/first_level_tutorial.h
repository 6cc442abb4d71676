// The first level's guided sequence (level 1-1): two customers served step by step, the second with
// a perfect dish. This component carries the steps' conditions and displays, published by name on
// the tutorial engine's object ("TutorialCondition2_<id>", "Tutorial2_<id>"); the taps that move the
// sequence on are FirstLevelTutorialTaps on the overlay. The level's own code raises the steps that
// follow its events (a customer sits, an order is taken, a dish is put out, served, eaten) and holds
// customers, chefs and the bin at the steps' ids.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class GameTutorialManager;
class TutorialWindow;

class FirstLevelTutorial : public engine::Component {
public:
    // The character pictures and texts of the sequence.
    static constexpr const char* Title = "TutorialTitle";
    static constexpr const char* Boss_Happy = "TutorialIcon1-2";
    static constexpr const char* Boss_Point = "TutorialIcon1-1";
    static constexpr const char* Girl_Talk = "TutorialIcon2-1";
    static constexpr const char* Girl_Happy = "TutorialIcon2-2";
    static constexpr const char* Girl_Chef = "TutorialIcon2-3";
    static constexpr int Left = 0;
    static constexpr int Right = 1;
    // The progress words of the panel: seat, order, cook, serve, done.
    static constexpr const char* Word_Seat = "TutorialProcessWord_1";
    static constexpr const char* Word_Order = "TutorialProcessWord_2";
    static constexpr const char* Word_Cook = "TutorialProcessWord_3";
    static constexpr const char* Word_Serve = "TutorialProcessWord_4";
    static constexpr const char* Word_Done = "TutorialProcessWord_5";
    // Step markers of the multi-tap steps.
    static constexpr const char* Marker_Chef = "step_1";
    static constexpr const char* Marker_Dish = "step_2";

    static constexpr float Welcome_Wait = 4.0f;
    static constexpr float Customer_Wait = 1.5f;
    static constexpr float Order_Wait = 0.25f;
    static constexpr float Chef_Wait = 0.25f;
    static constexpr float Second_Chef_Wait = 0.5f;
    static constexpr float Serve_Wait = 1.0f;
    static constexpr float Perfect_Wait = 2.0f;
    // The panel places of the texts (overlay units): low for the welcome and the customer, in the
    // middle for the cook and the perfect dish; the speaker on the left stands a little right.
    static constexpr engine::Vec3 Low_Left{50, -150, 0};
    static constexpr engine::Vec3 Low_Right{0, -150, 0};
    static constexpr engine::Vec3 Middle_Left{50, 0, 0};
    static constexpr engine::Vec3 Middle{0, 0, 0};

    // ---- Places, from the objects of the level at the moment of the call ----
    // The spotlight on the first chef, and the finger next to it.
    static engine::Vec3 ChefSpot(const TutorialWindow& window);
    // The spotlight on the first chef's dish button of that place (from 0).
    static engine::Vec3 DishSpot(const TutorialWindow& window, int index);
    // The spotlight with its button, invisible, on the first chef, with the "Tap2" finger.
    static void PointAtChef(TutorialWindow& window);
    // The same on a dish button of the open menu, with the "Tap" finger.
    static void PointAtDish(TutorialWindow& window, int index);
    // The dragging finger from the first chef's dish to the customer waiting for it.
    static void ShowDragToCustomer(TutorialWindow& window);

protected:
    void Awake() override;

private:
    GameTutorialManager* Tutorial() const;
    TutorialWindow* Window() const;
    void Condition(int id, void (FirstLevelTutorial::*fn)(int));
    void Display(int id, void (FirstLevelTutorial::*fn)());

    // Conditions.
    void ShowNow(int id);
    void WaitFromNow(int id, float seconds);
    void WhenWelcomeDue(int id) { WaitFromNow(id, Welcome_Wait); }
    void WhenCustomerDue(int id) { WaitFromNow(id, Customer_Wait); }
    void WhenOrderTaken(int id) { WaitFromNow(id, Order_Wait); }
    void WhenChefDue(int id);
    void WhenServeDue(int id);
    void WhenSecondChefDue(int id);
    void WhenPerfectDishServed(int id);
    void WhenPerfectDishEaten(int id);

    // Displays.
    void ShowWelcome();
    void ShowNothing() {}
    void ShowFirstCustomer();
    void ShowOrderProgress();
    void ShowOrderTaken();
    void ShowChef();
    void ShowFirstDish();
    void ShowDrag();
    void ShowFirstServed();
    void ShowLeaveProgress();
    void ShowSecondOrderProgress();
    void ShowSecondChef();
    void ShowSecondServed();
    void ShowPerfectDish();
    void ShowGuideDone();
};

}  // namespace bistro
