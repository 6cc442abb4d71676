// The hub's collection book: a dimmed screen with a book that slides down from above, its close
// button sliding in from the right; three tab buttons (secret items, customers, achievements) with
// their badges, a panel per tab with a scrolling list and, for the first two, the detail of the
// selected cell below it; and the three kinds of cell the lists are filled with.
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/material.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/collection/collect_item_constant.h"
#include "menus/collection/collect_item_window.h"
#include "menus/collection/game_collect_item_manager.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "shell/save/player_collect_item_data.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;
using C = CollectItemConstant;

constexpr const char* Pack = "UI/Pass/CollectMenu";
constexpr const char* English_Font_Pack = "UI/FontPack/1";
constexpr engine::Color kInk{0.49f, 0.28f, 0.18f, 1};
constexpr engine::Color kSoftInk{0.62f, 0.42f, 0.32f, 1};

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 at, const std::string& sprite) {
    return P::Art(name, parent, size, at, Pack, sprite);
}

// An invisible rectangle that takes taps, with a button on it.
SceneObject* HitArea(SceneObject* parent, Vec2 size, Vec2 at = {0, 0}) {
    SceneObject* hit = P::Rect("Button", parent, size, at);
    P::Flat(hit, {0, 0, 0, 0}, true);
    hit->AddComponent<engine::Button>();
    return hit;
}

// A cell's badge dot at its top right, of the cell's group; the book names and links it.
void CellBadge(SceneObject* cell, Vec2 at, const char* group) {
    SceneObject* dot = engine::Resources::Current().Instantiate(RedPoint::Template_Path, cell);
    if (!dot) return;
    dot->SetName("RedPoint");
    dot->transform().SetLocalPosition({at.x, at.y, 0});
    if (auto* badge = dot->GetComponent<RedPoint>()) badge->group = group;
}

// The card of a cell and its highlight, shown instead of it while the cell is selected.
void CellCards(SceneObject* cell, Vec2 size) {
    Art("Background", cell, size, {0, 0}, "Card");
    Art("BackgroundSelected", cell, size, {0, 0}, "CardSelected")->SetActive(false);
}

// A row of three secret items: each sub-cell shows the item, or its silhouette until owned.
SceneObject* BuildSecretCell(SceneObject* parent) {
    SceneObject* row = P::Rect("SecretCell", parent, {960, 330});
    for (int s = 1; s <= C::Secrets_Per_Row; ++s) {
        SceneObject* sub = P::Rect("SubCell_" + std::to_string(s), row, {290, 310}, {310.0f * static_cast<float>(s - 2), 0});
        CellCards(sub, {290, 310});
        // Item pictures are drawn at their own size; the holders show them at two thirds.
        SceneObject* item = P::Rect("ItemImage", sub, {290, 290});
        item->transform().SetLocalScale({0.62f, 0.62f, 1});
        P::Rect("Image", item, {320, 320})->AddComponent<engine::Image>()->raycastTarget = false;
        SceneObject* silhouette = P::Rect("Silhouette", sub, {320, 320});
        silhouette->transform().SetLocalScale({0.62f, 0.62f, 1});
        auto* shadow = silhouette->AddComponent<engine::Image>();
        shadow->look = engine::MaterialLook::Silhouette;
        shadow->raycastTarget = false;
        P::CenteredLabel(P::Rect("Unknown", silhouette, {200, 200}), 120, P::kCream)->text = "?";
        HitArea(sub, {290, 310});
        CellBadge(sub, {120, 130}, RedPointManager::Group_Secret);
    }
    return row;
}

