#include "content/scenes/hub_scene.h"

#include <string>

#include "content/scenes/hub_collection_screens.h"
#include "content/scenes/hub_misc_screens.h"
#include "content/templates/hub_templates.h"
#include "content/templates/ui_parts.h"
#include "engine/core/application.h"
#include "engine/core/backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/string_table.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_steps.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/upgrade/suite_menu_controller.h"
#include "menus/upgrade/upgrade_window_controller.h"
#include "shell/energy_bar/common_energy_bar.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = bistro::ui_parts;
namespace H = bistro::hub_templates;
using bistro::GamePassManager;

constexpr const char* Level_Menu_Path = "prefabs/Pass/LevelMenu/LevelMenu";
constexpr const char* Ready_Menu_Path = "prefabs/Pass/ReadyMenu/ReadyMenu";

// A template copy under the canvas under its own name; null (logged) when the template is missing,
// and the hub goes on without it.
SceneObject* Place(const std::string& path, const std::string& name, SceneObject* parent) {
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Debug("Hub scene: no template {}; the hub goes on without {}", path, name);
        return nullptr;
    }
    SceneObject* obj = engine::Resources::Current().Instantiate(path, parent);
    if (obj) obj->SetName(name);
    return obj;
}

template <class T>
T* Find(SceneObject* obj, const char* what) {
    if (!obj) return nullptr;
    T* component = obj->GetComponentInChildren<T>(true);
    if (!component) engine::Log::Debug("Hub scene: {} has no {}", obj->name(), what);
    return component;
}

// The bottom button's hit area reports press, exit and release to the navigation.
void WireBottomButton(GamePassManager* navigation, SceneObject* bar, const std::string& name) {
    SceneObject* button = bar ? bar->Find(name) : nullptr;
    SceneObject* hit = button ? button->Find(GamePassManager::Hit_Area) : nullptr;
    if (!hit) return;
    engine::Ref<GamePassManager> nav(navigation);
    engine::Ref<SceneObject> self(button);
    auto* trigger = hit->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::PointerDown, [nav, self](engine::PointerEventData&) {
        if (GamePassManager* n = nav.get()) n->OnButtonDown(self.get());
    });
    trigger->Add(engine::EventTriggerType::PointerExit, [nav](engine::PointerEventData&) {
        if (GamePassManager* n = nav.get()) n->OnButtonExit();
    });
    trigger->Add(engine::EventTriggerType::PointerUp, [nav, self](engine::PointerEventData&) {
        if (GamePassManager* n = nav.get()) n->OnButtonUp(self.get());
    });
}

// A top-bar button's hit area runs its click handler with the press sound.
void WireTopButton(GamePassManager* navigation, SceneObject* bar, const std::string& name,
                   void (GamePassManager::*handler)(bool)) {
    SceneObject* button = bar ? bar->Find(name) : nullptr;
    SceneObject* hit = button ? button->Find(GamePassManager::Hit_Area) : nullptr;
    if (!hit) return;
    engine::Ref<GamePassManager> nav(navigation);
    hit->AddComponent<engine::Button>()->onClick.AddListener([nav, handler] {
        if (GamePassManager* n = nav.get()) (n->*handler)(true);
    });
}

// A badge dot at the top right of a bottom button, in the hub's group.
void AddBadge(bistro::RedPointManager* badges, SceneObject* bar, const std::string& buttonName,
              const std::string& badgeName) {
    SceneObject* button = bar ? bar->Find(buttonName) : nullptr;
    if (!button || !badges) return;
    SceneObject* dot = Place(bistro::RedPoint::Template_Path, "RedPoint", button);
    auto* point = Find<bistro::RedPoint>(dot, "badge");
    if (!point) return;
    if (auto* rect = dot->GetComponent<engine::RectTransform>()) {
        const Vec2 size = button->GetComponent<engine::RectTransform>()->sizeDelta;
        rect->SetAnchoredPosition({size.x * 0.5f - 30, size.y * 0.5f - 30});
    }
    point->redPointName = badgeName;
    point->group = bistro::RedPointManager::Group_Pass;
    badges->AddRedPoint(point);
}

