// The level scene's own templates: the six restaurant scene pictures
// ("prefabs/OperationPrefab/Scene/Scene_1" to "Scene_6"), each with its floor, street, kitchen,
// lamps and the decorations of the three decoration grades; the season effect over the scene
// ("prefabs/OperationPrefab/Scene/SceneEffect"); and the player's pause window
// ("prefabs/OperationPrefab/Pause/PauseWindow").
#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/physics/box_collider_2d.h"
#include "framework/base/template_path_constant.h"
#include "framework/ui/gray_button_with_parent.h"
#include "level/announce/animation_broad.h"
#include "level/hub/game_scene_constant.h"
#include "engine/ui/canvas.h"
#include "level/hub/layer_constant.h"
#include "level/hub/layer_utils.h"
#include "level/hub/object_layer_manager.h"
#include "level/hub/scene_object_show.h"
#include "level/pause/pause_window.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace P = ui_parts;

constexpr const char* Scene_Effect_Skeleton = "Level/SceneEffect";
constexpr const char* Door_Skeleton = "Level/Door";
constexpr const char* Steam_Skeleton = "Level/Decoration/Steam";
constexpr const char* Clock_Skeleton = "Level/Decoration/WallClock";
constexpr const char* Bell_Skeleton = "Level/Decoration/DoorBell";
constexpr const char* Pause_Pack = PauseWindow::PauseMenu_Pack;

// A world picture of a pack's sprite at a world position (the scene pictures stand at the origin).
SceneObject* Piece(const std::string& name, SceneObject* parent, const std::string& pack, const std::string& sprite,
                   Vec3 position, const char* layer, int order) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition(position);
    auto* art = obj->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::Resources::Current().FindSprite(pack, sprite);
    art->sortingLayerName = layer;
    art->sortingOrder = order;
    return obj;
}

SceneObject* Skeleton(const std::string& name, SceneObject* parent, const std::string& data, Vec3 position,
                      const char* layer, int order, const std::string& animation, bool loop) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition(position);
    auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(data);
    skeleton->sortingLayerName = layer;
    skeleton->sortingOrder = order;
    if (!animation.empty()) skeleton->SetAnimation(0, animation, loop);
    return obj;
}

// A tap area over a decoration; its AnimationBroad plays the decoration when it is tapped, and the
// decoration greys while pressed.
void DecorationButton(SceneObject* decoration, Vec2 size, Vec2 offset) {
    SceneObject* button = SceneObject::Create("Button", decoration);
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    collider->size = size;
    collider->offset = offset;
    button->AddComponent<engine::Button>();
    button->AddComponent<GrayButtonWithParent>();
}

AnimationBroad* Animate(SceneObject* decoration, BroadKind kind, BroadState state, float interval) {
    auto* broad = decoration->AddComponent<AnimationBroad>();
    broad->broadKind = kind;
    broad->state = state;
    broad->Interval_Time = interval;
    return broad;
}

// A decoration shown from a decoration grade on, sorted with the floor by its height.
SceneObject* Decoration(const std::string& name, SceneObject* parent, const std::string& pack, const std::string& sprite,
                        Vec3 position, int grade, std::vector<engine::Ref<SceneObject>>& sorted) {
    SceneObject* obj = Piece(name, parent, pack, sprite, position, LayerConstant::Object_Layer, 0);
    obj->AddComponent<SceneObjectShow>()->adornmentType = grade;
    sorted.emplace_back(obj);
    return obj;
}

struct SceneLook {
    int number;
    bool lanterns;  // strings of lanterns over the hall
    bool palms;     // palms by the street
};

