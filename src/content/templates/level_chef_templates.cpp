// The kitchen's chef at the pass and the dish buttons of its menu: the chef (a skeleton with one
// skin per chef, driven by its animator) with its leaf effect, tap area, progress bar, timing wheel
// (face, success zone, needle), ingredient slots and tip, the menu frames for three and four
// dishes, and the backdrop behind an open menu.
#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_animator.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/utils/animation_constant.h"
#include "level/chef/chef_constant.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/chef_tap.h"
#include "level/chef/food_menu_button.h"
#include "level/hub/layer_constant.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/wheel/timing_wheel.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr const char* Chef_Pack = "Level/Chef";
constexpr const char* Chef_Skeleton = "Level/Chef/Chef";
constexpr const char* Leaf_Skeleton = "Level/Chef/Leaf";
constexpr const char* Tip_Skeleton = "Level/Chef/FieldTip";
constexpr const char* Tip_Food_Skeleton = "Level/Chef/FieldTipFood";
constexpr const char* Dish_Skeleton = "Level/Kitchen/Dish";
constexpr int Chef_Order = 40;
constexpr int Panel_Order = 60;
constexpr float Menu_Scale = 2.0f;
// Enough wedges of the wheel's zone fan for a whole turn.
constexpr int Zone_Wedges = 24;
// The level's view (camera centre) and the hall below the counter, in world units.
constexpr Vec2 View_Centre{17.5f, 14};
constexpr float Hall_Top = 22.4f;
constexpr float Hall_Height = 41.0f;
constexpr int Backdrop_Catch_Order = -32000;

SceneObject* Art(const std::string& name, SceneObject* parent, const std::string& sprite, Vec2 at, int order,
                 const char* layer = LayerConstant::Object_Layer) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    if (!sprite.empty()) {
        auto* art = obj->AddComponent<engine::SpriteRenderer>();
        art->sprite = engine::Resources::Current().FindSprite(Chef_Pack, sprite);
        art->sortingLayerName = layer;
        art->sortingOrder = order;
    }
    return obj;
}

SceneObject* TapArea(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, bool dish) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    obj->AddComponent<engine::BoxCollider2D>()->size = size;
    if (dish)
        obj->AddComponent<FoodMenuTap>();
    else
        obj->AddComponent<ChefTap>();
    return obj;
}

// The chef's animator: the integer "Action" holds the animation state (ChefConstant: 1 up, 2 idle,
// 3 chosen, 4 cook, 5 hold, 6 back, 7 down). Coming up and seeing a dish off play once and then idle
// while "Action" still says so.
engine::AnimatorControllerPtr ChefController() {
    struct Clip {
        const char* state;
        int action;
        float seconds;
        bool loop;
    };
    static constexpr Clip clips[] = {
        {"Idle", ChefConstant::Chef_Idle, 1.6f, true},  {"Up", ChefConstant::Chef_Up, 0.6f, false},
        {"Chosen", ChefConstant::Chef_Chosen, 0.6f, true}, {"Cook", ChefConstant::Chef_Cook, 0.5f, true},
        {"Hold", ChefConstant::Chef_Hold, 1.0f, true},  {"Back", ChefConstant::Chef_Back, 0.5f, false},
        {"Down", ChefConstant::Chef_Down, 0.6f, false},
    };
    engine::AnimatorControllerBuilder b("Chef");
    b.Int(AnimationConstant::Action);
    for (const Clip& c : clips) b.State(c.state, {c.state, c.seconds, c.loop});
    b.State("UpDone", {"Idle", 1.6f, true});
    b.State("BackDone", {"Idle", 1.6f, true});
    b.Default("Idle");
    const auto equals = engine::ConditionMode::Equals;
    b.Transition("Up", "UpDone").When(AnimationConstant::Action, equals, ChefConstant::Chef_Up).ExitTime(1);
    b.Transition("Back", "BackDone").When(AnimationConstant::Action, equals, ChefConstant::Chef_Back).ExitTime(1);
    std::vector<const char*> states;
    for (const Clip& c : clips) states.push_back(c.state);
    states.push_back("UpDone");
    states.push_back("BackDone");
    const std::string up = "Up", back = "Back";
    for (const Clip& c : clips)
        for (const char* from : states) {
            const std::string source = from;
            if (source == c.state || (c.state == up && source == "UpDone") || (c.state == back && source == "BackDone"))
                continue;
            b.Transition(source, c.state).When(AnimationConstant::Action, equals, static_cast<float>(c.action));
        }
    return b.Build();
}

