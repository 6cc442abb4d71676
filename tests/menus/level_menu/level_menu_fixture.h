// The game on the headless engine taken to the hub, with the player's level progress set up before
// the hub is entered, and helpers that reach the level menu's pages and cells and tap them where
// they show, through the input layer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/level_menu_model.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"
#include "support/started_game_fixture.h"

namespace level_menu_test {

using bistro::LevelMenuOutputData;
using bistro::LevelType;

// Step scripts a test hangs on the hub's tutorial engine: each condition only records its call.
class StepLog : public engine::Component {
public:
    std::vector<std::string> calls;
    void Listen(const std::string& method) {
        Publish(method, std::function<void(int)>([this, method](int) { calls.push_back(method); }));
    }
};

// A top-bar screen standing in for the gold shop: opens when the navigation asks.
struct FakeShop {
    int shows = 0;
    bistro::HubScreenSlot Slot() {
        bistro::HubScreenSlot slot;
        slot.show = [this] { ++shows; };
        slot.hide = [] {};
        return slot;
    }
};

class LevelMenuFixture : public bistro_test::StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(bistro::GenerationDataManager::GetPassMaxMonth(10000), 4) << "the tests read the game's level tables";
        ASSERT_EQ(bistro::GenerationDataManager::GetPassMaxMonth(20000), 2);
    }

    // Loads the hub; prepare runs once it is built, before its first frame. Then waits until both
    // bars are in (and, when the hub reopens the menu by itself, until the menu is in).
    void EnterHub(std::function<void(bistro::PassCenter&)> prepare = {}) {
        OnSceneBuilt(bistro::SceneConstant::Scene_Pass, [this, prepare] {
            bistro::PassCenter* center = bistro::PassCenter::Live();
            if (!center) return;
            if (center->gamePassManager) center->gamePassManager->menuScreens[bistro::GamePassManager::Gold] = shop.Slot();
            if (center->gameTutorialManager) steps = center->gameTutorialManager->sceneObject()->AddComponent<StepLog>();
            if (prepare) prepare(*center);
        });
        Core().LoadScene(bistro::SceneConstant::Scene_Pass);
        for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
        ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
        ASSERT_NE(Center(), nullptr);
        ASSERT_NE(Menu(), nullptr) << "the hub has no level menu";
        StepSeconds(0.8f);
    }

    // The hub's start button, tapped; then the menu's slide.
    void TapStart() {
        TapHit(Nav()->BottomButton(bistro::GamePassManager::Button_Start));
        StepSeconds(0.5f);
    }
    void OpenMenu() {
        TapStart();
        ASSERT_TRUE(Menu()->IsShown());
        ASSERT_FALSE(View()->isViewMoving);
    }

    // ---- Player progress ----

    static std::string Id(LevelType type, int month, int day) {
        return bistro::GenerationDataManager::GetLevelRefld(static_cast<int>(type), month, day);
    }
    // Opens the level with that many stars (its own aim types, finished).
    void OpenLevel(LevelType type, int month, int day, int stars = 0) {
        const std::string id = Id(type, month, day);
        if (!Pass().IsOpenPassLevel(id)) Pass().AddPassLevelRefId(id);
        bistro::PlayerPassInfoPtr info = Pass().GetPlayerPassInfo(id);
        ASSERT_NE(info, nullptr) << id;
        bistro::PassLevelDataPtr level = bistro::GenerationDataManager::GetAllPassLevelData(id);
        ASSERT_NE(level, nullptr) << id;
        int given = 0;
        for (const auto& aim : level->aimTipData->GetAllAimDataList()) {
            if (given == stars) break;
            info->AddFinishAimType(aim->aimType);
            ++given;
        }
    }
    // Opens every level of the type from month 1 day 1 up to (month, day), each with `stars`.
    void OpenRun(LevelType type, int month, int day, int stars = 1) {
        for (int m = 1; m <= month; ++m)
            for (int d = 1; d <= (m == month ? day : LevelMenuOutputData::maxLevel); ++d) OpenLevel(type, m, d, stars);
    }

    // ---- The hub and the menu ----

    bistro::PassCenter* Center() { return bistro::PassCenter::Live(); }
    bistro::GamePassManager* Nav() { return Center() ? Center()->gamePassManager.get() : nullptr; }
    bistro::LevelMenuController* Menu() { return Center() ? Center()->levelMenuController.get() : nullptr; }
    bistro::LevelMenuView* View() { return Menu() ? Menu()->GetView() : nullptr; }
    LevelMenuOutputData* Output() { return Menu() ? Menu()->Output() : nullptr; }
    bistro::GameReadyMenuManager* Ready() { return Center() ? Center()->gameReadyMenuManager.get() : nullptr; }
    engine::SceneObject* Part(const std::string& name) { return View()->FindChildInDict(name); }
    engine::SceneObject* Page() { return View()->ShownPage(); }
    engine::SceneObject* Cell(int day) { return bistro::LevelMenuView::GetCell(Page(), day); }

    // A tap through the input layer where the object shows.
    void TapAt(const engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj);
        ASSERT_TRUE(at.has_value()) << obj->name() << " is not on the screen";
        Tap(*at);
    }
    void TapHit(const engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        TapAt(obj->Find("Button"));
    }
    void TapCell(int day) { TapHit(Cell(day)); }
    void TapArrow(const char* name) {
        TapAt(Part(name));
        StepSeconds(0.4f);
    }
    void TapTab(const char* name) {
        TapHit(Part(name));
        Step(2);
    }

    // ---- What a cell shows ----

    static bool Active(const engine::SceneObject* obj) { return obj && obj->activeSelf(); }
    // Open: no padlock, its number shown; a locked day shows the padlock instead.
    static bool Open(engine::SceneObject* cell) {
        return !Active(cell->Find(bistro::LevelMenuView::Cell_Lock_Name)) && Active(cell->Find("Background/Number"));
    }
    // How light the cell's picture is drawn: 1 for an open day, the locked grey otherwise.
    static float Shade(engine::SceneObject* cell) {
        auto* image = cell->Find("Background")->GetComponent<engine::Image>();
        return image->color.r * image->color.a;
    }
    // Lit stars, and the star slots shown.
    static int LitStars(engine::SceneObject* cell) {
        int lit = 0;
        for (int n = 1; n <= 3; ++n) {
            engine::SceneObject* slot = cell->Find("Stars/StarBg_" + std::to_string(n));
            if (Active(slot) && Active(slot->Find("Star"))) ++lit;
        }
        return lit;
    }
    static std::vector<int> ShownSlots(engine::SceneObject* cell) {
        std::vector<int> slots;
        for (int n = 1; n <= 3; ++n)
            if (Active(cell->Find("Stars/StarBg_" + std::to_string(n)))) slots.push_back(n);
        return slots;
    }
    static engine::SpritePtr NumberSprite(engine::SceneObject* cell) {
        return cell->Find("Background/Number")->GetComponent<engine::Image>()->sprite;
    }
    static std::string TextOf(engine::SceneObject* obj) {
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<no label>");
    }
    static std::string Animation(engine::SceneObject* obj) {
        auto* skeleton = obj ? obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
        return skeleton ? skeleton->CurrentAnimationName(0) : std::string("<no skeleton>");
    }
    std::string ReadyLevel() {
        bistro::PassLevelDataPtr level = Ready() ? Ready()->GetPassLevelData() : nullptr;
        return level ? level->refId : std::string();
    }

    FakeShop shop;
    StepLog* steps = nullptr;
};

}  // namespace level_menu_test
