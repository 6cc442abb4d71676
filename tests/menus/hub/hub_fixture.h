// The whole game on the headless engine, taken to the hub: the title scene loads the tables and the
// player data, then the hub scene is loaded as the welcome button loads it. Screens that later
// parts of the game bring are stood in for by fake screens that open and close over a few frames
// and report back to the navigation as real screens do.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/hub/pass_center.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"
#include "support/started_game_fixture.h"

namespace hub_test {

using bistro::GamePassManager;

// A top-bar screen (or the upgrade window, or the furniture editor) that takes Anim_Time to open
// and to close, reporting to the navigation as the real screens do.
class FakeScreen {
public:
    static constexpr float Anim_Time = 0.25f;

    // menu: the top-bar menu it stands for; nullopt for a preview (reports HideWindowDone).
    explicit FakeScreen(std::optional<GamePassManager::TopMenu> menu = std::nullopt) : menu_(menu) {}

    bistro::HubScreenSlot Slot() {
        bistro::HubScreenSlot slot;
        slot.show = [this] {
            ++shows;
            visible = true;
            After([] {
                if (GamePassManager* nav = Nav()) nav->ShowWindowDone();
            });
        };
        slot.hide = [this] {
            ++hides;
            After([this] {
                visible = false;
                if (GamePassManager* nav = Nav()) Report(*nav);
            });
        };
        slot.message = [this](const std::string& message, const std::string&) { lastMessage = message; };
        return slot;
    }

    int shows = 0;
    int hides = 0;
    bool visible = false;
    std::string lastMessage;

private:
    static GamePassManager* Nav() {
        bistro::PassCenter* center = bistro::PassCenter::Live();
        return center ? center->gamePassManager.get() : nullptr;
    }
    static void After(std::function<void()> fn) {
        engine::Sequence::Create().AppendInterval(Anim_Time).AppendCallback(std::move(fn));
    }
    void Report(GamePassManager& nav) const {
        if (!menu_) {
            nav.HideWindowDone();
            return;
        }
        switch (*menu_) {
            case GamePassManager::Setting: nav.ShowViewAfterSettingMenu(); break;
            case GamePassManager::Gift: nav.ShowViewAfterGiftMenu(); break;
            case GamePassManager::Suite: nav.ShowViewAfterSuiteMenu(); break;
            case GamePassManager::Collection: nav.ShowViewAfterCollectionMenu(); break;
            case GamePassManager::Gold: nav.ShowViewAfterGoldMenu(); break;
            default: nav.ShowViewAfterSignMenu(); break;
        }
    }
    std::optional<GamePassManager::TopMenu> menu_;
};

// The level menu as the navigation sees it: opens and closes over FakeScreen::Anim_Time and then
// runs the real controller's shown and hidden reports.
class FakeLevelMenu : public bistro::LevelMenuController {
public:
    void ShowView(const bistro::MVCInputData* input) override {
        auto* data = dynamic_cast<const bistro::LevelMenuInputData*>(input);
        months.push_back(data ? data->curMonth : -1);
        visible = true;
        engine::Ref<FakeLevelMenu> self(this);
        engine::Sequence::Create().AppendInterval(FakeScreen::Anim_Time).AppendCallback([self] {
            if (FakeLevelMenu* menu = self.get()) menu->OnShowedView();
        });
    }
    void HideView() override {
        ++hides;
        engine::Ref<FakeLevelMenu> self(this);
        engine::Sequence::Create().AppendInterval(FakeScreen::Anim_Time).AppendCallback([self] {
            if (FakeLevelMenu* menu = self.get()) {
                menu->visible = false;
                menu->OnHiddenView();
            }
        });
    }
    std::vector<int> months;  // the month of each opening
    int hides = 0;
    bool visible = false;
};

// The notice, recording the ids of each showing.
class FakeNotice : public bistro::NewFunctionController {
public:
    void ShowView(const bistro::MVCInputData* input) override {
        auto* data = dynamic_cast<const bistro::NewFunctionInputData*>(input);
        shown.push_back(data ? data->functionRefId : std::vector<std::string>{});
    }
    std::vector<std::vector<std::string>> shown;
};

class HubFixture : public bistro_test::StartedGameFixture {
protected:
    // Loads the hub; prepare runs once it is built, before its first frame (fakes go in there).
    // Then runs until both bars have slid in.
    void EnterHub(std::function<void(bistro::PassCenter&)> prepare = {}) {
        OnSceneBuilt(bistro::SceneConstant::Scene_Pass, [this, prepare] {
            bistro::PassCenter* center = bistro::PassCenter::Live();
            if (!center) return;
            if (installFakes && center->gamePassManager) InstallFakes(*center->gamePassManager);
            if (prepare) prepare(*center);
        });
        Core().LoadScene(bistro::SceneConstant::Scene_Pass);
        for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i)
            Step();
        ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
        ASSERT_NE(Center(), nullptr);
        ASSERT_NE(Nav(), nullptr);
        StepSeconds(0.5f);
    }