engine::SkeletonAnimation* Skeleton(SceneObject* obj, const std::string& path, int order,
                                    const char* layer = LayerConstant::Object_Layer) {
    auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(path);
    skeleton->sortingLayerName = layer;
    skeleton->sortingOrder = order;
    return skeleton;
}

// A line of world text on its own canvas: pixels are a hundredth of a unit.
engine::Text* WorldText(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, int fontSize,
                        engine::TextAlign align) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    obj->transform().SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingLayerName = LayerConstant::Top_Layer;
    canvas->sortingOrder = Panel_Order + 3;
    obj->AddComponent<engine::RectTransform>()->sizeDelta = {size.x * 100, size.y * 100};
    engine::Text* text = ui_parts::Label(obj, fontSize, ui_parts::kBrown);
    text->alignment = align;
    return text;
}

SceneObject* BuildChef(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("ChefRoleButton", parent);
    Art("Counter", root, "Counter", {0, 0.2f}, Chef_Order + 2);
    // The cook: a skeleton with one skin per chef, following the "Action" of its animator.
    SceneObject* body = SceneObject::Create("Animation", root);
    body->AddComponent<engine::Animator>()->SetController(ChefController());
    auto* cook = body->AddComponent<engine::SkeletonAnimator>();
    cook->LoadSkeletonData(Chef_Skeleton);
    cook->sortingLayerName = LayerConstant::Object_Layer;
    cook->sortingOrder = Chef_Order;
    SceneObject* leaf = SceneObject::Create("LeafEffect", root);
    leaf->transform().SetLocalPosition({0, 0.3f, 0});
    Skeleton(leaf, Leaf_Skeleton, Chef_Order + 3);
    TapArea("Button", root, {0, 2.4f}, {3.2f, 5.0f}, false);

    SceneObject* bar = Art("LoadingBG", root, "LoadingBG", {0, 5.6f}, Panel_Order, LayerConstant::Top_Layer);
    Art("Loading", bar, "LoadingFill", {-1.1f, 0}, Panel_Order + 1, LayerConstant::Top_Layer);
    SceneObject* icon = SceneObject::Create("FoodIcon", bar);
    icon->transform().SetLocalPosition({-1.5f, 0, 0});
    icon->transform().SetLocalScale({0.7f, 0.7f, 1});
    Skeleton(icon, Dish_Skeleton, Panel_Order + 2, LayerConstant::Top_Layer);
    Art("Num", bar, "", {1.5f, 0}, Panel_Order + 2, LayerConstant::Top_Layer)
        ->AddComponent<engine::SpriteRenderer>()
        ->sortingLayerName = LayerConstant::Top_Layer;

    SceneObject* wheel = Art("WheelPanel", root, "WheelFace", {0, 7.4f}, Panel_Order, LayerConstant::Top_Layer);
    wheel->transform().SetLocalScale({1.4f, 1.4f, 1});
    Art("Range", wheel, "WheelRange_10", {0, 0}, Panel_Order + 1, LayerConstant::Top_Layer);
    // The zone is centred on 180 degrees, the bottom of the face, where the needle passes at 2.5 s;
    // the wheel spreads these wedges over it.
    SceneObject* fan = Art("ZoneFan", wheel, "", {0, 0}, 0);
    for (int i = 0; i < Zone_Wedges; ++i)
        Art("Wedge_" + std::to_string(i), fan, "WheelZoneWedge", {0, 0}, Panel_Order + 2, LayerConstant::Top_Layer);
    Art("Center", wheel, "WheelNeedle", {0, 0}, Panel_Order + 3, LayerConstant::Top_Layer);
    Art("Hub", wheel, "WheelHub", {0, 0}, Panel_Order + 4, LayerConstant::Top_Layer);
    // The zone's percentage beside the face, where the turning needle never passes over it.
    engine::Text* percent = WorldText(TimingWheel::Percent_Name, wheel, {2.42f, 1.1f}, {1.6f, 0.75f}, 56,
                                      engine::TextAlign::MiddleLeft);
    percent->fontStyle = engine::FontStyle::Bold;
    percent->outlineColor = ui_parts::kCream;
    TapArea("Button", wheel, {0, 0}, {3.0f, 3.0f}, false);
    wheel->AddComponent<TimingWheel>();

    SceneObject* slots = Art("FoodMeterialPanel", root, "", {0, 0}, 0);
    for (int i = 0; i < 3; ++i)
        Art("Slot_" + std::to_string(i), slots, "MaterialSlot", {-1.0f + static_cast<float>(i), -0.6f},
            Chef_Order + 4);
    // The ingredient tip: a bubble beside the chef's head asking for the missing ingredient.
    SceneObject* tip = Art("FoodFieldTipPanel", root, "", {1.9f, 4.0f}, 0);
    Skeleton(SceneObject::Create("DeviceAnimation", tip), Tip_Skeleton, Panel_Order, LayerConstant::Top_Layer);
    SceneObject* want = SceneObject::Create("FoodFieldAnimation", tip);
    want->transform().SetLocalPosition({0, 0.75f, 0});
    Skeleton(want, Tip_Food_Skeleton, Panel_Order + 1, LayerConstant::Top_Layer);

    // The dish menu, drawn twice the size of its layout units so the dishes read and take taps well.
    SceneObject* menu = Art("FoodMenuPanel", root, "", {0, 7.2f}, 0);
    menu->transform().SetLocalScale({Menu_Scale, Menu_Scale, 1});
    SceneObject* bg = Art("InfoBG", menu, "", {0, 0}, 0);
    Art("Frame3", bg, "MenuFrame3", {0, 0}, Panel_Order, LayerConstant::Top_Layer);
    Art("Frame4", bg, "MenuFrame4", {0, 0}, Panel_Order, LayerConstant::Top_Layer)->SetActive(false);
    // Point down at the chef: the arrow's apex is its top, so it is turned over under the frame.
    Art("MealMenuArrow", bg, "MenuArrow", {-0.8f, -1.32f}, Panel_Order, LayerConstant::Top_Layer)
        ->transform()
        .SetLocalRotation(180);
    Art("FoodList", menu, "", {-1.6f, 0}, 0);

    root->AddComponent<ChefRoleButton>();
    return root;
}

