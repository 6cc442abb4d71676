// The second level's tutorial, for a player who has finished the first level: in the hub the
// spotlight leads from the map's second day to the ready menu's start and into level 1-2 (no
// energy, no working-chef check); in level 1-2 the character points at the day's aims, and the
// tutorial progress is saved as the second level done.
//
// One component per side, as for the hub's first tutorial: on the engine's object the conditions
// and displays ("TutorialCondition4_<id>", "Tutorial4_<id>"), on the overlay's object the taps
// ("Click4_<id>", "NormalMaskClick4_<id>"). Step 1 (the collection button's first opening) only
// makes this the hub's running tutorial: its condition does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class GameTutorialManager;

class SecondLevelTutorial : public engine::Component {
public:
    static constexpr float Aims_Delay = 1.6f;
    static constexpr const char* Aims_Picture = "TutorialIcon2-2";
    static constexpr const char* Aims_Text = "TutorialText_26";
    static constexpr engine::Vec3 Aims_Panel_Pos{0, -150, 0};
    // The original layout's points, used only when the object they stand for is missing.
    static constexpr engine::Vec3 Second_Day_Point{-170, 70, 0};
    static constexpr engine::Vec3 Start_Point{0, -640.5f, 0};
    static constexpr engine::Vec3 Start_Finger_Offset{0, -9.5f, 0};
    static constexpr engine::Vec3 Aims_Point{280, -530, 0};

    enum class Side { Steps, Taps };

    // Adds the component for that side once per object and publishes that side's methods.
    static void AddTo(engine::SceneObject* obj, Side side);

    Side side() const { return side_; }
    // The level's count box, the aim the spotlight shows in level 1-2; null outside a level.
    static engine::SceneObject* AimsBox();

private:
    void PublishSteps();
    void PublishTaps();
    GameTutorialManager* OwnEngine() const;

    Side side_ = Side::Steps;
};

}  // namespace bistro