    // Call from prepare: the hub's level menu and notice become fakes.
    static FakeLevelMenu* UseFakeLevelMenu(bistro::PassCenter& center) {
        auto* menu = engine::SceneObject::Create("FakeLevelMenu")->AddComponent<FakeLevelMenu>();
        center.levelMenuController = menu;
        return menu;
    }
    static FakeNotice* UseFakeNotice(bistro::PassCenter& center) {
        auto* notice = engine::SceneObject::Create("FakeNotice")->AddComponent<FakeNotice>();
        center.newFunctionController = notice;
        return notice;
    }

    void InstallFakes(GamePassManager& nav) {
        for (int i = 0; i < GamePassManager::TopMenuCount; ++i)
            if (i != GamePassManager::Sign) nav.menuScreens[i] = menus[i].Slot();
        nav.upgradeWindowScreen = upgrade.Slot();
        nav.furnitureScreen = furniture.Slot();
    }

    bistro::PassCenter* Center() { return bistro::PassCenter::Live(); }
    GamePassManager* Nav() { return Center() ? Center()->gamePassManager.get() : nullptr; }

    engine::SceneObject* Bottom(const std::string& name) { return Nav()->BottomButton(name); }
    engine::SceneObject* Top(const std::string& name) { return Nav()->TopButton(name); }
    static engine::SceneObject* HitOf(engine::SceneObject* button) {
        return button ? button->Find(GamePassManager::Hit_Area) : nullptr;
    }

    // Where the object shows on the screen.
    engine::Vec2 At(const engine::SceneObject* obj) {
        EXPECT_NE(obj, nullptr);
        std::optional<engine::Vec2> at = obj ? engine::ui::ScreenPositionOf(obj) : std::nullopt;
        EXPECT_TRUE(at.has_value()) << (obj ? obj->name() : std::string("null")) << " is not on the screen";
        return at.value_or(engine::Vec2{-1, -1});
    }
    // A tap through the input layer on a button's hit area.
    void TapButton(engine::SceneObject* button) { Tap(At(HitOf(button))); }
    void TapBottom(const std::string& name) { TapButton(Bottom(name)); }
    void TapTop(const std::string& name) { TapButton(Top(name)); }

    // The grey of the pressed look on the button's face.
    static bool LooksPressed(engine::SceneObject* button) {
        auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        return image && image->color.r < 0.9f;
    }
    static bool HitActive(engine::SceneObject* button) {
        engine::SceneObject* hit = HitOf(button);
        return hit && hit->activeSelf();
    }

    int OpenMenuCount() {
        int shown = 0;
        for (int i = 0; i < GamePassManager::TopMenuCount; ++i)
            shown += Nav()->MenuShowed(static_cast<GamePassManager::TopMenu>(i)) ? 1 : 0;
        return shown;
    }
    int VisibleScreenCount() const {
        int visible = 0;
        for (const FakeScreen& screen : menus) visible += screen.visible ? 1 : 0;
        return visible;
    }

    bool installFakes = true;
    std::array<FakeScreen, GamePassManager::TopMenuCount> menus{
        FakeScreen(GamePassManager::Setting),    FakeScreen(GamePassManager::Gift),
        FakeScreen(GamePassManager::Suite),      FakeScreen(GamePassManager::Collection),
        FakeScreen(GamePassManager::Gold),       FakeScreen(GamePassManager::Sign)};
    FakeScreen upgrade;
    FakeScreen furniture;
};

}  // namespace hub_test
