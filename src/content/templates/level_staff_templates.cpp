// The level's staff and small flying things: the two waiters (Pudding and Glutinous Rice), the
// street figures, the flying coin and star, the top bar and the full-screen announcements.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/templates/templates.h"
#include "content/templates/world_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/base/character_constant.h"
#include "level/announce/animation_event_constant.h"
#include "level/announce/animation_event_manager.h"
#include "level/floor/path_finding.h"
#include "level/hub/layer_constant.h"
#include "level/hub/role_layer_manager.h"
#include "level/passby/passby.h"
#include "level/passby/passer.h"
#include "level/role/role_constant.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_model.h"
#include "level/topbar/topbar_view.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_id.h"
#include "levelplay/events/event_sleep_manager.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/gold.h"
#include "level/wallet/star.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Staff_Pack = "Level/Staff";
constexpr const char* Topbar_Pack = "UI/Topbar";
// The walking figures share the guests' shadow.
constexpr const char* Shadow_Pack = "Level/Customer";

// The waiters' animator: the integer "Action" picks the clip (the numbers of WaiterConstant).
engine::AnimatorControllerPtr WaiterController(const std::string& name) {
    struct Clip {
        const char* state;
        float seconds;
        bool loop;
    };
    static constexpr Clip clips[] = {
        {"Idle", 1.2f, true},     {"Walk", 0.8f, true},  {"Order", 1.0f, true},  {"Deliver", 0.8f, true},
        {"Welcome", 1.0f, true},  {"Fever", 0.6f, true}, {"Walk2", 0.5f, true},  {"Fall", 0.9f, false},
        {"Awake", 0.8f, false},
    };
    engine::AnimatorControllerBuilder b(name);
    b.Int("Action");
    // A tap on the sleeping waiter flinches him ("TmpHit" then "Hit"); "Action" waits until the
    // sleep event clears the flag.
    b.Bool(EventSleepManager::Flinch_Parameter);
    for (const Clip& c : clips) b.State(c.state, {c.state, c.seconds, c.loop});
    b.State("TmpHit", {"TmpHit", 0.08f, false});
    b.State("Hit", {"Hit", 0.3f, false});
    b.Default("Idle");
    int n = 0;
    for (const Clip& c : clips) {
        b.AnyStateTransition(c.state)
            .When("Action", engine::ConditionMode::Equals, static_cast<float>(n))
            .WhenFalse(EventSleepManager::Flinch_Parameter);
        ++n;
    }
    b.Transition("TmpHit", "Hit").ExitTime(1);
    return b.Build();
}

// The walkers' animator (passers-by and street figures): 0 stand, 1 walk.
engine::AnimatorControllerPtr WalkerController() {
    engine::AnimatorControllerBuilder b("Passby");
    b.Int("Action");
    b.State("Idle", {"Idle", 1.2f, true});
    b.State("Walk", {"Walk", 0.8f, true});
    b.Default("Idle");
    b.AnyStateTransition("Idle").When("Action", engine::ConditionMode::Equals, 0);
    b.AnyStateTransition("Walk").When("Action", engine::ConditionMode::Equals, 1);
    return b.Build();
}

// The animated picture of a walking figure: an Animator and the skeleton it drives.
SceneObject* Figure(SceneObject* root, const std::string& skeletonPath, engine::AnimatorControllerPtr controller,
                    const std::string& sortingLayer) {
    SceneObject* animator = SceneObject::Create("Animator", root);
    animator->AddComponent<engine::Animator>()->SetController(std::move(controller));
    auto* skeleton = animator->AddComponent<engine::SkeletonAnimator>();
    skeleton->LoadSkeletonData(skeletonPath);
    skeleton->sortingLayerName = sortingLayer;
    return animator;
}

// The shadow under a walking figure's feet, drawn just under the figure.
SceneObject* FigureShadow(SceneObject* root, const char* sortingLayer) {
    SceneObject* shadow = SceneObject::Create("Shadow", root);
    shadow->transform().SetLocalPosition({0, 0.05f, 0});
    auto* art = shadow->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::Resources::Current().FindSprite(Shadow_Pack, "Shadow");
    art->sortingLayerName = sortingLayer;
    art->sortingOrder = -1;
    return shadow;
}

// A walking figure is re-sorted by its height as it moves; the listed parts keep their orders
// relative to the figure's.
void FollowHeight(SceneObject* root, SceneObject* animator, std::vector<engine::Ref<SceneObject>> parts) {
    auto* layers = root->AddComponent<RoleLayerManager>();
    layers->animatorObj = animator;
    layers->needChangObjArray = std::move(parts);
}

