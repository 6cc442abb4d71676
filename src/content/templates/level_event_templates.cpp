// The small events of a level: each event's manager object, and what the events bring onto the
// floor and the screen: the mouse with its caught-mice counter, the rabbit with its ingredient, the sleeping waiter's tap bar, the generator's window, the news tip of a special wave, ...
#include <string>

#include <fmt/format.h>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "content/templates/world_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/base/template_path_constant.h"
#include "level/floor/block_manager.h"
#include "levelplay/events/event_double_mouse_manager.h"
#include "levelplay/events/event_fix_desk_manager.h"
#include "levelplay/events/event_mouse_manager.h"
#include "levelplay/events/event_rabbit_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/event_tip_controller.h"
#include "levelplay/events/event_tip_view.h"
#include "levelplay/events/generator.h"
#include "levelplay/events/hit_loading.h"
#include "levelplay/events/power_event_manager.h"
#include "levelplay/events/rabbit_field.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace P = ui_parts;

constexpr const char* Event_Pack = "Level/Event";
constexpr const char* Ui_Event_Pack = "UI/Event";
constexpr const char* Hit_Skeleton = "UI/Event/Hit";
constexpr const char* Generator_Skeleton = "UI/Event/Generator";
constexpr const char* News_Skeleton = "UI/Event/News";
constexpr const char* Emo_Loading_Pack = "UI/Role/EmoLoadingBar/EmoLoadingBar";
constexpr const char* Mouse_Path = "prefabs/OperationPrefab/Event/Mouse/Mouse";
constexpr const char* Mouse_Skeleton = "Level/Event/Mouse";
constexpr const char* Rabbit_Skeleton = "Level/Event/Rabbit";
// The mice and the rabbit stand among the customers, depth-sorted with them.
constexpr const char* Floor_Figure_Layer = "Menu";
constexpr int Word_Order = 30000;
// The mice and the rabbit are drawn larger than life so that they read, and are hit, on a phone.
constexpr float Figure_Scale = 1.3f;
constexpr float Rabbit_Scale = 1.5f;

template <class Manager>
Manager* EventManagerRoot(SceneObject* parent, const std::string& name, SceneObject** root) {
    *root = SceneObject::Create(name, parent);
    return (*root)->AddComponent<Manager>();
}

template <class Manager>
SceneObject* BuildEventManager(SceneObject* parent, const std::string& name) {
    SceneObject* root = nullptr;
    EventManagerRoot<Manager>(parent, name, &root);
    return root;
}

// ---- Mice ----

// The mouse beside a table: its figure (skins "1" and "2" for the double mice), its tap area and,
// hidden until it is caught, the counter of mice caught so far over its head.
SceneObject* BuildMouse(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("Mouse", parent);
    root->transform().SetLocalScale({Figure_Scale, Figure_Scale, 1});
    auto* figure = root->AddComponent<engine::SkeletonAnimation>();
    figure->LoadSkeletonData(Mouse_Skeleton);
    figure->sortingLayerName = Floor_Figure_Layer;
    TapArea(root, {2.2f, 2.0f}, {0, 0.6f});

    SceneObject* word = SceneObject::Create("ComboWord", root);
    // The counter's pieces stand above the mouse's ears; the word itself rises from its place.
    struct Piece {
        const char* name;
        const char* sprite;
        float x;
    };
    // A dark badge reading "x 12".
    const Piece pieces[] = {{"Main", "MouseWord_Main", 0.15f}, {"Add", "MouseWord_Add", -0.6f},
                            {"Num_1", "MouseNum_0", 0.12f},    {"Num_2", "MouseNum_0", 0.86f}};
    int order = Word_Order;
    for (const Piece& p : pieces) {
        SceneObject* piece = SceneObject::Create(p.name, word);
        piece->transform().SetLocalPosition({p.x, 1.3f, 0});
        engine::SpriteRenderer* art = WorldSprite(piece, Event_Pack, p.sprite, Floor_Figure_Layer, ++order);
        art->color.a = 0;
    }
    word->SetActive(false);
    return root;
}

