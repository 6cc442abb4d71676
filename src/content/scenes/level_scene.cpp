#include "content/scenes/level_scene.h"

#include <string>
#include <vector>

#include "content/templates/ui_parts.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/backend.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/tag_constant.h"
#include "level/floor/area_manager.h"
#include "level/floor/grid.h"
#include "level/floor/seat_manager.h"
#include "level/floor/waiting_area.h"
#include "level/hub/event_center.h"
#include "level/hub/game_mask_manager.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/layer_constant.h"
#include "level/hub/scene_object_manager.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_combo_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/night/night_effect.h"
#include "level/pause/game_time_manager.h"
#include "level/announce/animation_event_manager.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/customer/game_role_manager.h"
#include "level/passby/passby.h"
#include "level/topbar/topbar_controller.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/results/dishes_unlock_controller.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_steps.h"


namespace {

using engine::SceneObject;
using engine::Vec3;
namespace P = bistro::ui_parts;
namespace L = bistro;

constexpr const char* Common_Pack = "Level/Common";
constexpr const char* Numbers_Pack = "Level/Numbers";

// The sorting layers of the level, back to front. Inside the restaurant the guests and the
// waiters stand on "Info", sorted there by their height; guests on the street stand on "Menu".
const std::vector<std::string> Level_Layers = {"Default",
                                               L::LayerConstant::MapFrame_Layer,
                                               L::LayerConstant::Object_Layer,
                                               L::LayerConstant::SubScene_Layer,
                                               L::LayerConstant::Info_Layer,
                                               L::LayerConstant::Menu_Layer,
                                               L::LayerConstant::Fever_Layer,
                                               L::LayerConstant::Top_Layer};

// The customers' walk, in world units: in from the street on the left, along the waiting line to
// the door, through it to the hall; out to the street's right end.
const Vec3 Way_Points[L::SceneObjectManager::Way_Point_Count] = {
    {-4, -8.5f, 0},     // 0 street start, off the screen
    {13.5f, -6.5f, 0},  // 1-4 the waiting line, place 1 nearest the door
    {11, -6.5f, 0},   {8.5f, -6.5f, 0}, {6, -6.5f, 0},
    {16.5f, -3.5f, 0},  // 5 in front of the door
    {16.5f, 0.8f, 0},   // 6 just inside
    {16.5f, 3.5f, 0},   // 7 the hall point
    {39, -8.5f, 0},     // 8 street end, off the screen
};

SceneObject* Shade(const std::string& name, SceneObject* parent, const std::string& sprite, Vec3 at, Vec3 scale,
                   int order) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition(at);
    obj->transform().SetLocalScale(scale);
    auto* art = obj->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::Resources::Current().FindSprite(Common_Pack, sprite);
    art->sortingLayerName = L::LayerConstant::SubScene_Layer;
    art->sortingOrder = order;
    art->color.a = 0;
    obj->SetActive(false);
    return obj;
}

