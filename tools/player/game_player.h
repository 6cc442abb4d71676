// The scripted player of the whole game: from the title through the hub (its map, the ready menu,
// the unlock notices), each day played by the level player and its results left (the double-gold
// offer declined, the draws run, prizes tapped away), following the guided tutorial wherever it
// shows. Everything by taps and drags; every wait is bounded and a step that does not happen is
// reported to the problems and answered false.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "finger.h"
#include "guide_follower.h"
#include "level_player.h"
#include "problems.h"

namespace bistro {
class GameOverWindow;
}

namespace bistro_player {

// The screens a player passes through.
enum class Screen {
    Loading, Title, Hub, Map, ReadyMenu, Level, Paused, Results, Notice, GoldShop, Settings, Upgrade, Outfits,
    Book, Decorate, Gift
};
// "title", "hub", "map", "ready", "level", "paused", "results", "notice", "loading", "gold shop", "settings",
// "upgrade", "outfits", "book", "decorate", "gift".
const char* ScreenName(Screen screen);

class GamePlayer {
public:
    explicit GamePlayer(engine::Application& app);
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    Finger finger;
    Problems problems;
    LevelPlayer level;
    GuideFollower guide;

    // What the screen shows now.
    Screen Current();
    // Called when the screen shown changes, once it has settled (a window's opening done), with a
    // label that tells the moments apart ("level 1-3", "level 1-3 half way", "results 1-3").
    // Also called for the moments worth a picture inside a screen (a level half way through).
    std::function<void(Screen screen, const std::string& label)> onScreen;

    // Lets frames pass, following the guide, until done holds or the seconds pass.
    bool StepUntil(const std::function<bool()>& done, float seconds);

    // From a fresh start: waits for the title's "tap to start", taps it, waits for the hub.
    bool StartFromTitle();
    // The hub shown, its bottom bar in.
    bool WaitForHub();
    // Confirms the unlock notices the hub shows (each one's title noted in `announced`).
    bool ConfirmNotices();
    // From the hub: Play opens the map.
    bool OpenMap();
    // From the open map: the day's cell, its ready menu, its start; the level running.
    bool StartDay(int day);
    // Plays the running level until its results are saved.
    bool PlayLevel(float seconds = 600);
    // One thing in the results window now: the double-gold offer declined once it has faded in, a
    // prize's window tapped away once presented; false when there is nothing to do (no frame ran).
    bool ActInResults();
    // From the saved results: the offer declined, the draws run out, back to the hub.
    bool LeaveResults();
    // From the saved results: "Again" replays the same day (the level running once more).
    bool ReplayFromResults();
    // In a running level: the top bar's pause button, the pause window slid in.
    bool OpenPause();
    // In the pause window: its Continue button, the window slid out and the level running again.
    bool ContinueFromPause();
    // Day of month 1 whose level is paused half way and continued (0: none), for a look at the
    // pause window.
    int pauseHalfWayOnDay = 0;
    // In a running level: the pause button, then the pause window's back button, to the hub.
    bool LeaveThroughPause();
    // In a running level: the pause button, then the pause window's "Again": the same day anew.
    bool ReplayThroughPause();
    // From the hub: the map (if not open), the day, played, its results left, notices confirmed.
    bool PlayDay(int day);
    // From wherever the game starts: the title, then days first..last of month 1.
    bool PlayDays(int first, int last);

    // What the screen shows, in a line, for reports: its name, the guide, the buttons a tap reaches.
    std::string Describe();

    // The titles of the unlock notices confirmed (as their labels read), in order, and their ids.
    std::vector<std::string> announced;
    std::vector<std::string> announcedIds;

private:
    void NoteScreen();
    // Whether the screen's opening has ended (a window slid in, a notice popped in).
    bool Settled(Screen screen);
    std::string LabelOf(Screen screen);
    // Reports what did not happen, with what the screen shows; answers false.
    bool Fail(const std::string& what);
    // Waits (following the guide) until done holds, or a tap reaches the named object under root,
    // then taps it; false when neither happens in time.
    bool TapWhenReachable(const std::function<engine::SceneObject*()>& root, const std::string& name,
                          const std::function<bool()>& done, float seconds);

    Screen lastScreen_ = Screen::Loading;
    std::string lastLabel_;
    std::string halfWayNoted_;
    std::string pausedOn_;
    // The results window whose offer was declined, and since when (real seconds) the offer shows.
    engine::Ref<bistro::GameOverWindow> declinedFor_;
    engine::Ref<bistro::GameOverWindow> offerFor_;
    double offerSeenAt_ = 0;
    int levelEntries_ = 0;
};

}  // namespace bistro_player