template <class Manager>
SceneObject* BuildMouseManager(SceneObject* parent, const std::string& name) {
    SceneObject* root = nullptr;
    Manager* mice = EventManagerRoot<Manager>(parent, name, &root);
    mice->mousePrefab = Mouse_Path;
    for (int d = 0; d < 10; ++d)
        mice->catchMouseNumSprite.push_back(engine::Resources::Current().FindSprite(Event_Pack, fmt::format("MouseNum_{}", d)));
    return root;
}

// ---- Rabbit ----

// The rabbit's manager with the rabbit itself, hidden until it comes up: its figure with a basket
// of the ingredient, its tap area and its field.
SceneObject* BuildRabbitManager(SceneObject* parent) {
    SceneObject* root = nullptr;
    EventManagerRoot<EventRabbitManager>(parent, "EventRabbitManager", &root);
    SceneObject* rabbit = SceneObject::Create(EventRabbitManager::Rabbit_Name, root);
    rabbit->transform().SetLocalScale({Rabbit_Scale, Rabbit_Scale, 1});
    auto* figure = rabbit->AddComponent<engine::SkeletonAnimation>();
    figure->LoadSkeletonData(Rabbit_Skeleton);
    figure->sortingLayerName = Floor_Figure_Layer;
    TapArea(rabbit, {2.0f, 2.6f}, {0, 1.1f});
    rabbit->AddComponent<RabbitField>();
    return root;
}

// ---- Sleeping waiter ----

// The tap bar over the sleeping waiter (shown by the first tap of a run), the burst of each tap, and
// the "Zzz" over his head while he sleeps. Placed by world position on the level canvas.
SceneObject* BuildHitLoading(SceneObject* parent) {
    SceneObject* root = P::Rect("HitLoading", parent, {10, 10});
    SceneObject* content = P::Rect("Content", root, {120, 28});
    P::Picture(content, Ui_Event_Pack, "HitBarBG");
    SceneObject* barObj = P::Rect("Bar", content, {108, 18});
    engine::Image* bar = P::Picture(barObj, Ui_Event_Pack, "HitBar");
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->fillAmount = 0;
    SceneObject* burst = P::Rect("HitAnimation", content, {60, 60}, {56, 0});
    P::Skeleton(burst, Hit_Skeleton, "", false)->startingLoop = false;
    SceneObject* mark = P::Rect("SleepMark", root, {100, 210});
    P::Picture(mark, Ui_Event_Pack, "SleepMark");
    mark->SetActive(false);
    root->AddComponent<HitLoading>();
    return root;
}

// ---- Power cut ----

// The power window laid over the level: the dark overlay (it lets taps through), and over it the
// generator with its fuel gauge and tap area, and the block piece of the floor cells it stands on.
SceneObject* BuildPowerWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched("PowerEventWindow", parent);
    SceneObject* dark = P::Stretched("BlackBG", root);
    P::Flat(dark, {0.02f, 0.02f, 0.08f, 0});
    SceneObject* machine = P::Rect("Generator", root, {150, 170});
    SceneObject* figure = P::Rect("Animator", machine, {150, 170});
    P::Skeleton(figure, Generator_Skeleton, "Idle", false);
    SceneObject* gaugeBg = P::Rect("LoadingBG", machine, {140, 30}, {0, 102});
    P::Picture(gaugeBg, Emo_Loading_Pack, "GUI-EmoLoadingBarBg");
    SceneObject* gaugeObj = P::Rect("Loading", gaugeBg, {134, 22});
    engine::Image* gauge = P::Picture(gaugeObj, Emo_Loading_Pack, "GUI-EmoLoadingBar1");
    gauge->type = engine::ImageType::Filled;
    gauge->fillMethod = engine::FillMethod::Horizontal;
    SceneObject* tap = P::Rect("Button", machine, {170, 220}, {0, 16});
    P::Flat(tap, {1, 1, 1, 0}, true);
    tap->AddComponent<engine::Button>();
    machine->AddComponent<Generator>();
    // Four by three cells, placed on the floor by the event.
    SceneObject* block = SceneObject::Create("Block", root);
    block->transform().SetLocalScale({4, 3, 1});
    root->AddComponent<BlockManager>()->blockArray.emplace_back(block);
    return root;
}

