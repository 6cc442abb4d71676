// The results of the first level explain the lucky draws: one text as the first draw starts, which
// also records the first level as done (the saved progress only ever moves forward), and one as
// the next draw can start. The steps publish their conditions and displays by name on the tutorial
// engine's object ("TutorialCondition3_<id>", "Tutorial3_<id>").
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class GameTutorialManager;
class TutorialWindow;

class EndGameTutorial : public engine::Component {
public:
    static constexpr engine::Vec3 Panel_Place{0, 0, 0};
    static constexpr const char* Speaker = "TutorialIcon2-1";
    static constexpr const char* First_Draw_Text = "TutorialText_30";
    static constexpr const char* Second_Draw_Text = "TutorialText_31";
    // The overlay is drawn over the results window (and under a prize's own window) while it
    // explains the draws.
    static constexpr int Over_Results_Order = 50;

    // Shows the overlay over the results window, with the character saying text.
    static void Speak(GameTutorialManager& tutorial, const char* text);

protected:
    void Awake() override;

private:
    GameTutorialManager* Tutorial() const;
};

// The taps of the results' texts, on the overlay ("NormalMaskClick3_<id>"): a tap on the mask
// hides the text and lets the draws run on.
class EndGameTutorialTaps : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace bistro
