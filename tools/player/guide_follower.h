// Following the guided tutorial as a new player does: while the character speaks, a tap goes on;
// a spotlight button is tapped where a finger reaches it; the finger the guide moves is followed by
// the same drag. A short pause between taps, as a reader takes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "finger.h"
#include "problems.h"

namespace bistro {
class GameTutorialManager;
class TutorialWindow;
}  // namespace bistro

namespace bistro_player {

class LevelPlayer;

class GuideFollower {
public:
    GuideFollower(Finger& finger, Problems& problems) : finger_(finger), problems_(problems) {}

    // The running scene's tutorial engine (the level's when a level runs, else the hub's) and its overlay.
    static bistro::GameTutorialManager* Engine();
    static bistro::TutorialWindow* Overlay();
    static bool OverlayShown();
    static bool PanelShown();            // the character speaks
    static bool SpotlightButtonShown();  // a spotlight waits for its tap
    static std::string PanelText();      // what the character says, as its label reads
    // A point of the screen where a tap reaches the dimmed screen behind the character (off its
    // panel); nothing when the overlay dims nothing.
    static std::optional<engine::Vec2> MaskPoint(engine::Application& app);

    // One tap the guide asks for now; false when it asks for none (no frame has run then).
    bool Follow();
    // Whether the guide holds the player to what it asks (the first day's guided part): then the
    // level player only drags what the guide's finger shows.
    static bool Restricts();
    // In a restricted part: the drag the guide's finger shows, done by the level player.
    bool FollowFinger(LevelPlayer& level);

    // Every text the character said, and the steps (type, id) seen, in order.
    std::vector<std::string> said;
    std::vector<std::pair<int, int>> steps;
    // The step ids of one tutorial type seen, in order, without repeats.
    std::vector<int> StepsOf(int type) const;

private:
    Finger& finger_;
    Problems& problems_;
    int cooldown_ = 0;
    // A problem of the guide's look is reported once however many frames it lasts.
    std::string lastProblem_;
};

}  // namespace bistro_player