SceneObject* BuildWaiter(SceneObject* parent, const std::string& name, uint8_t type, const std::string& skeleton) {
    SceneObject* root = SceneObject::Create(name, parent);
    // On the guests' layer inside the restaurant, so that waiters and guests are drawn by their
    // height among each other.
    SceneObject* shadow = FigureShadow(root, LayerConstant::Info_Layer);
    SceneObject* animator = Figure(root, skeleton, WaiterController(name), LayerConstant::Info_Layer);
    // The greeting bubble over the waiter's head, grown by the waiter when it greets.
    SceneObject* bubble = SceneObject::Create("Welcome", root);
    bubble->transform().SetLocalPosition({0, 3.4f, 0});
    auto* art = bubble->AddComponent<engine::SpriteRenderer>();
    art->sprite = engine::Resources::Current().FindSprite(Staff_Pack, "WelcomeBubble");
    art->sortingLayerName = LayerConstant::Info_Layer;
    art->sortingOrder = 30000;
    SceneObject* label = SceneObject::Create("Text_Weclome", bubble);
    auto* canvas = label->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingLayerName = LayerConstant::Info_Layer;
    canvas->sortingOrder = 30001;
    label->AddComponent<engine::RectTransform>()->sizeDelta = {560, 200};
    label->transform().SetLocalScale({0.025f, 0.025f, 1});
    engine::Text* text = P::Label(label, 64, P::kBrown);
    text->alignment = engine::TextAlign::MiddleCenter;
    TapArea(root, {2.2f, 3.2f}, {0, 1.6f});

    auto* walker = root->AddComponent<PathFinding>();
    walker->characterType = CharacterConstant::Waiter_Type;
    auto* waiter = root->AddComponent<WaiterID>();
    waiter->waiterType = type;
    waiter->animatorObj = animator;
    FollowHeight(root, animator, {shadow, bubble, label});
    return root;
}

SceneObject* BuildPudding(SceneObject* parent) {
    return BuildWaiter(parent, "PuddingPrefab", RoleConstant::BuDing_Role_Type, "Level/Waiter/Pudding");
}

SceneObject* BuildGlutinousRice(SceneObject* parent) {
    return BuildWaiter(parent, "GlutinousRicePrefab", RoleConstant::NuoMi_Role_Type, "Level/Waiter/GlutinousRice");
}

// A street figure walking left and right past the restaurant.
SceneObject* BuildPassby(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("Passby", parent);
    root->transform().SetLocalScale({Passby::Figure_Scale, Passby::Figure_Scale, 1});
    SceneObject* shadow = FigureShadow(root, LayerConstant::Object_Layer);
    SceneObject* animator = Figure(root, "Level/Passby/Passby", WalkerController(), LayerConstant::Object_Layer);
    TapArea(root, {1.8f, 3.0f}, {0, 1.5f});
    root->AddComponent<Passby>();
    FollowHeight(root, animator, {shadow});
    return root;
}

// A street figure walking a list of positions; the scene that places it fills posArray and starts it.
SceneObject* BuildPasser(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("Passer", parent);
    SceneObject* shadow = FigureShadow(root, LayerConstant::Object_Layer);
    SceneObject* animator = Figure(root, "Level/Passby/Passby", WalkerController(), LayerConstant::Object_Layer);
    root->AddComponent<Passer>();
    FollowHeight(root, animator, {shadow});
    return root;
}

// A flying coin or star: a first child with the skeleton of its spin.
SceneObject* BuildFlyer(SceneObject* parent, const std::string& name, const std::string& skeletonPath,
                        const std::string& idle) {
    SceneObject* root = SceneObject::Create(name, parent);
    SceneObject* art = SceneObject::Create("Animation", root);
    auto* skeleton = art->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(skeletonPath);
    skeleton->startingAnimation = idle;
    skeleton->startingLoop = true;
    // Above the floor, the customers and the tables: a coin is never hidden behind a guest.
    skeleton->sortingLayerName = LayerConstant::Fever_Layer;
    skeleton->sortingOrder = 5000;
    return root;
}

SceneObject* BuildGold(SceneObject* parent) {
    SceneObject* root = BuildFlyer(parent, GameOtherConstant::Gold, "Level/Wallet/Coin", "Spin");
    root->AddComponent<Gold>();
    return root;
}

SceneObject* BuildStar(SceneObject* parent) {
    SceneObject* root = BuildFlyer(parent, GameOtherConstant::Star, "Level/Wallet/Star", "Spin");
    root->AddComponent<Star>();
    return root;
}

