// The hub's first tutorial, for a player who has not finished a level yet: the character speaks
// twice, then the spotlight leads from the Play button to the map's first day, to the ready menu's
// start, and the level is entered straight away (no energy, no working-chef check).
//
// One component per side: on the tutorial engine's object it publishes the step conditions and
// displays ("TutorialCondition1_<id>", "Tutorial1_<id>"), on the overlay's object the tap methods
// ("Click1_<id>", "NormalMaskClick1_<id>"). The methods exist from the moment the component is
// added, whether or not its object is active yet.
//
// HubTutorialPlaces are the hub objects the hub's tutorials point at, shared with the second
// level's tutorial: the spotlight is placed on the real object of our layout at step time, and on
// the original layout's point only when the object is missing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class GameTutorialManager;
class TutorialWindow;

struct HubTutorialPlaces {
    // Where target sits in the overlay's coordinates plus offset; fallback + offset without it.
    static engine::Vec3 PointAt(const TutorialWindow& window, const engine::SceneObject* target,
                                engine::Vec3 fallback, engine::Vec3 offset = {});
    // The tap area of the hub's bottom "ButtonStart" (Play).
    static engine::SceneObject* PlayButton();
    // The tap area of the map's cell of that day on the page in front; null while the map is closed.
    static engine::SceneObject* MapCell(int day);
    // The ready menu's start button.
    static engine::SceneObject* ReadyStartButton();
    // The ready menu slides or starts a level: it would ignore an opening now.
    static bool ReadyMenuBusy();
    // Opens the ready menu on that level, as a tap on its map cell does; false (logged) when the
    // hub or the level is missing.
    static bool OpenReadyMenu(int levelType, int month, int day);
    // Records the level and loads it, skipping the ready menu's own start.
    static bool EnterLevel(int levelType, int month, int day);
};

class BeginTutorial : public engine::Component {
public:
    static constexpr const char* First_Picture = "TutorialIcon2-1";
    static constexpr const char* Second_Picture = "TutorialIcon2-2";
    static constexpr const char* First_Text = "TutorialText_1";
    static constexpr const char* Second_Text = "TutorialText_2";
    static constexpr engine::Vec3 Panel_Pos{0, 0, 0};
    // The original layout's points, used only when the object they stand for is missing.
    static constexpr engine::Vec3 Play_Point{0, -820, 0};
    static constexpr engine::Vec3 First_Day_Point{-340, 70, 0};
    static constexpr engine::Vec3 Start_Point{0, -640.5f, 0};
    // The finger taps a little below the start button's centre.
    static constexpr engine::Vec3 Start_Finger_Offset{0, -9.5f, 0};

    enum class Side { Steps, Taps };

    // Adds the component for that side once per object (a second call changes nothing) and
    // publishes that side's methods.
    static void AddTo(engine::SceneObject* obj, Side side);

    Side side() const { return side_; }

private:
    void PublishSteps();
    void PublishTaps();
    GameTutorialManager* OwnEngine() const;

    Side side_ = Side::Steps;
};

}  // namespace bistro
