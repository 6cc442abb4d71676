// A small level hub for the aims: the hub, the dining flow's lists, the night effect, the count
// box with its two labels and trigger animator, the aim counters and the level's aim table.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "content/content.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "level/night/night_effect.h"
#include "level/pause/game_time_manager.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "engine/resources/resources.h"
#include "framework/utils/json.h"
#include "shell/config/aim_tip_data.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/config/table_loader.h"
#include "support/headless_fixture.h"

namespace aims_test {

// The fixture builds the hub and its managers by hand and links them through the hub's fields, so
// aim tests run without loading the level scene. A test hands over an aim table with Table, may
// make it the played level with PlayLevel, and then drives customers with Enter and Leave. The
// counters and the played level can share one table. Language texts are registered only on request
// and taken out again in TearDown.
class AimsFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        // The objects are created and linked inside one build block, and the first Step comes only
        // after it closes, so the managers meet their first frame with the hub's fields already
        // filled.
        app().BeginBuild();
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        root->AddComponent<bistro::GameTimeManager>();
        flow = Make("GameDiningFlowManager")->AddComponent<bistro::GameDiningFlowManager>();
        night = Make("NightEffect")->AddComponent<bistro::NightEffect>();
        aims = Make("GameAimManager")->AddComponent<bistro::GameAimManager>();
        tips = Make("GameAimTipManager")->AddComponent<bistro::GameAimTipManager>();
        tutorial = Make("GameTutorialManager")->AddComponent<bistro::GameTutorialManager>();
        over = Make("GameOverManager")->AddComponent<bistro::GameOverManager>();
        // Nothing looks these managers up by name; a manager that is not assigned here stays unset
        // in the hub.
        hub->gameDiningFlowManager = flow;
        hub->nightEffect = night;
        hub->gameAimManager = aims;
        hub->gameAimTipManager = tips;
        hub->gameTutorialManager = tutorial;
        hub->gameOverManager = over;
        box = Make("AimBox");
        current = Make("CurrentCount", box)->AddComponent<engine::Text>();
        total = Make("TotalCount", box)->AddComponent<engine::Text>();
        animator = box->AddComponent<engine::Animator>();
        // The controller declares both collect triggers but has Idle as its only state, so firing
        // a trigger leaves the animator in Idle.
        animator->SetController(engine::AnimatorControllerBuilder("AimBox")
                                    .Trigger(bistro::AimConstant::Animation_CollectStar)
                                    .Trigger(bistro::AimConstant::Animation_CollectStar_Last)
                                    .State("Idle", {"Idle", 1.0f, true})
                                    .Build());
        // The box is handed over only once its two labels and its animator are in place, because
        // it is the only thing SetupBox receives.
        aims->SetupBox(box);
        app().EndBuild();
        Step();
    }

    void TearDown() override {
        // The data manager is a singleton and outlives the test. An empty map replaces the
        // language table so that its texts do not leak into the next test, and only when this test
        // registered one.
        if (languageUsed_) bistro::GameDataManager::GetInstance().RegisterLoader(bistro::LoaderMap{});
        HeadlessFixture::TearDown();
    }

    // The game's own language table, so labels show their English texts.
    void UseShippedLanguage() {
        const std::string text = engine::Resources::Current().LoadText("json/common/language");
        auto loader = std::make_shared<bistro::LanguageLoader>();
        // The rows sit under the file's "data" member, so only that part goes to the loader.
        loader->ChangeGameRecordData(bistro::Json::parse(text)["data"]);
        bistro::LoaderMap map;
        bistro::TableLoader::fillLoaderDict(map, loader);
        bistro::GameDataManager::GetInstance().RegisterLoader(std::move(map));
        // Without this flag TearDown would leave the language table registered.
        languageUsed_ = true;
    }

    // The level being played, as the hub and the save read it (its wave generator stays idle).
    std::shared_ptr<bistro::PassLevelData> PlayLevel(int month, int day, std::shared_ptr<bistro::AimTipData> table) {
        auto level = std::make_shared<bistro::PassLevelData>();
        // Month 1 and day 9 give "pass_1_9"; the day is stored in the field called level.
        level->refId = fmt::format("pass_{}_{}", month, day);
        level->levelType = 10000;
        level->month = month;
        level->level = day;
        level->aimTipData = std::move(table);
        app().BeginBuild();
        waves = Make("GenerateEventManager")->AddComponent<bistro::GenerateEventManager>();
        // The generator is switched off inside the build block, before it can run a frame, so no
        // waves start by themselves and customers come only from Enter.
        waves->SetEnabled(false);
        app().EndBuild();
        waves->passLevelData = level;
        hub->generateEventManager = waves;
        return level;
    }

    // An aim table of the given rows, handed to the counters.
    template <class... Rows>
    std::shared_ptr<bistro::AimTipData> Table(Rows... rows) {
        // Each row is filed under its own aimType, so callers don't pass keys. With no rows the
        // fold adds nothing and the counters receive an empty table.
        auto table = std::make_shared<bistro::AimTipData>();
        (table->allAimDataDict.Add(rows->aimType, rows), ...);
        // The returned pointer is the same table the counters now hold; passing it on to PlayLevel
        // makes the level share it.
        tips->SetAimTipData(table);
        return table;
    }

    static std::shared_ptr<bistro::StartAimData> Start(uint8_t type, int number) {
        auto row = std::make_shared<bistro::StartAimData>();
        row->aimType = type;
        row->number = number;
        return row;
    }
    // Row appears only in the return type and cannot be deduced, so the caller names it; any row
    // type with an aimType and a number fits.
    template <class Row>
    static std::shared_ptr<Row> Customer(uint8_t type, int number) {
        auto row = std::make_shared<Row>();
        row->aimType = type;
        row->number = number;
        return row;
    }
    // An end aim has no number to reach, so only its type is set.
    static std::shared_ptr<bistro::EndAimData> End(uint8_t type) {
        auto row = std::make_shared<bistro::EndAimData>();
        row->aimType = type;
        return row;
    }

    // A customer enters (the dining flow's part) and later leaves (released).
    void Enter(const std::string& id) {
        // The customer is in the dining list before the entry is counted, so the list is up to
        // date when the aims hear of it.
        flow->customerInDiningList.push_back(id);
        aims->AddEntrySceneCount();
    }
    void Leave(const std::string& id) {
        auto& list = flow->customerInDiningList;
        // The customer is taken out before the check, which would otherwise still find the last
        // guest dining. With a total of 1, one Enter and one Leave make the level ready to end. An
        // id that is not in the list changes nothing there, but the check still runs.
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
        aims->CheckGameOver();
    }

    // The scene objects own these components; the fixture only points at them.
    bistro::GameOtherObjectManager* pool = nullptr;
    bistro::EventCenter* hub = nullptr;
    bistro::GameDiningFlowManager* flow = nullptr;
    bistro::NightEffect* night = nullptr;
    bistro::GameAimManager* aims = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    bistro::GameTutorialManager* tutorial = nullptr;
    bistro::GameOverManager* over = nullptr;
    // Stays null until PlayLevel creates the generator.
    bistro::GenerateEventManager* waves = nullptr;
    engine::SceneObject* box = nullptr;
    engine::Text* current = nullptr;
    engine::Text* total = nullptr;
    engine::Animator* animator = nullptr;

private:
    bool languageUsed_ = false;
};

}  // namespace aims_test