SceneObject* BuildScenePicture(SceneObject* parent, const SceneLook& look) {
    const std::string pack = "Level/Scene_" + std::to_string(look.number);
    SceneObject* root = SceneObject::Create("Scene_" + std::to_string(look.number), parent);
    auto* show = root->AddComponent<SceneObjectShowManager>();
    auto* sorter = root->AddComponent<ObjectLayerManager>();
    const char* frame = LayerConstant::MapFrame_Layer;

    // ---- Bottom: street, front wall, floor, kitchen and back wall ----
    SceneObject* bottom = SceneObject::Create("Bottom", root);
    Piece("Street", bottom, pack, "Street", {-3.5f, -19, 0}, frame, -30);
    Piece("Sidewalk", bottom, pack, "Sidewalk", {-3.5f, -5, 0}, frame, -29);
    Piece("FrontWall", bottom, pack, "FrontWall", {-1, -2, 0}, frame, -20);
    Piece("DoorMat", bottom, pack, "DoorMat", {16.5f, -3.2f, 0}, frame, -19);
    Piece("Floor", bottom, pack, "Floor", {0, 0, 0}, frame, -40);
    for (int row = 1; row < 10; ++row)
        Piece("Plank_" + std::to_string(row), bottom, pack, "Plank", {0, 2.5f * static_cast<float>(row), 0}, frame, -39);
    Piece("Kitchen", bottom, pack, "Kitchen", {0, 24, 0}, frame, -38);
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 3; ++y)
            Piece("Tile", bottom, pack, "KitchenTile", {3.0f * static_cast<float>(x), 24.5f + 2.5f * static_cast<float>(y), 0},
                  frame, -37);
    Piece("Counter", bottom, pack, "Counter", {0, 22.5f, 0}, frame, -10);
    Piece("CounterTop", bottom, pack, "CounterTop", {0, 24.7f, 0}, frame, -9);
    // The back counter's machines stand side by side (a stove is 6 units wide), a unit apart.
    Piece("Stove_1", bottom, pack, "Stove", {4.5f, 29, 0}, frame, -8);
    Piece("Stove_2", bottom, pack, "Stove", {11.5f, 29, 0}, frame, -8);
    Piece("Sink", bottom, pack, "Sink", {23, 29.5f, 0}, frame, -8);
    Piece("Fridge", bottom, pack, "Fridge", {33, 29, 0}, frame, -8);
    Piece("BackWall", bottom, pack, "BackWall", {-1, 32, 0}, frame, -50);
    Piece("WallTrim", bottom, pack, "WallTrim", {-1, 32, 0}, frame, -49);
    Piece("Window_1", bottom, pack, "Window", {8, 37, 0}, frame, -48);
    Piece("Window_2", bottom, pack, "Window", {27, 37, 0}, frame, -48);
    Piece("Sign", bottom, pack, "Sign", {17.5f, 37.5f, 0}, frame, -48);
    // The entrance door opens when a customer passes it.
    SceneObject* door = Skeleton("Door", bottom, Door_Skeleton, {16.5f, -0.4f, 0}, frame, -17, "", false);
    show->doorObj = door;
    if (look.number == 2) {
        // The seaside diner's two street doors sway open at night; they stand on the pavement below
        // the shop signs, not over them.
        Skeleton("Outside_DoorDer", bottom, Door_Skeleton, {6.5f, -4, 0}, frame, -16, "", false);
        Skeleton("Outside_Der_1", bottom, Door_Skeleton, {26.5f, -4, 0}, frame, -16, "", false);
    }

    // ---- Lights: hidden until night falls ----
    SceneObject* lights = SceneObject::Create("Lights", root);
    const char* sub = LayerConstant::SubScene_Layer;
    struct Lamp {
        const char* name;
        Vec3 at;
        Vec3 scale;
    };
    const Lamp lamps[] = {{"Lamp_1", {9, 14, 0}, {1.3f, 1.3f, 1}},
                          {"Lamp_2", {25, 14, 0}, {1.3f, 1.3f, 1}},
                          {"Light", {17.5f, 20, 0}, {2.2f, 1.8f, 1}}};
    for (const Lamp& lamp : lamps) {
        SceneObject* glow = Piece(lamp.name, lights, pack, "Glow", lamp.at, sub, 20);
        glow->transform().SetLocalScale(lamp.scale);
        glow->SetActive(false);
    }

    // ---- Above: decorations by grade ----
    SceneObject* above = SceneObject::Create("Above", root);
    std::vector<engine::Ref<SceneObject>>& sorted = sorter->objArray;
    for (Vec3 at : {Vec3{1.5f, 1.5f, 0}, Vec3{33.5f, 1.5f, 0}, Vec3{1.5f, 21, 0}, Vec3{33.5f, 21, 0}}) {
        SceneObject* plant = Decoration("Plant", above, pack, "Plant", at, 0, sorted);
        Piece("Pot", plant, pack, "Pot", {0, -1.6f, 0}, LayerConstant::Object_Layer, 0);
    }
    SceneObject* rug = Piece("Rug", above, pack, "Rug", {16.5f, 5.5f, 0}, frame, -30);
    rug->AddComponent<SceneObjectShow>()->adornmentType = 0;
    // The shop signs on the front wall, either side of the door and whole on the screen.
    for (float x : {6.5f, 26.5f}) {
        SceneObject* awning = Piece("Awning", above, pack, "Awning", {x, 0, 0}, frame, -18);
        awning->AddComponent<SceneObjectShow>()->adornmentType = 1;
    }
    SceneObject* wall = SceneObject::Create("Wall", above);
    for (float x : {2.5f, 32.5f}) {
        SceneObject* painting = Piece("Painting", wall, pack, "Painting", {x, 37, 0}, frame, -47);
        painting->AddComponent<SceneObjectShow>()->adornmentType = 1;
    }
    for (float x : {8.0f, 27.0f}) {
        SceneObject* shelf = Piece("Shelf", wall, pack, "Shelf", {x, 34.2f, 0}, frame, -47);
        shelf->AddComponent<SceneObjectShow>()->adornmentType = 1;
    }
    for (Vec3 at : {Vec3{8, 9.9f, 0}, Vec3{22, 9.9f, 0}, Vec3{8, 19.9f, 0}, Vec3{22, 19.9f, 0}})
        Decoration("Candle", above, pack, "Candle", at, 2, sorted);
    SceneObject* bunting = Piece("Bunting", above, pack, "Bunting", {17.5f, 31.2f, 0}, frame, -46);
    bunting->AddComponent<SceneObjectShow>()->adornmentType = 2;
    if (look.lanterns)
        for (float x : {5.0f, 12.0f, 23.0f, 30.0f}) {
            SceneObject* lantern = Piece("Lantern", above, pack, "Lantern", {x, 30.5f, 0}, frame, -45);
            lantern->AddComponent<SceneObjectShow>()->adornmentType = 1;
        }
    // Animated decorations, still from nightfall on: steam puffs from the stoves now and then, the
    // kitchen clock swings its pendulum every 12 s, the bell by the door rings when tapped. The
    // clock takes no taps: it hangs over the chefs, whose dishes are dragged from under it.
    const float steamInterval[] = {7.0f, 9.0f};
    const float stoveX[] = {4.5f, 11.5f};
    for (int i = 0; i < 2; ++i) {
        SceneObject* steam = Skeleton("Steam", above, Steam_Skeleton, {stoveX[i], 31.1f, 0}, frame, -7, "", false);
        steam->AddComponent<SceneObjectShow>()->adornmentType = 0;
        Animate(steam, BroadKind::WorkAnimation, BroadState::Auto, steamInterval[i]);
    }
    SceneObject* clock = Skeleton("WallClock", above, Clock_Skeleton, {18.5f, 30.2f, 0}, frame, -7, "", false);
    clock->AddComponent<SceneObjectShow>()->adornmentType = 0;
    Animate(clock, BroadKind::Defalut, BroadState::Auto, 12.0f);
    SceneObject* bell = SceneObject::Create("DoorBell", above);
    bell->transform().SetLocalPosition({19.8f, 1.9f, 0});
    bell->AddComponent<SceneObjectShow>()->adornmentType = 1;
    Skeleton("Animator", bell, Bell_Skeleton, {0, 0, 0}, frame, -16, "", false);
    DecorationButton(bell, {1.4f, 1.6f}, {0, -0.6f});
    Animate(bell, BroadKind::SceneAnimation, BroadState::OnClick, 10.0f);

    // A centre piece that blocks the floor; none of our scenes stands one in the hall.
    SceneObject* center = SceneObject::Create("CenterObject", above);
    center->SetActive(false);

    // ---- Loose decorations outside the picture's grades tree ----
    if (look.palms)
        for (float x : {1.0f, 34.0f}) {
            SceneObject* palm = Piece("Palm", root, pack, "Palm", {x, -6, 0}, LayerConstant::Object_Layer, 0);
            auto* grade = palm->AddComponent<SceneObjectShow>();
            grade->adornmentType = 1;
            show->otherSceneObj.emplace_back(grade);
            sorted.emplace_back(palm);
        }
    return root;
}