template <class T>
T* Manager(const std::string& name, SceneObject* parent) {
    return SceneObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

void BuildLevelScene() {
    engine::Application::Current().renderer().DefineSortingLayers(Level_Layers);

    // The hub comes first: every role and manager made after it finds it on its own creation, and
    // the wave manager on the same object builds its queue right after it.
    SceneObject* hubObj = SceneObject::Create("EventCenter");
    hubObj->SetTag(L::TagConstant::Event_Center);
    auto* hub = hubObj->AddComponent<L::EventCenter>();
    auto* wayPoints = hubObj->AddComponent<L::SceneObjectManager>();
    // The timing wheel's success zones, one picture per probability, from the kitchen's pack.
    wayPoints->SetupWheelRangeArray(engine::Resources::Current().LoadAllSprites("Level/Chef"));
    // The numbers on order bubbles, dish buttons and dishes (cook positions 1 to 10, by index) and
    // the digits of the gold over a paying customer.
    for (int position = 1; position <= 10; ++position)
        wayPoints->positionSpriteArray.push_back(
            engine::Resources::Current().FindSprite(Numbers_Pack, "Position_" + std::to_string(position)));
    for (int digit = 0; digit <= 9; ++digit)
        wayPoints->customerCoinSpriteArray.push_back(
            engine::Resources::Current().FindSprite(Numbers_Pack, "CoinDigit_" + std::to_string(digit)));
    hubObj->AddComponent<L::GenerateEventManager>();
    hubObj->AddComponent<L::GameTimeManager>();
    hubObj->AddComponent<L::GameFoodManager>();
    // The level's sound effects and music (the door as someone comes in, the coins, the fever's
    // tune), heard while their switches are on.
    if (SceneObject* audio = engine::Resources::Current().Instantiate(L::GameAudioManager::Template_Path, nullptr))
        audio->SetName("GameAudioManager");

    // ---- Camera: the floor's 35 units across a 9:16 screen, street below, kitchen wall above ----
    engine::Camera* camera = P::MakeMainCamera({0.55f, 0.72f, 0.84f, 1});
    camera->transform().SetPosition({17.5f, 14, -10});
    camera->orthographicSize = 32;
    hub->mainCamera = camera;

    // ---- The floor ----
    SceneObject* view = SceneObject::Create("SceneObjectView");
    hub->sceneObjectView = view;
    SceneObject* floor = SceneObject::Create("Floor");
    floor->SetTag(L::TagConstant::Map_Block);
    auto* grid = floor->AddComponent<L::Grid>();
    SceneObject* blocks = SceneObject::Create("Blocks", floor);
    grid->blocksTransform = blocks;
    // The kitchen behind the counter: cells (0..34, 23..31).
    SceneObject* kitchen = SceneObject::Create("KitchenBlock", blocks);
    kitchen->transform().SetPosition({0, 23, 0});
    kitchen->transform().SetLocalScale({34, 8, 1});

    SceneObject* seatList = SceneObject::Create("SeatList");
    auto* seats = seatList->AddComponent<L::SeatManager>();
    hub->seatManager = seats;

    SceneObject* points = SceneObject::Create("WayPoints");
    for (int i = 0; i < L::SceneObjectManager::Way_Point_Count; ++i) {
        SceneObject* point = SceneObject::Create("WayPoint_" + std::to_string(i), points);
        point->transform().SetLocalPosition(Way_Points[i]);
        wayPoints->wayPoints.emplace_back(point);
    }
    SceneObject* waiting = SceneObject::Create("WaitingArea");
    waiting->SetTag(L::TagConstant::Common_Area);
    waiting->AddComponent<L::WaitingArea>()->areaId = L::CommonArea::WaitingArea_Type;

    // ---- Night ----
    SceneObject* night = SceneObject::Create("NightEffect");
    auto* nightEffect = night->AddComponent<L::NightEffect>();
    nightEffect->sceneObjectView = view;
    nightEffect->nightShade = Shade("NightShade", night, "NightShade", {17.5f, 14, 0}, {40, 70, 1}, 100);
    nightEffect->lightShade = Shade("LightShade", night, "LightShade", {17.5f, 15, 0}, {34, 30, 1}, 110);
    hub->nightEffect = nightEffect;

    // ---- Managers ----
    SceneObject* managers = SceneObject::Create("Managers");
    hub->managerTransform = managers;
    Manager<L::GameEventManager>(L::GameEventManager::Object_Name, managers);
    auto* scene = Manager<L::GameSceneManager>("GameSceneManager", managers);
    scene->seatListObj = seatList;
    // Both machines stand on the kitchen counter: the first between the first two chefs, the
    // second at the right end, clear of the wall trim under the top bar.
    scene->devicePosition = {{{13.0f, 26, 0}, {29.5f, 26, 0}}};
    hub->gameSceneManager = scene;
    Manager<L::AreaManager>("AreaManager", managers);
    Manager<L::GameRoleManager>("GameRoleManager", managers);
    Manager<L::GameOtherObjectManager>("GameOtherObjectManager", managers);
    hub->gameDiningFlowManager = Manager<L::GameDiningFlowManager>("GameDiningFlowManager", managers);
    hub->gameWaiterManager = Manager<L::GameWaiterManager>("GameWaiterManager", managers);
    hub->gameWalletManager = Manager<L::GameWalletManager>("GameWalletManager", managers);
    SceneObject* chefs = SceneObject::Create("GameChefManager", managers);
    chefs->SetTag(L::TagConstant::Game_Skill_Manager);
    hub->gameChefManager = chefs->AddComponent<L::GameChefManager>();
    hub->gameComboManager = Manager<L::GameComboManager>("GameComboManager", managers);
    hub->gameBinTipManager = Manager<L::GameBinTipManager>("GameBinTipManager", managers);
    hub->animationEventManager = Manager<L::AnimationEventManager>("AnimationEventManager", managers);
    hub->gameAimManager = Manager<L::GameAimManager>("GameAimManager", managers);
    hub->gameAimTipManager = Manager<L::GameAimTipManager>("GameAimTipManager", managers);
    hub->gameOverManager = Manager<L::GameOverManager>("GameOverManager", managers);
    auto* tutorial = Manager<L::GameTutorialManager>("GameTutorialManager", managers);
    tutorial->tutorialSwitch = L::GameTutorialManager::SwitchFromSettings();
    bistro::InstallTutorialSteps(tutorial->sceneObject());
    hub->gameTutorialManager = tutorial;
    // Two figures stroll along the street below the waiting line, one each way.
    for (const Vec3& at : {Vec3{-6, -13, 0}, Vec3{30, -16.5f, 0}}) {
        if (SceneObject* passer = engine::Resources::Current().Instantiate("prefabs/ModelPrefab/Passby", view))
            passer->transform().SetPosition(at);
    }

    // The dark mask raised under announcements.
    auto* mask = Manager<L::GameMaskManager>("GameMaskManager", managers);
    SceneObject* mapMask = SceneObject::Create("MapMask", mask->sceneObject());
    mapMask->transform().SetPosition({17.5f, 14, 0});
    mapMask->transform().SetLocalScale({40, 70, 1});
    auto* maskArt = mapMask->AddComponent<engine::SpriteRenderer>();
    maskArt->sprite = engine::Resources::Current().FindSprite(Common_Pack, "MapMask");
    maskArt->sortingLayerName = L::LayerConstant::Info_Layer;
    maskArt->sortingOrder = -100;
    mapMask->SetActive(false);
    mask->mapMask = mapMask;

    // ---- Interface ----
    engine::Canvas* canvas = P::MakeCanvas("Canvas", nullptr, camera, 10, L::LayerConstant::Menu_Layer);
    SceneObject* canvasObj = canvas->sceneObject();
    hub->canvasTransform = canvasObj;
    // The scaler sizes the canvas only when it wakes, after this build; the windows anchored to
    // its edges are placed now, so they are given the size it will have (1080 wide).
    if (auto* rect = canvasObj->GetComponent<engine::RectTransform>()) {
        const engine::Vec2 screen = engine::Application::Current().backend().ScreenSize();
        if (screen.x > 0 && screen.y > 0) rect->sizeDelta = {1080, 1080 * screen.y / screen.x};
    }
    if (SceneObject* topbar = engine::Resources::Current().Instantiate(L::TopbarController::TemplatePath, canvasObj)) {
        topbar->SetName("Topbar");
        hub->topbarController = topbar->GetComponentInChildren<L::TopbarController>(true);
        hub->closeObjList.emplace_back(topbar);
    }
    // The closing panel; the pause window is placed over it when first shown.
    if (SceneObject* unlock = engine::Resources::Current().Instantiate(L::DishesUnlockController::Template_Path, canvasObj)) {
        unlock->SetName(L::DishesUnlockController::Window_Name);
        hub->dishesUnlockController = unlock->GetComponentInChildren<L::DishesUnlockController>(true);
    }
    // The results window comes at the scale of a world-space window; on this screen canvas its
    // parent scales it back to one.
    // Drawn over everything of the level, the customers' bubbles included.
    SceneObject* windows =
        P::SortedOver("WindowTransform", canvasObj, L::LayerConstant::Top_Layer, L::LayerConstant::Window_Order);
    windows->transform().SetLocalScale(
        {1.0f / L::GameOverManager::Window_Scale, 1.0f / L::GameOverManager::Window_Scale, 1});
    hub->windowTransform = windows;
}
