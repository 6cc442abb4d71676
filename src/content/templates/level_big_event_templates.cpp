// The big events of a level: the thief with his rope, drop zone, police car and the chef's
// opening; the cola seller with the mini-game's window and runners; the take-out boy; the parade's
// bunny girl. Positions are world units of the level scene (the floor spans x 0..35, the door
// stands at x 16.5 with the street below y -3).
#include <string>

#include "content/templates/customer_parts.h"
#include "content/templates/level_serve_parts.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "content/templates/world_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_animator.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/base/template_path_constant.h"
#include "level/floor/path_finding.h"
#include "level/hub/layer_constant.h"
#include "framework/base/character_constant.h"
#include "level/wallet/game_other_constant.h"
#include "levelplay/events/cola/event_cola.h"
#include "levelplay/events/cola/event_cola_manager.h"
#include "levelplay/events/cola/event_cola_window.h"
#include "levelplay/events/event_parade_manager.h"
#include "levelplay/events/event_take_out_manager.h"
#include "levelplay/events/thief/event_car.h"
#include "levelplay/events/thief/event_thief_manager.h"
#include "levelplay/events/thief/event_thief_open.h"
#include "levelplay/events/thief/rope_drag_and_drop.h"
#include "levelplay/events/thief/thief.h"
#include "levelplay/events/thief/thief_drag_and_drop.h"
#include "levelplay/takeout/take_out_boy.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace P = ui_parts;

constexpr const char* Pack = "Level/BigEvent";
constexpr const char* Skeletons = "Level/BigEvent/";
// The figures walk among the customers, depth-sorted with them.
constexpr const char* Figure_Layer = "Menu";

SceneObject* Child(const std::string& name, SceneObject* parent, Vec3 at) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition(at);
    return obj;
}

engine::SkeletonAnimation* Skeleton(SceneObject* obj, const std::string& name, const std::string& layer, int order,
                                    const char* animation = nullptr) {
    auto* art = obj->AddComponent<engine::SkeletonAnimation>();
    art->LoadSkeletonData(Skeletons + name);
    art->sortingLayerName = layer;
    art->sortingOrder = order;
    if (animation) art->SetAnimation(0, animation, true);
    return art;
}

// An animator whose integer "Action" picks the clip of that number, over a skeleton.
SceneObject* ActionFigure(SceneObject* root, const std::string& skeleton, const std::string& controllerName,
                          std::initializer_list<const char*> clips) {
    engine::AnimatorControllerBuilder b(controllerName);
    b.Int("Action");
    int n = 0;
    for (const char* clip : clips) b.State(clip, {clip, 0.8f, true});
    b.Default(*clips.begin());
    for (const char* clip : clips) b.AnyStateTransition(clip).When("Action", engine::ConditionMode::Equals, static_cast<float>(n++));
    SceneObject* animator = SceneObject::Create("Animator", root);
    animator->AddComponent<engine::Animator>()->SetController(b.Build());
    auto* art = animator->AddComponent<engine::SkeletonAnimator>();
    art->LoadSkeletonData(Skeletons + skeleton);
    art->sortingLayerName = Figure_Layer;
    return animator;
}

// A label of the language table on a small world-space canvas.
engine::Text* WorldLabel(SceneObject* parent, const std::string& textId, Vec3 at, Vec2 size, int fontSize,
                         const std::string& layer, int order, engine::Color color) {
    SceneObject* obj = Child("Text", parent, at);
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    obj->AddComponent<engine::RectTransform>()->sizeDelta = size;
    obj->transform().SetLocalScale({0.01f, 0.01f, 1});
    engine::Text* label = P::KeyLabel(obj, textId, fontSize, color);
    label->alignment = engine::TextAlign::MiddleCenter;
    return label;
}

// ---- The thief ----

constexpr Vec3 Thief_Way_Points[] = {
    {-4, -9.5f, 0},   // 0 the street's start, where the police car waits
    {10, -9.5f, 0},   // 1 on the street; a released thief drops to this height
    {16.5f, -5, 0},   // 2 before the door
    {16.5f, -1, 0},   // 3 the door
    {16.5f, 2.5f, 0}, // 4 just inside
    {17.5f, 9, 0},    // 5 his place in the room
    {40, -9.5f, 0},   // the car drives off to the street's far end
};

