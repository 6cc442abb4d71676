/*
 * Plays the game from title to results and back by reading the live scene objects and tapping what
 * they show. PlayDays calls PlayDay, which runs notices, map, start, level and results in that
 * order, since a step expects the screen the one before it leaves. Waits go mostly through
 * StepUntil, which gives the guide its turn before it runs a frame. Beside this, NoteScreen
 * watches the frames, works out the screen through Current, Settled and LabelOf, and feeds
 * onScreen. The two sides share the half-way key, which NoteScreen writes and PlayLevel reads to
 * time a pause.
 */
#include "game_player.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/pause/pause_window.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/aim_effect.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/results/lucky_draw.h"
#include "menus/collection/cdk_view.h"
#include "menus/collection/collect_item_window.h"
#include "menus/collection/furniture_view.h"
#include "menus/collection/game_collect_item_manager.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/misc/gold_menu_manager.h"
#include "menus/misc/setting_menu_view.h"
#include "menus/ready/ready_menu_window.h"
#include "menus/upgrade/suite_menu_data.h"
#include "menus/upgrade/suite_menu_view.h"
#include "menus/upgrade/upgrade_window_view.h"
#include "hub_screens.h"
#include "screen.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_constant.h"
#include "shell/title/main_center.h"
#include "shell/title/welcome_effect.h"