SceneObject* BuildSceneEffect(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("SceneEffect", parent);
    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(Scene_Effect_Skeleton);
    skeleton->sortingLayerName = LayerConstant::SubScene_Layer;
    skeleton->sortingOrder = 10;
    return root;
}

// ---- Pause window ----

constexpr engine::Color kInk{0.48f, 0.25f, 0.09f, 1};

SceneObject* PauseButton(const std::string& name, SceneObject* parent, Vec2 size, Vec2 at, const std::string& face,
                         const std::string& word) {
    SceneObject* part = P::Rect(name, parent, size, at);
    P::Button("Button", part, size, {0, 0}, Pause_Pack, face);
    // The word picture comes from the language's font pack when the window is set up.
    SceneObject* text = P::Rect("ImageText", part, {260, 90}, {0, 0});
    P::Picture(text, "UI/FontPack/1", word);
    return part;
}

SceneObject* AimRow(const std::string& name, SceneObject* parent, float y) {
    SceneObject* row = P::Rect(name, parent, {760, 150}, {0, y});
    P::Picture(row, Pause_Pack, "AimRow");
    P::Label(P::Rect("AimText", row, {560, 120}, {-70, 0}), 36, kInk, false);
    SceneObject* star = P::Rect("Star", row, {90, 90}, {310, 0});
    P::Picture(star, Pause_Pack, "StarEmpty");
    SceneObject* high = P::Rect("HightStar", star, {90, 90}, {0, 0});
    P::Picture(high, Pause_Pack, "StarFull");
    high->SetActive(false);
    return row;
}

