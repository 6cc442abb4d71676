// The level's customer: a guest figure in its type's clothes with its shadow, the glow of a special
// guest, the combo sparkle, the coin word, the order bubbles (one to four dishes), the talk bubble,
// the patience bar and the word that flies off with a delighted guest.
#include <string>

#include "content/templates/customer_parts.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_animator.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/base/character_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_role_manager.h"
#include "level/customer/patient_manager.h"
#include "level/floor/path_finding.h"
#include "level/hub/role_layer_manager.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Customer_Pack = "Level/Customer";
constexpr const char* Customer_Skeleton = "Level/Customer/Customer";
constexpr const char* Layer = "Menu";

// The figure and what hangs over its head are drawn larger than the floor's units, so that a guest,
// its order and its patience read on a phone-sized screen; the walking and the seats keep the
// floor's grid (the root stands on it, the tap area stays the seat-sized one).
constexpr float Figure_Scale = 1.4f;
constexpr float Head_Top = 4.4f;          // the top of the figure's hat, over the root
constexpr float Dish_Scale = 1.6f;        // an order's dish, plate and number
constexpr float Dish_Gap = 2.4f;          // from one dish of a bubble to the next
constexpr float Bar_Y = Head_Top + 0.4f;   // the patience bar, between the hat and the bubble
constexpr float Bubble_Y = Bar_Y + 1.5f;   // the order bubble's middle: it stands on the bar

// The guests' animator: the integer "Action" picks the clip (the numbers of CustomerConstant; there is no 2).
engine::AnimatorControllerPtr CustomerController() {
    struct Clip {
        const char* state;
        int action;
        float seconds;
        bool loop;
    };
    static constexpr Clip clips[] = {
        {"Idle", 0, 1.2f, true},   {"Walk", 1, 0.8f, true},      {"Eat", 3, 0.9f, true},
        {"Happy", 4, 1.0f, true},  {"Stand", 5, 1.2f, true},     {"Anger", 6, 0.6f, true},
        {"Walk2", 7, 0.6f, true},  {"Eat2", 8, 0.7f, true},      {"Order", 9, 1.0f, true},
        {"Fever", 10, 0.8f, true}, {"Fly", 11, 0.6f, true},      {"Talk", 12, 0.8f, true},
        {"FeverEnd", 13, 0.8f, false}, {"SpecialAngle", 14, 1.0f, true},
    };
    engine::AnimatorControllerBuilder b("Customer");
    b.Int("Action");
    for (const Clip& c : clips) b.State(c.state, {c.state, c.seconds, c.loop});
    b.Default("Idle");
    for (const Clip& c : clips)
        b.AnyStateTransition(c.state).When("Action", engine::ConditionMode::Equals, static_cast<float>(c.action));
    return b.Build();
}

engine::SpriteRenderer* Sprite(SceneObject* obj, const std::string& name, int order) {
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Resources::Current().FindSprite(Customer_Pack, name);
    r->sortingLayerName = Layer;
    r->sortingOrder = order;
    return r;
}

SceneObject* Child(const std::string& name, SceneObject* parent, engine::Vec3 position) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition(position);
    return obj;
}

// One order bubble for k dishes: a cloud with k dish slots side by side, each a dish picture on a
// plate with the cook-position number under it.
void OrderBubble(SceneObject* root, int k) {
    SceneObject* style = Child("OrderStyle_" + std::to_string(k), root, {0, 0.12f, 0});
    Sprite(style, "OrderBubble_" + std::to_string(k), 20000);
    const float first = -Dish_Gap * static_cast<float>(k - 1) / 2;
    for (int i = 1; i <= k; ++i) {
        SceneObject* slot =
            Child("OrderFood_" + std::to_string(i), style, {first + Dish_Gap * static_cast<float>(i - 1), 0.15f, 0});
        slot->transform().SetLocalScale({Dish_Scale, Dish_Scale, 1});
        SceneObject* tips = Child("DishesTips", slot, {0, 0, 0});
        auto* dish = tips->AddComponent<engine::SkeletonAnimation>();
        dish->LoadSkeletonData("Level/Customer/OrderDish");
        dish->sortingLayerName = Layer;
        dish->sortingOrder = 20002;
        SceneObject* plate = Child("Dishes", tips, {0, -0.2f, 0});
        Sprite(plate, "Plate", 20001);
        SceneObject* num = Child("Num", slot, {0.5f, -0.45f, 0});
        Sprite(num, "NumBadge", 20003);
    }
    if (k >= 3) {
        SceneObject* arrow = Child("Arrow", style, {0, 0.78f, 0});
        Sprite(arrow, "BubbleArrow", 19999);
    }
    style->transform().SetLocalScale({0, 0, 0});
    style->SetActive(false);
}

}  // namespace

void AddCoinWord(SceneObject* root, engine::Vec3 at) {
    SceneObject* coinWord = Child("CoinWord", root, at);
    Sprite(Child("CoinWord_Icon", coinWord, {-0.55f, 0, 0}), "CoinIcon", 20020);
    Sprite(Child("CoinWord_Add", coinWord, {-0.1f, 0, 0}), "CoinPlus", 20020);
    for (int d = 1; d <= 2; ++d) {
        // The digit's picture is set when the figure pays.
        Sprite(Child("CoinWord_" + std::to_string(d), coinWord, {0.25f + 0.35f * static_cast<float>(d - 1), 0, 0}), "",
               20021);
    }
    coinWord->SetActive(false);
}

void AddOrderBubbles(SceneObject* root, engine::Vec3 at) {
    SceneObject* orders = Child("OrderStyle", root, at);
    for (int k = 1; k <= 4; ++k) OrderBubble(orders, k);
}