// A customer type: its figure (stilled), regular or rare tag, name and satisfaction bar.
SceneObject* BuildCustomerCell(SceneObject* parent) {
    SceneObject* cell = P::Rect("CustomerCell", parent, {960, 230});
    CellCards(cell, {960, 230});
    SceneObject* figure = P::Rect("character", cell, {160, 280}, {-360, -95});
    figure->transform().SetLocalScale({0.68f, 0.68f, 1});
    auto* skeleton = figure->AddComponent<engine::SkeletonGraphic>();
    skeleton->raycastTarget = false;
    SceneObject* normal = Art("TagNormal", cell, {200, 70}, {340, 60}, "TagNormal");
    P::Picture(P::Rect("Image", normal, {191, 129}), English_Font_Pack, "CollectRankWord_1")->SetNativeSize();
    normal->Find("Image")->transform().SetLocalScale({0.5f, 0.5f, 1});
    SceneObject* rare = Art("TagRare", cell, {200, 70}, {340, 60}, "TagRare");
    P::Picture(P::Rect("Image", rare, {127, 129}), English_Font_Pack, "CollectRankWord_2")->SetNativeSize();
    rare->Find("Image")->transform().SetLocalScale({0.5f, 0.5f, 1});
    engine::Text* name = P::Label(P::Rect("Name", cell, {460, 70}, {-30, 45}), 42, kInk);
    name->alignment = engine::TextAlign::MiddleLeft;
    SceneObject* progress = Art("ProgressBar", cell, {560, 44}, {40, -45}, "BarTrack");
    engine::Image* bar = P::Picture(P::Rect("Bar", progress, {560, 44}), Pack, "BarFill");
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->fillAmount = 0;
    Art("HeartIcon", progress, {80, 80}, {-290, 0}, "Heart");
    HitArea(cell, {960, 230});
    CellBadge(cell, {450, 90}, RedPointManager::Group_Customer);
    return cell;
}

// An achievement: its icon, name and text, and its gold: the amount while due, "Got" once taken.
SceneObject* BuildAchievementCell(SceneObject* parent) {
    SceneObject* cell = P::Rect("AchievementCell", parent, {960, 195});
    CellCards(cell, {960, 195});
    P::Rect("Icon", cell, {160, 160}, {-380, 0})->AddComponent<engine::Image>()->raycastTarget = false;
    engine::Text* name = P::Label(P::Rect("Name", cell, {480, 60}, {-20, 45}), 40, kInk);
    name->alignment = engine::TextAlign::MiddleLeft;
    engine::Text* text = P::Label(P::Rect("Description", cell, {480, 90}, {-20, -30}), 30, kSoftInk, false);
    text->alignment = engine::TextAlign::MiddleLeft;
    SceneObject* state = P::Rect("RewardState", cell, {220, 120}, {350, 0});
    SceneObject* due = Art("ShowReward", state, {220, 100}, {0, 0}, "GoldBadge");
    Art("Coin", due, {60, 60}, {-70, 0}, "Coin");
    P::CenteredLabel(P::Rect("Text", due, {140, 80}, {30, 0}), 40, P::kCream);
    SceneObject* got = Art("GetReward", state, {220, 100}, {0, 0}, "GotBadge");
    P::CenteredLabel(P::Stretched("Text", got), 40, P::kCream);
    HitArea(cell, {960, 195});
    CellBadge(cell, {450, 75}, RedPointManager::Group_Achievement);
    return cell;
}

// A panel's list: a masked viewport scrolling its content up and down; the content's first child
// is a fixed spacer, the cells follow.
SceneObject* ScrollList(SceneObject* panel, Vec2 size, Vec2 at) {
    SceneObject* view = P::Rect("ScrollView", panel, size, at);
    SceneObject* viewport = P::Rect("Viewport", view, size);
    viewport->AddComponent<engine::RectMask2D>();
    // Drags anywhere in the view reach the scroll rectangle.
    P::Flat(viewport, {0, 0, 0, 0}, true);
    SceneObject* content = P::Rect("Content", viewport, {size.x, 0});
    auto* rect = content->GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    content->transform().SetLocalPosition({0, size.y * 0.5f, 0});
    P::Rect("Top", content, {10, 0});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = rect;
    scroll->viewport = viewport->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    scroll->movementType = engine::MovementType::Elastic;
    return view;
}

SceneObject* Panel(SceneObject* panels, int tab, bool detail, SceneObject** view) {
    SceneObject* panel = P::Rect("Panel_" + std::to_string(tab), panels, {960, 1100});
    *view = ScrollList(panel, {960, detail ? 880.0f : 1080.0f}, {0, detail ? 100.0f : 0.0f});
    if (detail) {
        SceneObject* bottom = Art("BottomBar", panel, {940, 180}, {0, -455}, "DetailBox");
        engine::Text* text = P::Label(P::Rect("Description", bottom, {880, 150}), 34, kInk, false);
        text->alignment = engine::TextAlign::MiddleCenter;
    }
    return panel;
}