// ---- News tip ----

// The news of a special wave: the news item at the bottom left, over the pavement by the door and
// clear of the kitchen, the tables and the top bar (a newspaper with its countdown badge), and the
// panel it opens over a dimmed screen.
SceneObject* BuildEventTipWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched("EventTipWindow", parent);
    SceneObject* tips = P::Rect("Tips", root, {180, 180}, {-420, -560});
    SceneObject* news = P::Rect("News", tips, {200, 200});
    news->transform().SetLocalScale({0.8f, 0.8f, 1});
    P::Skeleton(news, News_Skeleton, "Appear")->startingLoop = false;
    P::HitArea(tips, "Button");
    SceneObject* badge = P::Rect("NewTips", tips, {76, 76}, {76, 58});
    P::Picture(badge, Ui_Event_Pack, "NewsBadge");
    P::CenteredLabel(P::Rect("TimeText", badge, {76, 76}), 40, {1, 1, 1, 1});

    SceneObject* dark = P::Stretched("BlackBG", root);
    P::Flat(dark, {0.05f, 0.03f, 0.1f, 0.6f}, true);
    dark->AddComponent<engine::Button>();
    SceneObject* content = P::Rect("Content", root, {900, 620}, {0, 120});
    P::Picture(content, Ui_Event_Pack, "NewsPanel", true);
    P::KeyLabel(P::Rect("Title", content, {800, 90}, {0, 230}), "EventTip_Title", 54, P::kBrown);
    P::CenteredLabel(P::Rect("ValueText", content, {780, 280}, {0, 30}), 42, P::kBrown);
    SceneObject* ok = P::Button("OKBtn", content, {300, 120}, {0, -220}, Ui_Event_Pack, "NewsButton");
    P::Rect("OKImage", ok, {229, 157})->AddComponent<engine::Image>();

    auto* view = root->AddComponent<EventTipView>();
    view->uiList = {tips, badge, badge->Find("TimeText"), content, ok, ok->Find("OKImage"), dark};
    auto* model = root->AddComponent<EventTipModel>();
    auto* controller = root->AddComponent<EventTipController>();
    controller->view = view;
    controller->model = model;
    return root;
}

}  // namespace

void RegisterLevelEventTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(TemplatePathConstant::Event_Sleep_Manager,
                                [](SceneObject* p) { return BuildEventManager<EventSleepManager>(p, "EventSleepManager"); });
    Resources::RegisterTemplate(TemplatePathConstant::Event_FixDesk_Manager, [](SceneObject* p) {
        return BuildEventManager<EventFixDeskManager>(p, "EventFixDeskManager");
    });
    Resources::RegisterTemplate(TemplatePathConstant::Event_Rabbit_Manager, BuildRabbitManager);
    Resources::RegisterTemplate(TemplatePathConstant::Event_PowerCut_Manager,
                                [](SceneObject* p) { return BuildEventManager<PowerEventManager>(p, "PowerEventManager"); });
    Resources::RegisterTemplate(TemplatePathConstant::Event_Mouse_Manager, [](SceneObject* p) {
        return BuildMouseManager<EventMouseManager>(p, "EventMouseManager");
    });
    Resources::RegisterTemplate(TemplatePathConstant::Event_Double_Mouse_Manager, [](SceneObject* p) {
        return BuildMouseManager<EventDoubleMouseManager>(p, "EventDoubleMouseManager");
    });
    Resources::RegisterTemplate(Mouse_Path, BuildMouse);
    Resources::RegisterTemplate(TemplatePathConstant::Event_Sleep_HitLoding, BuildHitLoading);
    Resources::RegisterTemplate(TemplatePathConstant::Event_Power_Window, BuildPowerWindow);
    Resources::RegisterTemplate(TemplatePathConstant::Event_Tip_Window, BuildEventTipWindow);
}

}  // namespace bistro