SceneObject* Switch(const std::string& name, SceneObject* parent, float x, const std::string& icon, const std::string& key) {
    SceneObject* holder = P::Rect(name, parent, {300, 110}, {x, 0});
    SceneObject* button = P::Button("Button", holder, {300, 110}, {0, 0}, Pause_Pack, "Switch");
    P::Picture(P::Rect("Icon", button, {70, 70}, {-100, 0}), Pause_Pack, icon);
    P::Label(P::Rect("Text", button, {180, 80}, {35, 0}), 40, {1, 1, 1, 1});
    P::KeyLabel(P::Rect("Name", holder, {300, 50}, {0, 85}), key, 30, kInk, false);
    return holder;
}

SceneObject* BuildPauseWindow(SceneObject* parent) {
    // Sorted over everything of the level, the customers' order bubbles and bars included.
    SceneObject* root = P::SortedOver("PauseWindow", parent, LayerConstant::Top_Layer, LayerConstant::Window_Order);
    root->AddComponent<PauseWindow>();
    // The dark background takes every tap; a tap on it continues the game.
    SceneObject* black = P::Stretched("BlackBG", root);
    P::Flat(black, {0.08f, 0.05f, 0.03f, 0.6f}, true);
    black->AddComponent<engine::Button>();

    SceneObject* panel = P::Rect("Continue", root, {860, 1160}, {0, 1500});
    P::Picture(panel, Pause_Pack, "Panel", true);
    // Continue is a button of its own at the panel's foot, its word on it.
    P::Button("ContinueButton", panel, {460, 130}, {0, -440}, Pause_Pack, "ContinueTip");
    SceneObject* word = P::Rect("ImageText", panel, {380, 100}, {0, -440});
    P::Picture(word, "UI/FontPack/1", "PauseMenu_ButtonWord_1");

    SceneObject* top = P::Rect("Top", panel, {760, 160}, {0, -290});
    Switch("MusicBtn", top, -190, "MusicIcon", "Pause_Music");
    Switch("SFXBtn", top, 190, "SFXIcon", "Pause_SFX");

    SceneObject* aims = P::Rect("AimContent", panel, {800, 800}, {0, 160});
    SceneObject* title = P::Rect("Title", aims, {640, 150}, {0, 330});
    P::Picture(title, Pause_Pack, "Ribbon");
    // "M - D" in digits as tall as the ribbon allows (a digit's picture is a tall cell with its
    // numeral in the middle).
    SceneObject* content = P::Rect("Content", title, {400, 130}, {-30, 0});
    P::Picture(P::Rect("Month", content, {84, 300}, {-85, 0}), Pause_Pack, "PauseMenu_Num_1");
    P::Label(P::Rect("Dash", content, {60, 120}, {-20, 0}), 84, {1, 0.96f, 0.86f, 1})->text = "-";
    P::Picture(P::Rect("Level_1", content, {84, 300}, {40, 0}), Pause_Pack, "PauseMenu_Num_1");
    P::Picture(P::Rect("Level_2", content, {84, 300}, {110, 0}), Pause_Pack, "PauseMenu_Num_1");
    AimRow("AimTip_1", aims, 170);
    AimRow("AimTip_2", aims, 0);
    AimRow("AimTip_3", aims, -170);
    SceneObject* icon = P::Rect("ChallengeIcon", aims, {240, 240}, {0, 305});
    P::Picture(P::Rect("EventBG", icon, {240, 240}, {0, 0}), Pause_Pack, "EventBG");
    P::Picture(P::Rect("EventPic", icon, {160, 160}, {0, 0}), Pause_Pack, "EventPic");
    icon->SetActive(false);

    PauseButton("Back", root, {330, 170}, {-780, -650}, "BackButton", "PauseMenu_ButtonWord_2");
    PauseButton("Again", root, {330, 170}, {780, -650}, "AgainButton", "PauseMenu_ButtonWord_3");
    root->SetActive(false);
    return root;
}

}  // namespace

void RegisterLevelHubTemplates() {
    const SceneLook looks[] = {{1, false, false}, {2, false, true}, {3, false, false},
                               {4, true, false},  {5, false, true}, {6, true, false}};
    for (const SceneLook& look : looks)
        engine::Resources::RegisterTemplate(
            std::string(GameSceneConstant::Scene_Path) + "Scene_" + std::to_string(look.number),
            [look](SceneObject* parent) { return BuildScenePicture(parent, look); });
    engine::Resources::RegisterTemplate(GameSceneConstant::Scene_Effect_Path, BuildSceneEffect);
    engine::Resources::RegisterTemplate(TemplatePathConstant::PauseWindow, BuildPauseWindow);
}

}  // namespace bistro