namespace bistro_player {

using bistro::SceneConstant;

using hub::MapOpen;
using hub::MapView;
using hub::Nav;
using hub::Notice;
using hub::NoticeShown;
using hub::Ready;
using hub::ReadyOpen;

namespace {

// Null when a link of the chain is missing. Current takes a non-null answer as the results being
// up, so the pointer alone decides that screen.
bistro::GameOverWindow* ResultsWindow() {
    bistro::EventCenter* level = bistro::EventCenter::instance.get();
    bistro::GameOverManager* over = level ? level->gameOverManager.get() : nullptr;
    return over ? over->GetGameOverWindow() : nullptr;
}
// Unlike the results window, a non-null answer does not mean the window is up: callers also read
// isShown and, where the slide matters, isMoving.
bistro::PauseWindow* Pause() {
    bistro::EventCenter* level = bistro::EventCenter::instance.get();
    bistro::GameTimeManager* time = level ? level->gameTimeManager.get() : nullptr;
    return time ? time->pauseWindow.get() : nullptr;
}
engine::SceneObject* WelcomeButton() {
    bistro::MainCenter* title = bistro::MainCenter::instance.get();
    bistro::WelcomeEffect* welcome = title ? title->welcomeEffect.get() : nullptr;
    return welcome ? welcome->button.get() : nullptr;
}

std::string TextOf(engine::SceneObject* obj) {
    auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

// Month 1, day 3 gives "1-3". PlayLevel compares such strings to find the day to pause on, so both
// sides must be built here.
std::string DayName(int month, int day) { return std::to_string(month) + "-" + std::to_string(day); }

// The day of the running level, "1-3"; empty outside one.
std::string PlayedDay() {
    const std::shared_ptr<const bistro::PassLevelData> level = bistro::EventCenter::PlayedLevel();
    return level ? DayName(level->month, level->level) : std::string();
}

}  // namespace

const char* ScreenName(Screen screen) {
    switch (screen) {
        case Screen::Loading: return "loading";
        case Screen::Title: return "title";
        case Screen::Hub: return "hub";
        case Screen::Map: return "map";
        case Screen::ReadyMenu: return "ready";
        case Screen::Level: return "level";
        case Screen::Paused: return "paused";
        case Screen::Results: return "results";
        case Screen::Notice: return "notice";
        case Screen::GoldShop: return "gold shop";
        case Screen::Settings: return "settings";
        case Screen::Upgrade: return "upgrade";
        case Screen::Outfits: return "outfits";
        case Screen::Book: return "book";
        case Screen::Decorate: return "decorate";
        case Screen::Gift: return "gift";
    }
    // Reached just for a value outside the enumerators, as the switch covers them all.
    return "loading";
}

// level and guide are handed finger and problems, so the header must go on declaring those two
// first: members are built in declaration order, whatever this list says.
GamePlayer::GamePlayer(engine::Application& app)
    : finger(app), level(finger, problems), guide(finger, problems) {
    // The token is dropped because the watcher is meant to last as long as the finger, itself a
    // member. The lambda holds this, which works because a GamePlayer can be neither copied nor
    // moved.
    finger.Watch([this] { NoteScreen(); });
}

GamePlayer::~GamePlayer() = default;

// Reads the state anew at each call. Within a scene the first match wins, so the order is a
// priority: with the map open and a notice over it the answer is Notice, and Map once the notice
// has gone. Hub is what remains when none of the windows shows.
Screen GamePlayer::Current() {
    engine::Application& app = finger.app();
    // Asked before the index, so that a scene about to be replaced is not reported as the current
    // one.
    if (app.scenes().HasPendingChange()) return Screen::Loading;
    switch (app.scenes().ActiveSceneIndex()) {
        case SceneConstant::Scene_Main: return Screen::Title;
        case SceneConstant::Scene_Pass:
            // The index alone is not enough: without a live PassCenter the scene still counts as
            // loading. The level scene does the same with LevelPlayer::Level().
            if (!bistro::PassCenter::Live()) return Screen::Loading;
            if (NoticeShown()) return Screen::Notice;
            if (ReadyOpen()) return Screen::ReadyMenu;
            if (hub::GoldShop() && hub::GoldShop()->IsOpen()) return Screen::GoldShop;
            if (hub::Settings() && hub::Settings()->IsOpen()) return Screen::Settings;
            if (hub::UpgradeShown()) return Screen::Upgrade;
            if (hub::OutfitShown()) return Screen::Outfits;
            if (hub::Book() && hub::Book()->IsShown()) return Screen::Book;
            if (hub::GiftView() && hub::GiftView()->IsShown()) return Screen::Gift;
            if (hub::Editor() && hub::Editor()->IsOpen()) return Screen::Decorate;
            if (MapView() && MapView()->IsShown()) return Screen::Map;
            return Screen::Hub;
        case SceneConstant::Scene_Operation:
            if (!LevelPlayer::Level()) return Screen::Loading;
            if (ResultsWindow()) return Screen::Results;
            if (bistro::PauseWindow* pause = Pause(); pause && pause->isShown) return Screen::Paused;
            return Screen::Level;
        default: return Screen::Loading;
    }
}

// Current tells which window is up, this whether it has stopped moving. NoteScreen holds its
// report back until then, so a picture is not taken in the middle of a slide.
bool GamePlayer::Settled(Screen screen) {
    switch (screen) {
        case Screen::Title: return CanTap(finger.app(), WelcomeButton());
        case Screen::Hub: return Nav() && Nav()->buttonsInOutState == bistro::ButtonsInOutState::In;
        case Screen::Map: return MapOpen();
        case Screen::ReadyMenu: return Ready() && !Ready()->IsWindowMoveIng();
        case Screen::Notice: return Notice() && Notice()->isAnimationEnd;
        case Screen::GoldShop: return hub::GoldShopOpen();
        case Screen::Settings: return hub::SettingsOpen();
        case Screen::Upgrade: return hub::UpgradeOpen();
        case Screen::Outfits: return hub::OutfitOpen();
        case Screen::Book: return hub::BookOpen();
        case Screen::Decorate: return hub::EditorOpen();
        case Screen::Gift: return hub::GiftOpen();
        case Screen::Paused: return Pause() && !Pause()->isMoving;
        case Screen::Results: {
            // Open, and the reached aims' stars lit (they light one line after the other).
            bistro::GameOverWindow* results = ResultsWindow();
            if (!results || !results->IsOpeningDone()) return false;
            // One unfinished line holds the whole screen back; lines without aimData are passed
            // over.
            for (const auto& [id, line] : results->allAimEffectDict)
                if (line && line->aimData && !line->IsShowDone()) return false;
            return true;
        }
        case Screen::Level:
        case Screen::Loading: return true;
    }
    return true;
}

// The label also serves to detect a change: NoteScreen reports again when it differs though the
// screen is the same, as from "upgrade tab 0" to "upgrade tab 1". A value that changes from frame
// to frame must not go in here, or onScreen would be called over and over. The Notice and Settings
// cases use their window unchecked, so pass a screen Current has just answered, with no frame run
// in between.
std::string GamePlayer::LabelOf(Screen screen) {
    switch (screen) {
        case Screen::Level:
        case Screen::Paused:
        case Screen::Results: return std::string(ScreenName(screen)) + " " + PlayedDay();
        case Screen::ReadyMenu:
            if (Ready() && Ready()->GetPassLevelData())
                return std::string("ready ") + DayName(Ready()->GetPassLevelData()->month, Ready()->GetPassLevelData()->level);
            return "ready";
        case Screen::Notice: return "notice " + Notice()->CurrentId();
        case Screen::Settings: {
            // The board's overlays are moments of their own.
            bistro::SettingMenuView* settings = hub::Settings();
            for (const char* overlay : {"LanguageView", "ThankView"})
                if (engine::SceneObject* obj = settings->FindChildInDict(overlay); obj && obj->activeInHierarchy())
                    return std::string("settings ") + (overlay == std::string("LanguageView") ? "languages" : "credits");
            return "settings";
        }
        case Screen::Upgrade:
            return hub::UpgradeView() ? "upgrade tab " + std::to_string(hub::UpgradeView()->ShownTab()) : "upgrade";
        case Screen::Outfits:
            return hub::OutfitView() && hub::OutfitView()->outputData
                       ? "outfits " + std::to_string(hub::OutfitView()->outputData->curCharacter)
                       : "outfits";
        default: return ScreenName(screen);
    }
}

// Moments inside a level are looked at first, because the settled and unchanged checks further
// down return early on a frame where the screen stays the same.
void GamePlayer::NoteScreen() {
    const Screen screen = Current();
    if (screen == Screen::Level) {
        level.bigEvents().NoteMoments([this](const std::string& what) {
            if (onScreen) onScreen(Screen::Level, "level " + PlayedDay() + " " + what);
        });
        // Half way: half of the day's customers have paid.
        bistro::EventCenter* hub = LevelPlayer::Level();
        const std::string day = PlayedDay();
        // The key joins the day and the entry count, "1-3@2" for the second entry, so a replay of
        // the same day is noted again while a continued level is not. PlayLevel builds the same
        // key, and the two must stay alike.
        if (hub && hub->gameAimManager && hub->generateEventManager && halfWayNoted_ != day + "@" + std::to_string(levelEntries_)) {
            const int planned = hub->generateEventManager->GetTotalCustomerCount();
            // Doubling the count avoids rounding: with 9 planned, 4 gives 8 and falls short, 5
            // gives 10 and is enough. A total of 0 is ruled out first, or the test would hold
            // before the first customer.
            if (planned > 0 && hub->gameAimManager->GetCurrentCount() * 2 >= planned) {
                // Set even when nothing listens on onScreen, since PlayLevel waits for this key.
                halfWayNoted_ = day + "@" + std::to_string(levelEntries_);
                if (onScreen) onScreen(Screen::Level, "level " + day + " half way");
            }
        }
    }
    // While a window moves, lastScreen_ and lastLabel_ keep their old values, so the change still
    // counts as new on the frame it settles.
    if (!Settled(screen)) return;
    const std::string label = LabelOf(screen);
    if (screen == lastScreen_ && label == lastLabel_) return;
    // Coming back from Paused is the same run of the level. A restart out of the pause window
    // passes through Loading, which is stored in lastScreen_ even when it is not reported, and so
    // counts as a new entry.
    if (screen == Screen::Level && lastScreen_ != Screen::Paused) ++levelEntries_;
    // Stored before the callback is called: should that run frames itself, the nested NoteScreen
    // finds nothing new to report.
    lastScreen_ = screen;
    lastLabel_ = label;
    // Between scenes the loading scene is a screen of its own; a change still pending is not.
    const bool shown = screen != Screen::Loading ||
                       finger.app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Loading;
    if (onScreen && shown) onScreen(screen, label);
}

std::string GamePlayer::Describe() {
    const Screen screen = Current();
    std::string out = "the screen shows " + LabelOf(screen);
    if (GuideFollower::OverlayShown()) {
        out += "; the guide is up";
        if (GuideFollower::PanelShown()) out += " saying \"" + GuideFollower::PanelText() + "\"";
        if (GuideFollower::SpotlightButtonShown()) out += " with its spotlight";
    }
    std::vector<std::string> buttons;
    for (const Seen& seen : Look(finger.app())) {
        if (!seen.tappable) continue;
        const std::string& n = seen.name;
        const bool isButton = n.find("Button") != std::string::npos || n.find("Btn") != std::string::npos;
        // Kept once per name, in the order Look gives them. The loop below prints the first 12, so
        // 15 names leave 3 unmentioned.
        if (isButton && std::find(buttons.begin(), buttons.end(), n) == buttons.end()) buttons.push_back(n);
    }
    if (!buttons.empty()) {
        out += "; buttons a tap reaches:";
        for (std::size_t i = 0; i < buttons.size() && i < 12; ++i) out += " " + buttons[i];
    }
    if (!problems.empty()) out += "; last problem: " + problems.last();
    return out;
}

// Describe runs before Report is entered, so the last problem it quotes is the one before this.
bool GamePlayer::Fail(const std::string& what) {
    problems.Report(what + " (" + Describe() + ")");
    return false;
}

// done is asked before the limit, so a condition that already holds costs no frame and one that
// comes true on the last frame still counts. The limit is counted in frames: 1.5 s gives 90.
bool GamePlayer::StepUntil(const std::function<bool()>& done, float seconds) {
    const long end = finger.frames() + static_cast<long>(seconds * 60);
    while (!done()) {
        if (finger.frames() >= end) return false;
        // A true from Follow means the guide has tapped, which runs frames by itself. On false a
        // frame must be stepped here, or time would stand still and the loop would not end.
        if (!guide.Follow()) finger.Step();
    }
    return true;
}

// True means that the tap was made or that done already held, not that the tap had its effect;
// OpenMap and OpenPause therefore wait once more. root is a function so that it is looked up
// afresh at each try, as the window may not exist yet when the wait begins.
bool GamePlayer::TapWhenReachable(const std::function<engine::SceneObject*()>& root, const std::string& name,
                                  const std::function<bool()>& done, float seconds) {
    engine::SceneObject* target = nullptr;
    // The guide may tap the very thing first (its spotlight lies over it): that is as good.
    if (!StepUntil([&] { return done() || (target = Reachable(finger.app(), root(), name)) != nullptr; }, seconds))
        return false;
    // When done ended the wait, target is still null, so this must come before its use. No frame
    // runs between finding the target and the tap, so the raw pointer is not kept across frames.
    if (done()) return true;
    finger.Tap(*ScreenOf(target));
    return true;
}

bool GamePlayer::StartFromTitle() {
    const Screen now = Current();
    // The title is already behind: its tap is skipped, so a run can also begin in the hub.
    if (now == Screen::Hub || now == Screen::Map || now == Screen::Notice || now == Screen::ReadyMenu) return WaitForHub();
    if (!StepUntil([&] { return CanTap(finger.app(), WelcomeButton()); }, 30))
        return Fail("the title never showed its tap to start");
    finger.Tap(*ScreenOf(WelcomeButton()));
    return WaitForHub();
}

// Asks the scene and the bottom bar directly instead of Current, so a notice over the hub does not
// by itself keep this waiting; ConfirmNotices deals with it afterwards.
bool GamePlayer::WaitForHub() {
    auto inHub = [&] {
        return finger.app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Pass && !finger.app().scenes().HasPendingChange() &&
               Nav() && Nav()->buttonsInOutState == bistro::ButtonsInOutState::In;
    };
    if (!StepUntil(inHub, 30)) return Fail("the hub never showed with its bottom bar in");
    return true;
}

bool GamePlayer::ConfirmNotices() {
    // A notice comes up a moment after the hub shows; once the guide is up, it leads instead.
    StepUntil([] { return NoticeShown() || GuideFollower::OverlayShown(); }, 1.5f);
    // No notice within the 90 frames above is not a failure: the loop is skipped and the answer is
    // true. The guard bounds a list that does not end, and the check after the loop reports it.
    for (int guard = 0; guard < 40 && NoticeShown(); ++guard) {
        bistro::NewFunctionView* notice = Notice();
        // Notice() is asked again at each check, because frames run and the guide may tap in
        // between. A notice gone by then also ends the wait, and nothing is noted for it.
        if (!StepUntil([&] { return !NoticeShown() || (Notice()->isAnimationEnd && Reachable(finger.app(), Notice()->sceneObject(), "ConfirmButton")); }, 10))
            return Fail("the unlock notice " + notice->CurrentId() + " never offered its confirm button");
        if (!NoticeShown()) break;
        notice = Notice();
        // Copied before the tap, because a changed id is one of the two signs that the tap worked,
        // the other being that no notice shows.
        const std::string id = notice->CurrentId();
        engine::SceneObject* tips = notice->sceneObject()->FindDeep("TipsBG");
        // Title and id are pushed together so that the two lists share their indexes; a missing
        // label adds an empty title.
        announced.push_back(TextOf(tips ? tips->FindDeep("Title") : nullptr));
        announcedIds.push_back(id);
        finger.Tap(*ScreenOf(Reachable(finger.app(), notice->sceneObject(), "ConfirmButton")));
        if (!StepUntil([&] { return !NoticeShown() || Notice()->CurrentId() != id; }, 5))
            return Fail("a tap on the notice's confirm button did not take " + id + " away");
        // The next notice of the list pops in, or a new list comes up a moment later.
        if (!NoticeShown()) StepUntil([] { return NoticeShown() || GuideFollower::OverlayShown(); }, 0.5f);
    }
    if (NoticeShown()) return Fail("the unlock notices never ended");
    return true;
}

bool GamePlayer::OpenMap() {
    if (MapOpen()) return true;
    if (!WaitForHub()) return false;
    if (!TapWhenReachable([] { return Nav() ? Nav()->buttons.get() : nullptr; }, bistro::GamePassManager::Button_Start,
                          [] { return MapOpen(); }, 10))
        return Fail("the hub's Play button could not be reached by a tap");
    if (!StepUntil([] { return MapOpen(); }, 5)) return Fail("the Play button did not open the map");
    return true;
}

bool GamePlayer::StartDay(int day) {
    if (!MapOpen() && !StepUntil([] { return MapOpen(); }, 5)) return Fail("the map is not open to start day " + std::to_string(day));
    const std::string cell = std::string(bistro::LevelMenuView::Cell_Prefix) + std::to_string(day);
    if (!TapWhenReachable([] { return MapView() ? MapView()->ShownPage() : nullptr; }, cell, [] { return ReadyOpen(); }, 10))
        return Fail("the map's cell of day " + std::to_string(day) + " could not be reached by a tap");
    if (!StepUntil([] { return ReadyOpen() && !Ready()->IsWindowMoveIng(); }, 5))
        return Fail("the ready menu did not open for day " + std::to_string(day));
    // Tapping the cell is not taken as proof of the day: the ready menu's own data must name it
    // before the start button is tapped.
    const bistro::PassLevelDataPtr shown = Ready()->GetPassLevelData();
    if (!shown || shown->level != day)
        return Fail("the ready menu opened on another day than " + std::to_string(day));
    if (!TapWhenReachable([] { return Ready() ? Ready()->sceneObject() : nullptr; }, "StartButton",
                          [&] { return finger.app().scenes().ActiveSceneIndex() != SceneConstant::Scene_Pass; }, 10))
        return Fail("the ready menu's start button could not be reached by a tap");
    // The start leads through a scene change, so the new index, no pending change and an existing
    // level are awaited together; PlayLevel fails at once without a level.
    if (!StepUntil([&] { return finger.app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation &&
                                !finger.app().scenes().HasPendingChange() && LevelPlayer::Level(); },
                   30))
        return Fail("the start of day " + std::to_string(day) + " did not open the level");
    return true;
}

// A round does one thing and then reads the level's state anew. The order is a ranking: saved
// results end the loop, then come a missing level, the time limit, the guide, the pause and last
// the ordinary play.
bool GamePlayer::PlayLevel(float seconds) {
    if (!LevelPlayer::Level()) return Fail("no level runs to be played");
    // Taken while the level exists, as the messages below also need it once the level has gone.
    const std::string day = PlayedDay();
    const long end = finger.frames() + static_cast<long>(seconds * 60);
    while (!LevelPlayer::LevelSaved()) {
        if (!LevelPlayer::Level()) {
            // A lost challenge started again: its scene comes back through the loading scene.
            if (!LevelPlayer::LevelComingBack(finger.app()))
                return Fail("the level " + day + " went away before its results were saved");
            finger.Step();
            continue;
        }
        if (finger.frames() >= end) return Fail("the level " + day + " did not end within " + std::to_string(static_cast<int>(seconds)) + " s");
        if (guide.Follow()) continue;
        // With pauseHalfWayOnDay at 3 and the first level entry, this waits for NoteScreen to
        // write "1-3@1". pausedOn_ then takes that key, so the pause comes once per entry. While
        // the guide restricts play the pause is put off, not dropped, because the key stays.
        if (pauseHalfWayOnDay > 0 && day == DayName(1, pauseHalfWayOnDay) && halfWayNoted_ == day + "@" + std::to_string(levelEntries_) &&
            pausedOn_ != halfWayNoted_ && !GuideFollower::Restricts()) {
            pausedOn_ = halfWayNoted_;
            if (!OpenPause() || !ContinueFromPause()) return false;
            continue;
        }
        // Under the guide's restriction the ordinary play of level.Act() is held back. If neither
        // acts, a frame is stepped so that the level moves on.
        const bool acted = GuideFollower::Restricts() ? guide.FollowFinger(level) : level.Act();
        if (!acted) finger.Step();
    }
    return true;
}

bool GamePlayer::ActInResults() {
    bistro::GameOverWindow* window = ResultsWindow();
    if (!window) return false;
    engine::Application& app = finger.app();
    const double now = app.clock().unscaledTime;
    // The double-gold offer is declined once it has faded in (a tap before that is not taken).
    bistro::DoubleGoldMenu* offer = window->doubleGoldMenu.get();
    // declinedFor_ remembers the window, so an offer still showing after the tap is not tapped
    // twice.
    if (offer && offer->IsShown() && declinedFor_.get() != window) {
        if (offerFor_.get() != window) {
            offerFor_ = window;
            offerSeenAt_ = now;
        }
        // Measured from the first call that saw the offer: seen at 10.0, it is tapped no earlier
        // than 10.2 plus Fade_Time. False leaves it to the caller to run a frame, and so the fade
        // goes on.
        if (now - offerSeenAt_ < bistro::DoubleGoldMenu::Fade_Time + 0.2) return false;
        engine::SceneObject* close = offer->btn_close.get();
        if (!CanTap(app, close)) return false;
        declinedFor_ = window;
        finger.Tap(*ScreenOf(close));
        return true;
    }
    // A prize's window is tapped away once its presentation has ended.
    return level.TapAwayPrize();
}

bool GamePlayer::LeaveResults() {
    if (!StepUntil([] { return ResultsWindow() && ResultsWindow()->IsOpeningDone(); }, 30))
        return Fail("the results window never opened");
    // Held as a Ref because frames run below: it tests false once the window is gone, which the
    // loop reports, where a raw pointer would dangle.
    engine::Ref<bistro::GameOverWindow> window(ResultsWindow());
    // The draws run by themselves; the offer and the prizes are answered as they come; the
    // window's button comes back once the draws are over.
    auto drawsOver = [&] {
        // A draw that is not running proves little, as that also holds before the first one
        // starts. The started flag, the state and a non-empty openGiftIndex rule that case out.
        return window && window->IsFirstDrawStarted() && window->luckDrawState == bistro::LuckDrawState::NotCan &&
               !window->draw.IsRunning() && !window->draw.openGiftIndex.empty() &&
               Reachable(finger.app(), window->sceneObject(), "OkButton");
    };
    // 7200 frames, two minutes, for the draws, the offer and the prizes together.
    const long end = finger.frames() + 120 * 60;
    while (!drawsOver()) {
        if (!window) return Fail("the results window went away before its back button was tapped");
        if (finger.frames() >= end) return Fail("the results' draws never ended with the back button shown");
        if (!guide.Follow() && !ActInResults()) finger.Step();
    }
    // The button slides in: a moment for it to settle.
    finger.StepSeconds(1.0f);
    if (!TapWhenReachable([&] { return window ? window->sceneObject() : nullptr; }, "OkButton",
                          [&] { return finger.app().scenes().ActiveSceneIndex() != SceneConstant::Scene_Operation; }, 5))
        return Fail("the results' back button could not be reached by a tap");
    return WaitForHub();
}

// The way leads back through the hub and the map, where the same day is picked again. Its number
// is read first, because LeaveResults ends the level it comes from.
bool GamePlayer::ReplayFromResults() {
    const std::shared_ptr<const bistro::PassLevelData> played = bistro::EventCenter::PlayedLevel();
    if (!played) return Fail("no level's results to replay from");
    const int day = played->level;
    return LeaveResults() && ConfirmNotices() && OpenMap() && StartDay(day);
}

bool GamePlayer::OpenPause() {
    if (!LevelPlayer::Level()) return Fail("no level runs to be paused");
    bistro::EventCenter* hub = LevelPlayer::Level();
    if (!TapWhenReachable([hub] { return hub->canvasTransform.get(); }, "PauseButton",
                          [] { return Pause() && Pause()->isShown; }, 10))
        return Fail("the top bar's pause button could not be reached by a tap");
    // The tap's wait ends once isShown holds, with the window perhaps still sliding. The methods
    // that follow tap its buttons without a wait of their own, so the slide must be over here.
    if (!StepUntil([] { return Pause() && Pause()->isShown && !Pause()->isMoving; }, 5))
        return Fail("the pause button did not open the pause window");
    return true;
}

bool GamePlayer::ContinueFromPause() {
    bistro::PauseWindow* pause = Pause();
    engine::SceneObject* button = pause ? pause->sceneObject()->Find("Continue/ContinueButton") : nullptr;
    if (!CanTap(finger.app(), button)) return Fail("the pause window's continue button cannot be reached by a tap");
    finger.Tap(*ScreenOf(button));
    // Both flags are awaited, so the window has finished moving when play goes on.
    if (!StepUntil([] { return Pause() && !Pause()->isShown && !Pause()->isMoving; }, 5))
        return Fail("the pause window's continue button did not close it");
    return true;
}

bool GamePlayer::LeaveThroughPause() {
    if (!OpenPause()) return false;
    engine::SceneObject* back = Pause()->backObj.get();
    engine::SceneObject* button = back ? back->Find("Button") : nullptr;
    if (!CanTap(finger.app(), button)) return Fail("the pause window's back button cannot be reached by a tap");
    finger.Tap(*ScreenOf(button));
    return WaitForHub();
}

bool GamePlayer::ReplayThroughPause() {
    if (!OpenPause()) return false;
    engine::SceneObject* again = Pause()->againObj.get();
    engine::SceneObject* button = again ? again->Find("Button") : nullptr;
    if (!CanTap(finger.app(), button)) return Fail("the pause window's again button cannot be reached by a tap");
    // Shows when the old level has ended, as it then tests false. Without it the old level could
    // satisfy the wait right after the tap, and the restart would be taken as done.
    engine::Ref<bistro::EventCenter> before(LevelPlayer::Level());
    finger.Tap(*ScreenOf(button));
    if (!StepUntil([&] { return !before && LevelPlayer::Level() && !finger.app().scenes().HasPendingChange(); }, 30))
        return Fail("the pause window's again button did not start the level anew");
    return true;
}

// The title is handled just when it is up, so this works as the first call and between days. The
// chain stops at the first failed step, which has already reported itself.
bool GamePlayer::PlayDay(int day) {
    if (Current() == Screen::Title && !StartFromTitle()) return false;
    if (!ConfirmNotices() || !OpenMap() || !StartDay(day) || !PlayLevel() || !LeaveResults()) return false;
    return ConfirmNotices();
}

// PlayDays(2, 4) plays 2, 3 and 4 and stops at the first failure; with first above last it answers
// true once the hub shows.
bool GamePlayer::PlayDays(int first, int last) {
    if (!StartFromTitle()) return false;
    for (int day = first; day <= last; ++day)
        if (!PlayDay(day)) return false;
    return true;
}

}  // namespace bistro_player