// A tab button with its two faces, its caption and its badge.
SceneObject* TabButton(SceneObject* bar, int tab, float x, CollectItemWindow* window, void (CollectItemWindow::*click)(),
                       RedPoint** badge, const char* badgeName) {
    SceneObject* button = P::Rect("SwitchButton_" + std::to_string(tab), bar, {280, 130}, {x, 0});
    Art("BackgroundNormal", button, {280, 120}, {0, -5}, "TabIdle");
    Art("BackgroundSelected", button, {280, 130}, {0, 0}, "TabActive");
    SceneObject* caption = P::Rect("Image", button, {246, 157});
    P::Picture(caption, English_Font_Pack, "CollectButtonWord_" + std::to_string(tab))->SetNativeSize();
    caption->transform().SetLocalScale({0.6f, 0.6f, 1});
    SceneObject* hit = HitArea(button, {280, 130});
    engine::Ref<CollectItemWindow> self(window);
    hit->GetComponent<engine::Button>()->onClick.AddListener([self, click] {
        if (CollectItemWindow* w = self.get()) (w->*click)();
    });
    SceneObject* dot = engine::Resources::Current().Instantiate(RedPoint::Template_Path, button);
    if (dot) {
        dot->SetName("RedPoint");
        dot->transform().SetLocalPosition({120, 50, 0});
        *badge = dot->GetComponent<RedPoint>();
        if (*badge) {
            (*badge)->redPointName = badgeName;
            (*badge)->group = RedPointManager::Group_Collection;
        }
    }
    return button;
}

SceneObject* BuildCollectMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched(C::Menu_Name, parent);
    auto* manager = root->AddComponent<GameCollectItemManager>();

    SceneObject* windowObj = P::Stretched("CollectItemWindow", root);
    auto* window = windowObj->AddComponent<CollectItemWindow>();
    SceneObject* content = P::Stretched("Content", windowObj);
    content->transform().SetLocalPosition({0, GameCollectItemManager::Content_Hidden_Y, 0});
    // Takes the taps that miss the book; the hub's two bars stay above it and in reach.
    P::Picture(P::Stretched("Backdrop", content), Pack, "Backdrop", true);
    SceneObject* book = Art("Book", content, {1020, 1340}, {0, -20}, "Book");

    SceneObject* bar = P::Rect("Topbar", book, {1000, 130}, {0, 600});
    RedPoint* secret = nullptr;
    RedPoint* customer = nullptr;
    RedPoint* achievement = nullptr;
    // Left of the close button.
    TabButton(bar, 1, -360, window, &CollectItemWindow::ClickSwitchButton1, &secret, PlayerCollectItemData::Red_Point_Secret);
    TabButton(bar, 2, -75, window, &CollectItemWindow::ClickSwitchButton2, &customer, PlayerCollectItemData::Red_Point_Customer);
    TabButton(bar, 3, 210, window, &CollectItemWindow::ClickSwitchButton3, &achievement, PlayerCollectItemData::Red_Point_Achievement);

    SceneObject* panels = P::Rect("Panels", book, {960, 1100}, {0, -40});
    SceneObject* secretView = nullptr;
    SceneObject* customerView = nullptr;
    SceneObject* achievementView = nullptr;
    Panel(panels, 1, true, &secretView);
    Panel(panels, 2, true, &customerView);
    Panel(panels, 3, false, &achievementView);

    window->content = content;
    window->topbar = bar;
    window->panels = panels;
    window->secretScrollView = secretView;
    window->customerScrollView = customerView;
    window->achievementScrollView = achievementView;
    window->secretRedPoint = secret;
    window->customerRedPoint = customer;
    window->achievementRedPoint = achievement;
    window->fillMaterial = engine::Material::Make("CustomerUnknown", engine::MaterialLook::Silhouette);
    window->fadeMaterial = engine::Material::Make("HeartFaded", engine::MaterialLook::Grey, 0.5f);
    windowObj->SetActive(false);

    // The close button: the navigation closes the book as a second press on its top-bar button does.
    SceneObject* close = P::Button("CloseBtn", root, {130, 130}, {GameCollectItemManager::Close_Hidden_X, 640}, Pack, "Close");
    close->GetComponent<engine::Button>()->onClick.AddListener([] {
        PassCenter* hub = PassCenter::Live();
        if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr) nav->OnClickCollectionBtn(true);
    });
    manager->collectItemWindow = window;
    manager->closeButton = close;
    return root;
}

}  // namespace

void RegisterHubCollectionTemplates() {
    engine::Resources::RegisterTemplate(C::Menu_Template_Path, BuildCollectMenu);
    engine::Resources::RegisterTemplate(C::Secret_Cell_Path, BuildSecretCell);
    engine::Resources::RegisterTemplate(C::Customer_Cell_Path, BuildCustomerCell);
    engine::Resources::RegisterTemplate(C::Achievement_Cell_Path, BuildAchievementCell);
}

}  // namespace bistro
