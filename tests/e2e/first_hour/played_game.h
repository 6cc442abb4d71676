// A whole game played by the scripted player from the bistro program's first scene, for the
// end-to-end tests of a player's first hour: the launch (and a second launch on the same data
// folder), what the save holds as the next launch reads it, and what the screens show (the results
// window's gold and lit aims, the hub's gold, the map's open days and stars, the level's top bar),
// noted from the frames the player runs. Every problem the player meets fails the test.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "level/night/night_effect.h"
#include "level/topbar/topbar_controller.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/item/get_item_view.h"
#include "levelplay/results/aim_effect.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "player/game_player.h"
#include "player/hub_screens.h"
#include "player/screen.h"
#include "shell/config/scene_constant.h"
#include "shell/energy_bar/common_energy_bar.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_tutorial_data.h"
#include "support/headless_fixture.h"

namespace first_hour {

// The player's progress as the next launch reads it from the store.
struct Saved {
    int gold = 0;
    std::vector<std::string> openLevels;              // in opening order
    std::map<std::string, std::set<int>> finishedAims;  // the stars: each level's finished aim types
    std::map<std::string, int> plays;
    int tutorialProgress = 0;

    bool IsOpen(const std::string& level) const {
        for (const std::string& open : openLevels)
            if (open == level) return true;
        return false;
    }
    int Stars(const std::string& level) const {
        auto it = finishedAims.find(level);
        return it == finishedAims.end() ? 0 : static_cast<int>(it->second.size());
    }
    int Plays(const std::string& level) const {
        auto it = plays.find(level);
        return it == plays.end() ? 0 : it->second;
    }
};

// What the results window shows once its aims have had their flourishes.
struct ResultsShown {
    bool open = false;
    int gold = -1;           // the digits under its gold coin, without the "+"
    int aimLines = 0;        // aim lines with a text
    std::set<int> litAims;   // aim types whose line has its lit backdrop
};

// What a level shows at its start: everything that a fresh day must show afresh.
struct LevelShows {
    std::string gold;          // the top bar's gold
    std::string served;        // the aims box: customers served so far
    std::string total;         // and the day's customers
    float clock = 0;           // where the wave bar's cursor stands
    int feverLetters = 0;      // letters of the fever word lit
    bool fever = false;        // the fever stage runs
    bool night = false;        // the closing has begun
    int customers = 0;         // customers in the restaurant
    int dishes = 0;            // dishes cooking or waiting at the pass
    int aimsDone = 0;          // aims already finished
    bool resultsOpen = false;
    bool operator==(const LevelShows&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const LevelShows& s) {
    return os << "{gold " << s.gold << ", served " << s.served << "/" << s.total << ", clock " << s.clock
              << ", fever letters " << s.feverLetters << (s.fever ? ", fever" : "") << (s.night ? ", night" : "")
              << ", customers " << s.customers << ", dishes " << s.dishes << ", aims done " << s.aimsDone << (s.resultsOpen ? ", results open" : "")
              << "}";
}

// One row of the store: its kind and its value as text.
using StoreRows = std::map<std::string, std::string>;

class PlayedGame : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Launch();
    }
    void TearDown() override {
        player_.reset();
        HeadlessFixture::TearDown();
    }

