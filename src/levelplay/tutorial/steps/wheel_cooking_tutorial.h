// The timing-wheel tutorial of level 1-5: it points at the first chef, explains its wheel dish,
// has the player order it, freezes the game (all but the pointing finger) when the needle is in
// the zone and lets the player's tap stop the wheel, then praises the result. Its completion moves
// the saved progress from the second level's end to the wheel's end, and from nowhere else.
//
// WheelCookingTutorialSteps sits on the tutorial engine's object (step conditions and displays),
// WheelCookingTutorialTaps on the overlay's (the taps on the spotlight and the full-screen mask).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class GameTutorialManager;
class TutorialWindow;

class WheelCookingTutorialSteps : public engine::Component {
public:
    static constexpr float Tell_Chef_Seconds = 5.0f;
    // Half a turn of the needle: it then points at the middle of the zone.
    static constexpr float Make_Seconds = 2.5f;
    static constexpr float End_Button_Seconds = 0.8f;
    // The first chef's dish button that cooks on the wheel (from 0).
    static constexpr int Wheel_Dish_Index = 2;
    // Overlay units from the chef's tap area: the "Tap2" finger's tip, and the spotlight of the
    // frozen moment, raised so the player sees the chef and the lower half of its wheel.
    static constexpr engine::Vec3 Tell_Finger_Offset{10, 50, 0};
    static constexpr engine::Vec3 Make_Offset{0, 70, 0};
    static constexpr engine::Vec3 Panel_Position{0, -150, 0};
    static constexpr const char* Picture = "TutorialIcon2-1";
    static constexpr const char* Wheel_Text = "TutorialText_32";
    static constexpr const char* End_Text = "TutorialText_33";
    // The overlay's marker that keeps the finger moving while the game stands still.
    static constexpr const char* Finger_Marker = "UpdateFingerEffect";

protected:
    void Awake() override;
    void Update() override;

private:
    GameTutorialManager* Tutorial() const;
    TutorialWindow* Overlay() const;
    void ShowAtOnce(int id);
    void Condition1(int id);
    // The first wait's invisible spotlight over the chef, once the level has made it.
    void PlaceWaitMask();
    void Show1();
    void Show2();
    void Show3();
    void Condition4(int id);
    void Show4();
    void Condition5(int id);
    void Show5();

    bool placeWaitMask_ = false;
};

class WheelCookingTutorialTaps : public engine::Component {
protected:
    void Awake() override;

private:
    void Click1();
    void MaskClick2();
    void Click3();
    void Click4();
    void MaskClick5();
};

// Where the steps point, in the overlay's units: the first chef's tap area (plus an offset), and
// its wheel dish button. The offset alone when the level has no such object.
engine::Vec3 WheelTutorialChefPoint(engine::Vec3 offset = {});
engine::Vec3 WheelTutorialDishPoint();

}  // namespace bistro