// A world-space canvas with a dark, light-rimmed track (it reads on the floor's wood and under the
// cream bubble) and a filled image inside the rim.
void AddPatienceBar(SceneObject* root, engine::Vec3 at) {
    SceneObject* bar = Child("ImpatientTime", root, at);
    auto* barCanvas = bar->AddComponent<engine::Canvas>();
    barCanvas->renderMode = engine::RenderMode::WorldSpace;
    barCanvas->sortingLayerName = Layer;
    barCanvas->sortingOrder = 20040;
    // Narrower than the two seats of a table are apart: neighbours' bars never touch.
    bar->AddComponent<engine::RectTransform>()->sizeDelta = {280, 66};
    bar->transform().SetLocalScale({0.01f, 0.01f, 1});
    P::Picture(bar, "UI/Role/EmoLoadingBar/EmoLoadingBar", "GUI-EmoLoadingBarBg");
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->interactable = false;
    SceneObject* area = P::Stretched("Fill Area", bar);
    // The fill sits inside the track's rim.
    area->GetComponent<engine::RectTransform>()->sizeDelta = {-24, -24};
    SceneObject* fill = P::Stretched("Fill", area);
    engine::Image* fillImage = P::Picture(fill, "UI/Role/EmoLoadingBar/EmoLoadingBar", "GUI-EmoLoadingBar1");
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillOrigin = engine::FillOrigin::Left;
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->SetValueWithoutNotify(1);
    barCanvas->SetEnabled(false);
}

namespace {

SceneObject* BuildCustomer(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("CustomerPrefab", parent);

    SceneObject* shadow = Child("Shadow", root, {0, 0.05f, 0});
    Sprite(shadow, "Shadow", -1);
    shadow->transform().SetLocalScale({Figure_Scale, Figure_Scale, 1});

    SceneObject* animator = SceneObject::Create("Animator", root);
    animator->transform().SetLocalScale({Figure_Scale, Figure_Scale, 1});
    animator->AddComponent<engine::Animator>()->SetController(CustomerController());
    auto* skeleton = animator->AddComponent<engine::SkeletonAnimator>();
    skeleton->LoadSkeletonData(Customer_Skeleton);
    skeleton->sortingLayerName = Layer;

    SceneObject* special = Child("SpecialEffect", root, {0, 1.4f * Figure_Scale, 0});
    Sprite(special, "SpecialGlow", -2);
    special->transform().SetLocalScale({Figure_Scale, Figure_Scale, 1});
    special->SetActive(false);

    SceneObject* combo = Child("ComboEffect", root, {0, 2.6f * Figure_Scale, 0});
    auto* sparkle = combo->AddComponent<engine::SkeletonAnimation>();
    sparkle->LoadSkeletonData("Level/Customer/ComboEffect");
    sparkle->sortingLayerName = Layer;
    sparkle->sortingOrder = 20010;
    combo->SetActive(false);

    AddCoinWord(root, {-1.6f * Figure_Scale, 0.9f * Figure_Scale, 0});
    root->Find("CoinWord")->transform().SetLocalScale({Figure_Scale, Figure_Scale, 1});
    AddOrderBubbles(root, {0, Bubble_Y, 0});

    // A guest speaks when its order is over (served, a wrong dish, out of patience): the words stand
    // where the order bubble was, over it, two short lines at most.
    SceneObject* talk = Child("Talk", root, {0, Bubble_Y, 0});
    Sprite(talk, "TalkBubble", 20030);
    SceneObject* text = Child("Text", talk, {0, 0.05f, 0});
    auto* canvas = text->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingLayerName = Layer;
    canvas->sortingOrder = 20031;
    text->AddComponent<engine::RectTransform>()->sizeDelta = {680, 200};
    text->transform().SetLocalScale({0.01f, 0.01f, 1});
    engine::Text* label = P::Label(text, 58, P::kBrown);
    label->alignment = engine::TextAlign::MiddleCenter;
    talk->transform().SetLocalScale({0, 0, 0});

    AddPatienceBar(root, {0, Bar_Y, 0});

    SceneObject* flyWord = Child("FlyWordEffect", root, {0, Head_Top + 0.8f, 0});
    auto* word = flyWord->AddComponent<engine::SkeletonAnimation>();
    word->LoadSkeletonData("Level/Customer/FlyWord");
    word->sortingLayerName = "SubScene";
    word->sortingOrder = 20050;
    flyWord->SetActive(false);

    // The tap area over the figure.
    SceneObject* button = SceneObject::Create("Button", root);
    auto* collider = button->AddComponent<engine::BoxCollider2D>();
    collider->size = {1.8f, 3.0f};
    collider->offset = {0, 1.5f};
    button->AddComponent<engine::Button>();

    auto* walker = root->AddComponent<PathFinding>();
    walker->characterType = CharacterConstant::Customer_Type;
    auto* customer = root->AddComponent<CustomerID>();
    customer->animatorObj = animator;
    // The bubble leans in near the side walls: at x 6 or less it moves right, at 26 or more left.
    customer->positonX = {6.0f, 26.0f};
    root->AddComponent<PatientManager>();
    // Drawn by its height among the other guests and the waiters; its shadow, glow and combo
    // sparkle keep their orders relative to the figure.
    auto* layers = root->AddComponent<RoleLayerManager>();
    layers->animatorObj = animator;
    layers->needChangObjArray = {shadow, special, combo};
    return root;
}

}  // namespace

void RegisterLevelCustomerTemplates() {
    engine::Resources::RegisterTemplate(GameRoleManager::Customer_Prefab_Path, BuildCustomer);
}

}  // namespace bistro