SceneObject* BuildThief(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("EventThief", parent);
    root->transform().SetLocalScale({1.3f, 1.3f, 1});
    Child("Shadow", root, {0, 0.05f, 0})->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Resources::Current().FindSprite(Pack, "Shadow");
    SceneObject* animator =
        ActionFigure(root, "Thief", "Thief", {"Idle", "Walk", "Packing", "Packed", "Tap"});
    // The box the rope is dropped on; the tied thief is pressed on his drag area instead.
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->size = {2.2f, 3.2f};
    box->offset = {0, 1.6f};
    SceneObject* drag = Child(ThiefDragAndDrop::Drag_Area_Child, root, {0, 0, 0});
    auto* dragBox = drag->AddComponent<engine::BoxCollider2D>();
    dragBox->size = {2.6f, 3.6f};
    dragBox->offset = {0, 1.6f};
    // The role's tap child: the thief does nothing on a tap.
    Child("Button", root, {0, 0, 0})->AddComponent<engine::Button>();
    SceneObject* tip = Child("Tip", root, {0, 4.4f, 0});
    Skeleton(tip, "ThiefTip", LayerConstant::Info_Layer, 30000, "Tip1");
    tip->SetActive(false);

    root->AddComponent<engine::Body2D>();
    root->AddComponent<PathFinding>()->characterType = CharacterConstant::Thief_Type;
    auto* thief = root->AddComponent<Thief>();
    thief->animatorObj = animator;
    thief->tipObj = tip;
    thief->walkAnimationClipArr = {engine::AnimatorClip{"Walk_1", 0.7f, true}, engine::AnimatorClip{"Walk_2", 0.5f, true},
                                   engine::AnimatorClip{"Walk_3", 0.35f, true}};
    root->AddComponent<ThiefDragAndDrop>();
    return root;
}

SceneObject* BuildThiefOpening(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("EventThiefOpen", parent);
    SceneObject* from = Child("Position_0", root, {-3, 12, 0});
    SceneObject* stop = Child("Position_1", root, {9, 12, 0});
    SceneObject* chef = Child("Chef", root, {-3, 12, 0});
    chef->transform().SetLocalScale({1.4f, 1.4f, 1});
    Skeleton(chef, "OpeningChef", LayerConstant::Info_Layer, 30000, "Idle");
    // His warning, over his head to the right, read in the player's language. The bubble pops
    // open by its scale; its picture and words are drawn larger inside it, to read at a glance.
    SceneObject* bubble = Child("Bubble", chef, {4.6f, 6.6f, 0});
    SceneObject* bubbleArt = Child("Art", bubble, {0, 0, 0});
    bubbleArt->transform().SetLocalScale({1.6f, 1.6f, 1});
    auto* art = bubbleArt->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::Resources::Current().FindSprite(Pack, "OpeningBubble");
    art->sortingLayerName = LayerConstant::Info_Layer;
    art->sortingOrder = 30001;
    WorldLabel(bubbleArt, "Event_Thief_Open_Tip", {0, 0, 0}, {700, 260}, 44, LayerConstant::Info_Layer, 30002, P::kBrown);
    auto* open = root->AddComponent<EventThiefOpen>();
    open->positionArray = {from, stop};
    open->chefObj = chef;
    open->openingTipObj = bubble;
    return root;
}

