// The taps of the first level's guided sequence, published by name on the tutorial overlay
// ("Click2_<id>" for the spotlight button, "NormalMaskClick2_<id>" for the full-screen mask): they
// page the character's texts, tap the first chef and its dish buttons for the player where the
// spotlight shows them, and raise the steps that follow a tap. Taps of steps not listed do nothing.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class GameTutorialManager;
class TutorialWindow;

class FirstLevelTutorialTaps : public engine::Component {
protected:
    void Awake() override;

private:
    TutorialWindow* Window() const;
    static GameTutorialManager* Tutorial();
    // A mask tap counts only while the character speaks (the mask is up with its panel).
    bool Speaking() const;
    static void Raise(int id);

    // Full-screen mask.
    void NextWelcomeText();
    void NextCustomerText();
    void CallTheChef();
    void NextPerfectDishText();
    // Spotlight button.
    void TapChef();
    void OrderFirstDish();
    void SecondOrderTap();
    void TapChefForSecondDish();
    void OrderSecondDish();
};

}  // namespace bistro