// The top bar across the level screen: gold, the day's progress, the fever word and the pause button.
SceneObject* BuildTopbar(SceneObject* parent) {
    SceneObject* root = P::Rect("Topbar", parent, {0, 190});
    auto* rt = root->GetComponent<engine::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->SetAnchoredPosition({0, 0});

    // The fever bar hangs behind the bar and slides down to show the letters.
    SceneObject* fever = P::Rect("FeverBar", root, {520, 120}, {0, -40});
    P::Picture(fever, Topbar_Pack, "FeverBar");
    SceneObject* wordBg = P::Rect("WordBg", fever, {480, 96}, {0, -8});
    SceneObject* words = P::Rect("Words", wordBg, {480, 96});
    static const char* letters[] = {"Z", "A", "P", "P", "Z"};
    for (int i = 0; i < 5; ++i) {
        P::Art("Slot_" + std::to_string(i + 1), words, {80, 80}, {-176.0f + 88.0f * i, 0}, Topbar_Pack, "LetterSlot");
        SceneObject* word = P::Art("Word_" + std::to_string(i + 1), words, {80, 80}, {-176.0f + 88.0f * i, 0},
                                   Topbar_Pack, std::string("Letter_") + letters[i]);
        word->transform().SetLocalScale({0, 0, 0});
        word->SetActive(false);
    }
    SceneObject* allWord = P::Art("AllWord", wordBg, {460, 80}, {0, 0}, Topbar_Pack, "AllWord");
    if (auto* fill = allWord->GetComponent<engine::Image>()) {
        fill->type = engine::ImageType::Filled;
        fill->fillMethod = engine::FillMethod::Horizontal;
    }
    allWord->SetActive(false);

    SceneObject* back = P::Stretched("Back", root);
    P::Picture(back, Topbar_Pack, "Bar");

    SceneObject* gold = P::Rect("GoldBar", root, {330, 110}, {-330, -84});
    P::Picture(gold, Topbar_Pack, "GoldBar");
    P::Skeleton(P::Rect("Coin", gold, {96, 96}, {-118, 0}), "UI/Topbar/Coin", "Idle");
    engine::Text* amount = P::Label(P::Rect("Text", gold, {200, 80}, {36, 0}), 52, P::kCream);
    amount->alignment = engine::TextAlign::MiddleCenter;
    amount->text = "0";

    SceneObject* wave = P::Rect("WaveBar", root, {300, 110}, {60, -84});
    P::Picture(wave, Topbar_Pack, "WaveBar");
    P::Skeleton(P::Rect("TimeBar", wave, {250, 60}, {20, 0}), "UI/Topbar/TimeBar", "Morning");
    P::Art("Cursor", wave, {44, 64}, {TopbarView::cursorStartPos, 0}, Topbar_Pack, "Cursor");

    P::Button("PauseButton", root, {110, 110}, {420, -84}, Topbar_Pack, "PauseButton");

    auto* view = root->AddComponent<TopbarView>();
    view->uiList = {gold, wave, fever, allWord, root->Find("PauseButton")};
    auto* model = root->AddComponent<TopbarModel>();
    auto* controller = root->AddComponent<TopbarController>();
    controller->view = view;
    controller->model = model;
    return root;
}

// A full-screen announcement: its skeleton plays on the pause-proof step, since the game is paused
// for exactly the length of its "Play".
SceneObject* BuildAnnouncement(SceneObject* parent, int type) {
    SceneObject* root = SceneObject::Create(fmt::format("EventAnimation_{}", type), parent);
    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(fmt::format("Level/Announce/EventAnimation_{}", type));
    skeleton->pauseProof = true;
    // Over the map mask, which is raised to order 22 of the same layer while it shows.
    skeleton->sortingLayerName = LayerConstant::Info_Layer;
    skeleton->sortingOrder = 30000;
    root->SetActive(false);
    return root;
}

}  // namespace

void RegisterLevelStaffTemplates() {
    engine::Resources::RegisterTemplate(GameWaiterManager::Pudding_Path, BuildPudding);
    engine::Resources::RegisterTemplate(GameWaiterManager::GlutinousRice_Path, BuildGlutinousRice);
    engine::Resources::RegisterTemplate("prefabs/ModelPrefab/Passby", BuildPassby);
    engine::Resources::RegisterTemplate("prefabs/ModelPrefab/Passer", BuildPasser);
    engine::Resources::RegisterTemplate(GameOtherConstant::Gold_Path, BuildGold);
    engine::Resources::RegisterTemplate(GameOtherConstant::Star_Path, BuildStar);
    engine::Resources::RegisterTemplate(TopbarController::TemplatePath, BuildTopbar);
    for (int type = AnimationEventConstant::Bastard_Animation; type <= AnimationEventConstant::FeverSign_Animation;
         ++type)
        engine::Resources::RegisterTemplate(AnimationEventConstant::Template_Path + std::to_string(type),
                                            [type](SceneObject* parent) { return BuildAnnouncement(parent, type); });
}

}  // namespace bistro