SceneObject* BuildThiefManager(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("EventThiefManager", parent);
    SceneObject* points = SceneObject::Create("WayPoints", root);
    std::vector<engine::Ref<SceneObject>> wayPoints;
    int n = 0;
    for (const Vec3& at : Thief_Way_Points) wayPoints.emplace_back(Child("WayPoint_" + std::to_string(n++), points, at));

    // The drop zone on the pavement right of the door, where the police pick him up.
    SceneObject* area = Child("EventArea", root, {27.5f, -7, 0});
    auto* areaArt = area->AddComponent<engine::SpriteRenderer>();
    areaArt->sprite = engine::Resources::Current().FindSprite(Pack, "EventArea");
    areaArt->sortingLayerName = LayerConstant::Object_Layer;
    areaArt->sortingOrder = 500;
    area->AddComponent<engine::BoxCollider2D>()->size = {9, 5.2f};
    WorldLabel(area, "Event_Thief_Area", {0, 0, 0}, {860, 300}, 78, LayerConstant::Object_Layer, 501, P::kCream);

    SceneObject* car = Child("EventCar", root, Thief_Way_Points[0]);
    Skeleton(car, "PoliceCar", LayerConstant::Info_Layer, 500, "Idle");
    car->transform().SetLocalScale({1.4f, 1.4f, 1});
    car->AddComponent<EventCar>();

    SceneObject* thief = BuildThief(root);

    // The rope waits at the floor's left edge, half way up the room where nothing stands, sliding
    // in from off the screen.
    SceneObject* rope = Child("Rope", root, {-7.5f, 14, 0});
    rope->transform().SetLocalScale({1.3f, 1.3f, 1});
    auto* ropeArt = rope->AddComponent<engine::SpriteRenderer>();
    ropeArt->sprite = engine::Resources::Current().FindSprite(Pack, "Rope");
    ropeArt->sortingLayerName = LayerConstant::Menu_Layer;
    ropeArt->sortingOrder = 30000;
    auto* knot = Child("Knot", rope, {0.9f, -0.9f, 0})->AddComponent<engine::SpriteRenderer>();
    knot->sprite = engine::Resources::Current().FindSprite(Pack, "RopeKnot");
    knot->sortingLayerName = LayerConstant::Menu_Layer;
    knot->sortingOrder = 30001;
    rope->AddComponent<engine::BoxCollider2D>()->size = {3.0f, 3.0f};

    SceneObject* opening = BuildThiefOpening(root);

    auto* manager = root->AddComponent<EventThiefManager>();
    manager->wayPointArray = std::move(wayPoints);
    manager->thiefObj = thief;
    manager->ropeObj = rope;
    manager->eventCarObj = car;
    manager->eventArea = area;
    manager->eventThiefOpen = opening->GetComponent<EventThiefOpen>();
    rope->AddComponent<RopeDragAndDrop>();
    return root;
}

// ---- The cola mini-game ----

SceneObject* BuildColaManager(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("EventColaManager", parent);
    SceneObject* points = SceneObject::Create("WayPoints", root);
    std::vector<engine::Ref<SceneObject>> wayPoints;
    int n = 0;
    for (const Vec3& at : {Vec3{38, -10, 0}, Vec3{24, -10, 0}, Vec3{-5, -10, 0}})
        wayPoints.emplace_back(Child("WayPoint_" + std::to_string(n++), points, at));
    SceneObject* seller = Child("ColaGirl", root, {38, -10, 0});
    seller->transform().SetLocalScale({1.3f, 1.3f, 1});
    SceneObject* animator = ActionFigure(seller, "ColaGirl", "ColaGirl", {"Idle", "Walk"});
    seller->AddComponent<engine::Body2D>();
    seller->AddComponent<PathFinding>();
    auto* walker = seller->AddComponent<EventCola>();
    walker->animatorObj = animator;
    // The game's sign, over the middle of the screen; it plays while the level stands paused.
    SceneObject* sign = Child("ColaEvent", root, {17.5f, 27, 0});
    sign->transform().SetLocalScale({1.5f, 1.5f, 1});
    Skeleton(sign, "ColaSign", LayerConstant::Top_Layer, 31000);

    auto* manager = root->AddComponent<EventColaManager>();
    manager->wayPointArray = std::move(wayPoints);
    manager->colaObj = seller;
    manager->colaSignObj = sign;
    return root;
}

// The game's window on the level canvas: a dark cover that takes the taps, the panel with its
// title and the line where the runners should meet, and the three marks they run between.
SceneObject* BuildColaWindow(SceneObject* parent) {
    // Over everything of the level (the guests' order bubbles too); the runners and the sign, world
    // figures on the same layer, are drawn over it.
    SceneObject* root = P::SortedOver("EventColaWindow", parent, LayerConstant::Top_Layer, 30500);
    SceneObject* cover = P::Stretched("TapArea", root);
    P::Flat(cover, {0, 0, 0, 0.45f}, true);
    cover->AddComponent<engine::Button>();
    SceneObject* panel = P::Rect("Panel", root, {1000, 700}, {0, -60});
    P::Picture(panel, Pack, "ColaPanel");
    engine::Text* title = P::KeyLabel(P::Rect("Title", panel, {900, 110}, {0, 270}), "Event_Cola_Title", 64, P::kCream);
    title->alignment = engine::TextAlign::MiddleCenter;
    engine::Text* tip = P::KeyLabel(P::Rect("Tip", panel, {940, 70}, {0, -295}), "Event_Cola_Tip", 42, P::kCream);
    tip->alignment = engine::TextAlign::MiddleCenter;
    P::Art("Middle", panel, {30, 420}, {0, -20}, Pack, "ColaMiddle");
    SceneObject* left = P::Art("Left", panel, {60, 60}, {-440, -220}, Pack, "ColaMark");
    SceneObject* middle = P::Art("Center", panel, {60, 60}, {0, -220}, Pack, "ColaMark");
    SceneObject* right = P::Art("Right", panel, {60, 60}, {440, -220}, Pack, "ColaMark");
    auto* window = root->AddComponent<EventColaWindow>();
    window->positionTransform = {left, middle, right};
    engine::Ref<EventColaWindow> self(window);
    cover->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (EventColaWindow* w = self.get()) w->OnClick();
    });
    return root;
}

