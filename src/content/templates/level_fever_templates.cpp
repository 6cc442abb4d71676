// The fever stage with its clouds, angels and flying letters; the collectible item of the level
// and the get-item window.
#include <string>

#include <fmt/format.h>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "content/templates/world_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/base/template_path_constant.h"
#include "level/hub/layer_constant.h"
#include "level/wallet/game_other_constant.h"
#include "levelplay/fever/angel.h"
#include "levelplay/fever/fever_controller.h"
#include "levelplay/fever/fever_model.h"
#include "levelplay/fever/fever_view.h"
#include "levelplay/fever/zappz_word.h"
#include "levelplay/item/game_item_manager.h"
#include "levelplay/item/get_item_controller.h"
#include "levelplay/item/get_item_view.h"
#include "levelplay/item/item_select.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace P = ui_parts;

constexpr const char* Fever_Pack = "UI/Fever";
constexpr const char* Item_Ui_Pack = "UI/Item";
constexpr const char* Item_Pack_Path = "UI/Operation/ItemMenu/ItemPack";

SceneObject* WorldSkeleton(const std::string& name, SceneObject* parent, const std::string& path,
                           const std::string& animation, bool loop, int order, Vec3 at = {0, 0, 0}) {
    SceneObject* obj = SceneObject::Create(name, parent);
    obj->transform().SetLocalPosition(at);
    auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
    skeleton->LoadSkeletonData(path);
    skeleton->startingAnimation = animation;
    skeleton->startingLoop = loop;
    skeleton->sortingLayerName = LayerConstant::Fever_Layer;
    skeleton->sortingOrder = order;
    return obj;
}

SceneObject* BuildZappzWord(SceneObject* parent) {
    SceneObject* root = WorldSkeleton(GameOtherConstant::ZappzWord, parent, "UI/Fever/ZappzWord", "Loop", true, 6000);
    root->AddComponent<ZappzWord>();
    return root;
}

// The angel on its cloud: a dish dropped on its box feeds it (the drop looks for "Angel" in the name).
SceneObject* BuildAngel(SceneObject* parent) {
    SceneObject* root = WorldSkeleton("Angel", parent, "UI/Fever/Angel", "FadeIn", false, 2);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->size = {3.4f, 3.6f};
    box->offset = {0, 0.7f};
    SceneObject* rocket = WorldSkeleton(Angel::Rocket_Effect_Name, root, "UI/Fever/Rocket", "Play", false, 1, {0, -0.3f, 0});
    rocket->SetActive(false);
    SceneObject* word = WorldSkeleton(Angel::Fly_Word_Effect_Name, root, "UI/Fever/FlyWord", "Fly2", false, 4, {0, 3.0f, 0});
    word->SetActive(false);
    root->AddComponent<Angel>();
    return root;
}

// The fever stage, over the whole level canvas: a dimming block, the sky that opens sideways, five
// clouds, the angels' world-placed parent with the sparkles, and the "FEVER!" sign.
SceneObject* BuildFeverHeaven(SceneObject* parent) {
    SceneObject* root = P::Stretched("FeverHeaven", parent);
    SceneObject* block = P::Stretched("Block", root);
    // It dims and never takes a tap: the dishes to drag are world objects, which the pointer only
    // reaches where no interface picture catches it.
    P::Flat(block, {0.08f, 0.03f, 0.15f, 0.45f});
    block->SetActive(false);

    SceneObject* background = P::Stretched("Background", root);
    SceneObject* sky = P::Stretched("Background_1", background);
    P::Picture(sky, Fever_Pack, "Sky");
    P::Art("Glow", background, {900, 900}, {0, 420}, Fever_Pack, "Glow");
    P::Art("Rays", background, {1080, 700}, {0, 560}, Fever_Pack, "Rays");
    background->SetActive(false);

    SceneObject* clouds = P::Stretched("Clouds", root);
    for (int i = 0; i < FeverView::Cloud_Count; ++i) {
        SceneObject* cloud = P::Rect(fmt::format("Cloud_{}", i + 1), clouds, {520, 240});
        cloud->transform().SetLocalPosition(FeverView::cloudsSrcPos[static_cast<std::size_t>(i)]);
        engine::SkeletonGraphic* skeleton = P::Skeleton(cloud, "UI/Fever/Cloud", FeverView::cloudsInAnimation[static_cast<std::size_t>(i)]);
        skeleton->startingLoop = false;
        skeleton->initialSkinName = "C1";
    }
    clouds->SetActive(false);

    // Its local space is the world's once the stage opens; the sparkles float over the middle of the screen.
    SceneObject* heaven = SceneObject::Create("HeavenObjects", root);
    SceneObject* sparv = WorldSkeleton("Sparv", heaven, "UI/Fever/Sparv", "Play", true, 1, {17.5f, 14, 9});
    sparv->SetActive(false);

    SceneObject* sign = P::Rect("FeverSign", root, {760, 220}, {0, 250});
    P::Skeleton(sign, "UI/Fever/FeverSign", "Play")->startingLoop = false;
    sign->SetActive(false);

    auto* view = root->AddComponent<FeverView>();
    view->uiList = {clouds, heaven, background, block, sign, sparv};
    auto* model = root->AddComponent<FeverModel>();
    auto* controller = root->AddComponent<FeverController>();
    controller->view = view;
    controller->model = model;
    return root;
}