SceneObject* BuildFoodMenuButton(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("FoodMenuButton", parent);
    Art("Frame", root, "DishButton", {0, 0}, Panel_Order + 1, LayerConstant::Top_Layer);
    SceneObject* dish = SceneObject::Create("Animation", root);
    dish->transform().SetLocalPosition({0, -0.12f, 0});
    Skeleton(dish, Dish_Skeleton, Panel_Order + 2, LayerConstant::Top_Layer);
    Art("Num", root, "", {-0.45f, 0.45f}, 0)->AddComponent<engine::SpriteRenderer>()->sortingLayerName =
        LayerConstant::Top_Layer;
    // The cook time and the word for seconds along the top edge.
    WorldText("TimeText", root, {0.05f, 0.46f}, {0.7f, 0.34f}, 30, engine::TextAlign::MiddleRight);
    SceneObject* second = Art("SecondText", root, "", {0.5f, 0.44f}, 0);
    second->transform().SetLocalScale({0.4f, 0.4f, 1});
    auto* word = second->AddComponent<engine::SpriteRenderer>();
    word->sortingLayerName = LayerConstant::Top_Layer;
    word->sortingOrder = Panel_Order + 3;
    Art("Black", root, "DishShade", {0, 0}, Panel_Order + 4, LayerConstant::Top_Layer);
    TapArea("Button", root, {0, 0}, {1.4f, 1.4f}, true);
    root->AddComponent<FoodMenuButton>();
    return root;
}

// The backdrop behind an open dish menu: the hall below the counter dims, and a tap that lands on
// nothing else closes the menu. Its catcher spans the whole view but ranks below every other tap
// area (its sort key is the lowest of the level), so chefs, dishes, fields and machines still take
// their taps, and a dish dropped on a seat still finds the seat first.
SceneObject* BuildBlackBG(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("BlackBG", parent);
    root->transform().SetLocalPosition({View_Centre.x, View_Centre.y, 0});
    auto* rank = root->AddComponent<engine::SpriteRenderer>();
    rank->sortingLayerName = "Default";
    rank->sortingOrder = Backdrop_Catch_Order;
    root->AddComponent<engine::BoxCollider2D>()->size = {60, 100};
    root->AddComponent<BlackBGTap>();
    SceneObject* shade = Art("Shade", root, "Backdrop", {0, Hall_Top - View_Centre.y - Hall_Height / 2}, -50,
                             LayerConstant::Info_Layer);
    shade->transform().SetLocalScale({1.2f, Hall_Height / 64.0f, 1});
    root->SetActive(false);
    return root;
}

}  // namespace

void RegisterLevelChefTemplates() {
    engine::Resources::RegisterTemplate(GameChefManager::ChefRoleButton_Path, BuildChef);
    engine::Resources::RegisterTemplate(GameChefManager::FoodMenuButton_Path, BuildFoodMenuButton);
    engine::Resources::RegisterTemplate(GameChefManager::BlackBG_Path, BuildBlackBG);
}

}  // namespace bistro