// A runner of the game, from the level's pool: it moves while the level stands paused.
SceneObject* BuildColaRunner(SceneObject* parent, const std::string& name) {
    SceneObject* root = SceneObject::Create(name, parent);
    root->transform().SetLocalScale({1.6f, 1.6f, 1});
    engine::SkeletonAnimation* art = Skeleton(root, name, LayerConstant::Top_Layer, 31010, "Run");
    art->pauseProof = true;
    return root;
}

// ---- The take-out boy ----

SceneObject* BuildTakeOutBoy(SceneObject* parent) {
    SceneObject* root = SceneObject::Create(TakeOutBoy::Name_Part, parent);
    root->transform().SetLocalScale({1.3f, 1.3f, 1});
    Child("Shadow", root, {0, 0.05f, 0})->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Resources::Current().FindSprite(Pack, "Shadow");
    SceneObject* figure = Child(TakeOutBoy::Animation_Child, root, {0, 0, 0});
    Skeleton(figure, "TakeOutBoy", Figure_Layer, 0, "Idle");
    // His bubble and bar stand over his cap (he is taller than a guest).
    AddCoinWord(root, {-1.6f, 1.4f, 0});
    AddOrderBubbles(root, {0, 5.3f, 0});
    AddPatienceBar(root, {0, 3.8f, 0});
    // Dishes are dropped on him; his hint shows while a dish is picked up.
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->size = {2.2f, 3.2f};
    box->offset = {0, 1.6f};
    AddDishesTarget(root, figure);
    root->AddComponent<TakeOutBoy>();
    return root;
}

SceneObject* BuildTakeOutManager(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("EventTakeOutManager", parent);
    BuildTakeOutBoy(root);
    root->AddComponent<EventTakeOutManager>();
    return root;
}

// ---- The parade ----

SceneObject* BuildParadeManager(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("EventParadeManager", parent);
    SceneObject* girl = Child(EventParadeManager::Girl_Child, root, {35, -10, 0});
    girl->transform().SetLocalScale({1.4f, 1.4f, 1});
    SceneObject* figure = Child("Animation", girl, {0, 0, 0});
    Skeleton(figure, "BunnyGirl", Figure_Layer, 0, "Walk");
    TapArea(girl, {2.6f, 4.0f}, {0, 2.0f});
    root->AddComponent<EventParadeManager>();
    return root;
}

}  // namespace

void RegisterLevelBigEventTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(TemplatePathConstant::Event_Thief_Manager, BuildThiefManager);
    Resources::RegisterTemplate(TemplatePathConstant::Event_Cola_Manager, BuildColaManager);
    Resources::RegisterTemplate(TemplatePathConstant::Event_Cola_Window, BuildColaWindow);
    Resources::RegisterTemplate(GameOtherConstant::EveryBody1_Path,
                                [](SceneObject* p) { return BuildColaRunner(p, GameOtherConstant::EveryBody1); });
    Resources::RegisterTemplate(GameOtherConstant::EveryBody2_Path,
                                [](SceneObject* p) { return BuildColaRunner(p, GameOtherConstant::EveryBody2); });
    Resources::RegisterTemplate(TemplatePathConstant::Event_TakeOut_Manager, BuildTakeOutManager);
    Resources::RegisterTemplate(TemplatePathConstant::Event_Parade_Manager, BuildParadeManager);
}

}  // namespace bistro