// ---- The collectible item ----

// The item on the floor: its first child shows the item's picture, a soft glow lies under it and
// the child "Button" takes the tap that collects it.
SceneObject* BuildItemSelect(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("ItemSelect", parent);
    WorldSprite(root, Item_Ui_Pack, "Glow", LayerConstant::Info_Layer, 0);
    SceneObject* icon = SceneObject::Create("Icon", root);
    WorldSprite(icon, Item_Pack_Path, "ItemSmall_1", LayerConstant::Info_Layer, 0);
    SceneObject* button = SceneObject::Create("Button", root);
    button->AddComponent<engine::BoxCollider2D>()->size = {2.6f, 2.6f};
    button->AddComponent<engine::Button>();
    root->AddComponent<ItemSelect>();
    return root;
}

// The get-item window: a dimmed screen (a tap closes it once the presentation is over), the
// item's burst and glowing rays, its big picture, and one of two tips panels.
SceneObject* BuildGetItemWindow(SceneObject* parent) {
    // A floor item or a results prize: above the level and above the results window.
    SceneObject* root =
        P::SortedOver("GetItemWindow", parent, LayerConstant::Top_Layer, LayerConstant::Get_Item_Window_Order);
    SceneObject* content = P::Stretched("Content", root);
    P::Flat(content, {0.05f, 0.03f, 0.1f, 0.72f}, true);
    auto* close = content->AddComponent<engine::Button>();

    SceneObject* gift = P::Rect("GiftEffect", content, {700, 700}, {0, 330});
    P::Skeleton(gift, "UI/Item/GiftEffect", "");
    SceneObject* item = P::Rect("Item", content, {320, 320}, {0, 330});
    item->AddComponent<engine::Image>();
    item->transform().SetLocalScale({0, 0, 1});

    SceneObject* secret = P::Rect("SecretTipsBG", content, {900, 520}, {0, -300});
    P::Picture(secret, Item_Ui_Pack, "TipsPanel");
    SceneObject* title = P::Rect("Title", secret, {560, 130}, {0, 290});
    P::Picture(title, Item_Ui_Pack, "TitleRibbon");
    P::CenteredLabel(P::Rect("Text", secret, {800, 340}, {0, -30}), 40, P::kBrown);
    secret->transform().SetLocalScale({0, 0, 1});

    SceneObject* tips = P::Rect("TipsBG", content, {900, 300}, {0, -250});
    P::Picture(tips, Item_Ui_Pack, "TipsPanelSmall");
    P::CenteredLabel(P::Rect("Text", tips, {820, 240}), 42, P::kBrown);
    tips->transform().SetLocalScale({0, 0, 1});

    SceneObject* get = P::Rect("GetEffect", content, {800, 800}, {0, 330});
    P::Skeleton(get, "UI/Item/GetEffect", "")->startingLoop = false;
    get->SetActive(false);

    P::CenteredLabel(P::Rect(GetItemView::Close_Hint_Name, content, {900, 80}, {0, -840}), 36, P::kCream);

    SceneObject* share = P::Button("ShareButton", content, {360, 120}, {0, -700}, Item_Ui_Pack, "ShareButton");
    P::Rect("ImageText", share, {300, 80})->AddComponent<engine::Image>();
    content->SetActive(false);

    SceneObject* logo = P::Rect("ShareLogo", root, {400, 160}, {0, 820});
    P::Picture(logo, Item_Ui_Pack, "ShareLogo");
    P::Rect("Logo", logo, {360, 130})->AddComponent<engine::Image>();
    logo->SetActive(false);

    auto* view = root->AddComponent<GetItemView>();
    view->uiList = {content, get, gift, item, secret, tips, share, logo};
    auto* model = root->AddComponent<GetItemModel>();
    auto* controller = root->AddComponent<GetItemController>();
    controller->view = view;
    controller->model = model;
    engine::Ref<GetItemView> tapped(view);
    close->onClick.AddListener([tapped] {
        if (tapped) tapped->OnClickedButton();
    });
    return root;
}

}  // namespace

void RegisterLevelFeverTemplates() {
    engine::Resources::RegisterTemplate(GameOtherConstant::ZappzWord_Path, BuildZappzWord);
    engine::Resources::RegisterTemplate(TemplatePathConstant::FeverHeaven, BuildFeverHeaven);
    engine::Resources::RegisterTemplate(TemplatePathConstant::Angel, BuildAngel);
    engine::Resources::RegisterTemplate(GameItemManager::Item_Select_Path, BuildItemSelect);
    engine::Resources::RegisterTemplate(GameItemManager::Get_Item_Window_Path, BuildGetItemWindow);
}

}  // namespace bistro