// The upgrade window's tab badges hang under the Upgrade button's badge.
void LinkTabBadges(bistro::RedPointManager* badges, SceneObject* window) {
    bistro::RedPoint* upgrade = badges && window ? badges->FindRedPoint("Upgrade") : nullptr;
    if (!upgrade) return;
    for (bistro::RedPoint* tab : window->GetComponentsInChildren<bistro::RedPoint>(true)) {
        if (tab->group != bistro::RedPointManager::Group_Upgrade) continue;
        upgrade->AddChild(tab);
        badges->AddRedPoint(tab);
    }
}

}  // namespace

void BuildHubScene() {
    engine::Camera* camera = P::MakeMainCamera({0.97f, 0.89f, 0.76f, 1});
    engine::Canvas* canvas = P::MakeCanvas("Canvas", nullptr, camera, 10);
    SceneObject* root = canvas->sceneObject();
    // The scaler sizes the canvas only when it wakes; what is anchored to its edges is placed now.
    if (auto* rect = root->GetComponent<engine::RectTransform>()) {
        const Vec2 screen = engine::Application::Current().backend().ScreenSize();
        if (screen.x > 0 && screen.y > 0) rect->sizeDelta = {1080, 1080 * screen.y / screen.x};
    }

    // The hub root first, so that every screen made after it finds it when it wakes.
    SceneObject* centerObj = SceneObject::Create("PassCenter");
    auto* center = centerObj->AddComponent<bistro::PassCenter>();
    center->canvasTransform = root;
    auto* tutorial = centerObj->AddComponent<bistro::GameTutorialManager>();
    tutorial->tutorialSwitch = bistro::GameTutorialManager::SwitchFromSettings();
    bistro::InstallTutorialSteps(centerObj);
    center->gameTutorialManager = tutorial;
    auto* badges = SceneObject::Create("RedPointManager", centerObj)->AddComponent<bistro::RedPointManager>();
    center->redPointManager = badges;

    // ---- The room ----
    bistro::PlaceFurnitureRoom(*center, root);
    SceneObject* board = P::Art("Board", root, {700, 190}, {0, 470}, H::Pack, "Board");
    P::KeyLabel(P::Rect("Title", board, {640, 150}, {0, 0}), "Hub_Title", 80, P::kCream)->outlineColor = P::kBrown;
    SceneObject* sun = Place(H::Sun_Light_Path, "SunLight", root);
    SceneObject* energyBar = engine::Resources::Current().Instantiate(bistro::CommonEnergyBar::TemplatePath, root);
    if (SceneObject* bar = energyBar) {
        bar->SetName("EnergyBar");
        // Between the top bar and the level menu's top edge, clear of the menu's tabs.
        bar->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-270, 645});
    }

    // ---- The level menu, under both bars so that they stay in reach while it is open ----
    SceneObject* levelMenu = Place(Level_Menu_Path, "LevelMenu", root);
    center->levelMenuController = Find<bistro::LevelMenuController>(levelMenu, "LevelMenuController");
    bistro::PlaceHubPanels(*center, root);
    SceneObject* upgradeWindow =
        Place(bistro::UpgradeWindowController::Template_Path, bistro::UpgradeWindowController::Window_Name, root);
    center->upgradeWindowController = Find<bistro::UpgradeWindowController>(upgradeWindow, "UpgradeWindowController");
    SceneObject* outfits = Place(bistro::SuiteMenuController::Template_Path, bistro::SuiteMenuController::Window_Name, root);
    center->suiteMenuController = Find<bistro::SuiteMenuController>(outfits, "SuiteMenuController");

    bistro::PlaceCollectionScreens(*center, root);

    // ---- The two bars and the navigation ----
    SceneObject* topbar = Place(H::Top_Bar_Path, "Topbar", root);
    SceneObject* buttons = Place(H::Bottom_Bar_Path, "buttons", root);
    auto* navigation = SceneObject::Create("GamePassManager", centerObj)->AddComponent<GamePassManager>();
    center->gamePassManager = navigation;
    navigation->topbar = topbar;
    navigation->buttons = buttons;
    navigation->sunLight = sun;
    if (energyBar) {
        navigation->energyBar = energyBar;
        navigation->energyBarInY = energyBar->transform().localPosition().y;
    }
    if (SceneObject* label = topbar ? topbar->Find(H::Gold_Label_Path) : nullptr)
        navigation->goldCountLable = label->GetComponent<engine::Text>();
    if (buttons) navigation->startBtn = buttons->Find(GamePassManager::Button_Start);
    for (const std::string& name : navigation->buttonName) WireBottomButton(navigation, buttons, name);
    WireTopButton(navigation, topbar, GamePassManager::Setting_Button, &GamePassManager::OnClickSettingBtn);
    WireTopButton(navigation, topbar, GamePassManager::Gift_Button, &GamePassManager::OnClickGiftBtn);
    WireTopButton(navigation, topbar, GamePassManager::Suite_Button, &GamePassManager::OnClickSuiteBtn);
    WireTopButton(navigation, topbar, GamePassManager::Collection_Button, &GamePassManager::OnClickCollectionBtn);
    WireTopButton(navigation, topbar, GamePassManager::Gold_Button, &GamePassManager::OnClickGoldBtn);
    WireTopButton(navigation, topbar, GamePassManager::Sign_Button, &GamePassManager::OnClickSignBtn);
    if (SceneObject* unlock = topbar ? topbar->Find(GamePassManager::Unlock_Button) : nullptr)
        if (auto* button = unlock->GetComponent<engine::Button>()) {
            engine::Ref<GamePassManager> nav(navigation);
            button->onClick.AddListener([nav] {
                if (GamePassManager* n = nav.get()) n->OnClickUnlockLevel();
            });
        }
    bistro::WireHubPanels(*center, *navigation);
    bistro::WireCollectionScreens(*center, *navigation);
    AddBadge(badges, buttons, GamePassManager::Button_Upgrade, "Upgrade");
    AddBadge(badges, buttons, GamePassManager::Button_Start, "Start");
    AddBadge(badges, buttons, GamePassManager::Button_Furniture, "Furniture");
    navigation->upgradeWindowScreen = bistro::SlotOf(center->upgradeWindowController.get());
    navigation->menuScreens[GamePassManager::Suite] = bistro::SlotOf(center->suiteMenuController.get());
    LinkTabBadges(badges, upgradeWindow);

    // ---- Windows over everything ----
    SceneObject* readyMenu = Place(Ready_Menu_Path, "ReadyMenu", root);
    center->gameReadyMenuManager = Find<bistro::GameReadyMenuManager>(readyMenu, "GameReadyMenuManager");
    bistro::PlaceHubWindows(*center, root);
    // The tutorial overlay: over every screen its spotlight points into (the bars, the map, the
    // ready menu), so that the spotlight's button takes the tap there; under the notice, which the
    // player confirms away before following the spotlight.
    SceneObject* overlay = Place(bistro::GameTutorialManager::Tutorial_Window_Path, "TutorialWindow", root);
    tutorial->tutorialWindow = Find<bistro::TutorialWindow>(overlay, "TutorialWindow");
    SceneObject* notice =
        Place(bistro::NewFunctionController::Template_Path, bistro::NewFunctionController::Window_Name, root);
    center->newFunctionController = Find<bistro::NewFunctionController>(notice, "NewFunctionController");

    // The language table is loaded by the time the hub is built.
    bistro::ShowLabelTexts(root);
    // What was granted since the last visit lights its badges (the stored flags).
    badges->ReloadData();
}