    // The bistro program's start: the content, the first scene, the player at the input layer.
    void Launch() {
        RegisterContent();
        app().scenes().LoadScene(0);
        player_ = std::make_unique<bistro_player::GamePlayer>(app());
        player_->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << "the player: " << what; };
        player_->finger.Watch([this] { Observe(); });
        seen_ = {};
    }
    // A second launch on the same data folder: the first engine quits (committing the store).
    void SecondLaunch() {
        player_.reset();
        Relaunch();
        Launch();
    }

    // After a second launch: from the title into the hub, its notices confirmed (none may be new),
    // the map opened and looked at, as a returning player does.
    void ReturnToTheMap() {
        bistro_player::GamePlayer& player = Player();
        ASSERT_TRUE(player.StartFromTitle());
        player.StepUntil([] { return false; }, 3);
        ASSERT_TRUE(player.ConfirmNotices());
        EXPECT_TRUE(player.announcedIds.empty()) << "nothing is announced twice";
        ASSERT_TRUE(player.OpenMap());
        player.StepUntil([] { return false; }, 1);
        LookAtMap();
    }

    bistro_player::GamePlayer& Player() { return *player_; }
    bistro::GameManager& Core() { return *bistro::GameManager::instance; }

    static std::string LevelId(int day) { return "pass_1_" + std::to_string(day); }
    static std::string Said(const std::string& textId) {
        return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(textId));
    }

    // ---- The save ----

    // The progress as the next launch reads it (every write so far, committed or not).
    Saved ReadSaved() {
        Saved s;
        bistro::PlayerMoneyData money;
        money.ToRead();
        s.gold = money.GetGoldCount();
        bistro::PlayerPassData pass;
        pass.ToRead();
        for (const auto& [id, info] : pass.openPassLevelDict) {
            s.openLevels.push_back(id);
            if (!info) continue;
            s.finishedAims[id] = std::set<int>(info->finishAimTypeList.begin(), info->finishAimTypeList.end());
            s.plays[id] = info->times;
        }
        bistro::PlayerTutorialData tutorial;
        tutorial.ToRead();
        s.tutorialProgress = tutorial.tutorialProgress;
        return s;
    }

    // Every row of the store file, committed first, read by a connection of its own.
    StoreRows ReadStoreFile(bool flushFirst = true) {
        if (flushFirst && app_) {
            EXPECT_TRUE(app().prefs().Flush()) << "the store could not commit";
        }
        return ReadStoreFileAt(data_->File("prefs.sqlite"));
    }
    static StoreRows ReadStoreFileAt(const std::string& file) {
        StoreRows rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open the store " << file << ": " << (db ? sqlite3_errmsg(db) : "no memory");
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot read the store's table: " << sqlite3_errmsg(db);
        } else {
            while (sqlite3_step(select) == SQLITE_ROW) {
                auto text = [select](int column) {
                    const unsigned char* t = sqlite3_column_text(select, column);
                    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("<null>");
                };
                rows[text(0)] = text(1) + ":" + text(2);
            }
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return rows;
    }
    // The rows that differ, one line each, for failure messages and exact comparisons.
    static std::vector<std::string> Differences(const StoreRows& before, const StoreRows& after) {
        std::vector<std::string> out;
        for (const auto& [key, value] : before) {
            auto it = after.find(key);
            if (it == after.end()) out.push_back(key + " removed (was " + value + ")");
            else if (it->second != value) out.push_back(key + ": " + value + " -> " + it->second);
        }
        for (const auto& [key, value] : after)
            if (!before.count(key)) out.push_back(key + " added: " + value);
        return out;
    }

    // ---- The screens ----

    static bistro::PassCenter* Hub() { return bistro_player::hub::Root(); }
    static bistro::LevelMenuView* MapView() { return bistro_player::hub::MapView(); }
    static bool MapOpen() { return bistro_player::hub::MapOpen(); }
    static bistro::NewFunctionView* Notice() { return bistro_player::hub::Notice(); }
    static bool ReadyOpen() { return bistro_player::hub::ReadyOpen(); }
    static bistro::EventCenter* Level() { return bistro::EventCenter::instance.get(); }
    static bistro::GameOverWindow* Results() {
        bistro::GameOverManager* over = Level() ? Level()->gameOverManager.get() : nullptr;
        return over ? over->GetGameOverWindow() : nullptr;
    }

    // The hub's gold label, as a number (-1 when the hub does not show it).
    static int HubGold() {
        bistro::GamePassManager* nav = Hub() ? Hub()->gamePassManager.get() : nullptr;
        engine::Text* label = nav ? nav->goldCountLable.get() : nullptr;
        return label ? Number(label->text) : -1;
    }

    // The hearts the energy bar shows ("∞" while energy is unlimited); empty without a bar.
    static std::string EnergyShown() {
        bistro::CommonEnergyBar* bar = engine::FindFirst<bistro::CommonEnergyBar>();
        return bar && bar->nowNumText ? bar->nowNumText->text : std::string();
    }

    static int Number(const std::string& text) {
        int value = -1;
        const char* begin = text.data();
        if (!text.empty() && text[0] == '+') ++begin;
        auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size() ? value : -1;
    }

    // What the results window shows, once its opening is done and its finished aims have lit (at
    // most a few seconds; the guide is followed meanwhile).
    ResultsShown ReadResults() {
        ResultsShown shown;
        auto lit = [](bistro::AimEffect* line) { return line->BGImage && line->BGImage->enabled(); };
        auto settled = [&] {
            bistro::GameOverWindow* w = Results();
            if (!w || !w->IsOpeningDone()) return false;
            for (const auto& [k, line] : w->allAimEffectDict)
                if (line && line->aimData && line->isFinish && !lit(line.get())) return false;
            return true;
        };
        EXPECT_TRUE(Player().StepUntil(settled, 10)) << "the results window never settled; " << Player().Describe();
        bistro::GameOverWindow* w = Results();
        if (!w) return shown;
        shown.open = true;
        shown.gold = Number(w->GoldDigits());
        for (const auto& [k, line] : w->allAimEffectDict) {
            if (!line || !line->aimData || !line->sceneObject()->activeInHierarchy()) continue;
            ++shown.aimLines;
            if (lit(line.get())) shown.litAims.insert(line->aimData->aimType);
        }
        return shown;
    }

    // What the running level shows now.
    static LevelShows ReadLevel() {
        LevelShows s;
        bistro::EventCenter* level = Level();
        if (!level) return s;
        engine::SceneObject* bar = level->canvasTransform ? level->canvasTransform->Find("Topbar") : nullptr;
        auto text = [](engine::SceneObject* obj) {
            auto* t = obj ? obj->GetComponent<engine::Text>() : nullptr;
            return t ? t->text : std::string("<none>");
        };
        s.gold = text(bar ? bar->Find("GoldBar/Text") : nullptr);
        if (bistro::GameAimManager* aims = level->gameAimManager.get()) {
            s.served = aims->currentCountText ? aims->currentCountText->text : "<none>";
            s.total = aims->totalCountText ? aims->totalCountText->text : "<none>";
        }
        if (engine::SceneObject* cursor = bar ? bar->Find("WaveBar/Cursor") : nullptr)
            s.clock = cursor->transform().localPosition().x;
        if (engine::SceneObject* words = bar ? bar->Find("FeverBar/WordBg/Words") : nullptr)
            for (int i = 0; i < words->childCount(); ++i) {
                engine::SceneObject* letter = words->GetChild(i);
                if (letter->name().rfind("Word_", 0) == 0 && letter->activeSelf()) ++s.feverLetters;
            }
        s.fever = level->topbarController && level->topbarController->IsInFever();
        s.night = level->nightEffect && level->nightEffect->IsClosing();
        if (bistro::GameDiningFlowManager* flow = level->gameDiningFlowManager.get())
            for (const auto& c : flow->customerInSceneList) s.customers += c ? 1 : 0;
        if (bistro::GameAimTipManager* tips = level->gameAimTipManager.get()) s.aimsDone = tips->GetAllFinishCount();
        s.resultsOpen = Results() != nullptr;
        return s;
    }
    LevelShows ReadLevelWithDishes() {
        LevelShows s = ReadLevel();
        for (const auto& [position, count] : Player().level.DishesInHand()) s.dishes += count;
        return s;
    }

    // ---- Noted from the frames the player runs ----

    struct Seen {
        int prizeGold = 0;                      // gold the results' prize windows showed won
        std::vector<std::string> prizes;        // "item x count" for every prize shown
        std::set<int> openDays;                 // map cells a tap reached (or the guide's spotlight lay on)
        std::map<int, int> litStars;            // stars the map showed lit, by day (the latest look)
        std::vector<std::pair<int, int>> guide;  // tutorial (type, step) shown, without repeats
    };
    Seen& seen() { return seen_; }
    void ForgetSeen() { seen_ = {}; }

    // Looks at the map now (when it is open, nothing in front of it) for the days 1 to lastDay.
    void LookAtMap(int lastDay = 8) {
        bistro::LevelMenuView* view = MapView();
        if (!MapOpen() || ReadyOpen() || (Notice() && Notice()->IsShown())) return;
        engine::SceneObject* page = view->ShownPage();
        if (!page) return;
        engine::SceneObject* spotlight = nullptr;
        if (bistro::TutorialWindow* overlay = bistro_player::GuideFollower::Overlay())
            if (bistro_player::GuideFollower::SpotlightButtonShown()) spotlight = overlay->maskBtnNative.get();
        for (int day = 1; day <= lastDay; ++day) {
            const std::string name = std::string(bistro::LevelMenuView::Cell_Prefix) + std::to_string(day);
            engine::SceneObject* cell = page->Find("LevelList/" + name);
            if (!cell) continue;
            // A locked day takes taps too (to say it is locked): its padlock tells it apart.
            engine::SceneObject* padlock = cell->Find(bistro::LevelMenuView::Cell_Lock_Name);
            const bool locked = padlock && padlock->activeInHierarchy();
            bool open = !locked && bistro_player::Reachable(app(), page, name) != nullptr;
            if (!open && !locked && spotlight && cell->Find("Button") && cell->Find("Button")->activeInHierarchy()) {
                // The guide holds every other tap: a cell is open to the finger under its spotlight.
                const auto at = engine::ui::ScreenPositionOf(cell);
                const auto spot = engine::ui::ScreenPositionOf(spotlight);
                open = at && spot && std::abs(at->x - spot->x) + std::abs(at->y - spot->y) < 80;
            }
            if (open) seen_.openDays.insert(day);
            int lit = 0;
            for (int n = 1; n <= 3; ++n)
                if (engine::SceneObject* star = cell->Find("Stars/StarBg_" + std::to_string(n) + "/Star"))
                    lit += star->activeInHierarchy() ? 1 : 0;
            seen_.litStars[day] = lit;
        }
    }

private:
    void Observe() {
        bistro::GetItemView* prize = engine::FindFirst<bistro::GetItemView>();
        const bool shown = prize && prize->IsShown() && prize->outputData.type == bistro::GetItemType::TYPE_ITEM;
        if (shown && !prizeShown_) {
            const bistro::ItemDataPtr& item = prize->outputData.itemData;
            const std::string id = item ? item->refId : std::string("<none>");
            seen_.prizes.push_back(id + " x " + std::to_string(prize->outputData.num));
            if (id == bistro::GameOverWindow::Gold_Item_Id) seen_.prizeGold += prize->outputData.num;
        }
        prizeShown_ = shown;
        if (bistro_player::GuideFollower::OverlayShown())
            if (bistro::GameTutorialManager* engine = bistro_player::GuideFollower::Engine()) {
                const std::pair<int, int> step{engine->tutorialType, engine->tutorialID};
                if (seen_.guide.empty() || seen_.guide.back() != step) seen_.guide.push_back(step);
            }
        if (++frame_ % 10 == 0) LookAtMap();
    }

    std::unique_ptr<bistro_player::GamePlayer> player_;
    Seen seen_;
    bool prizeShown_ = false;
    long frame_ = 0;
};

}  // namespace first_hour
