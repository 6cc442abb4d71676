// The hub's upgrade window: a body that slides up over the room with three tab buttons, and the
// panels of the three tabs: the chef tab (the working slots, the team's bonus totals and a grid of
// chefs, three to a row), the recipe tab (a list of dishes) and the device tab (a list of kitchen
// devices); the row and cell templates the tabs fill their lists with.
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/material.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "menus/upgrade/chef_panel_model.h"
#include "menus/upgrade/chef_panel_view.h"
#include "menus/upgrade/menu_panel_model.h"
#include "menus/upgrade/menu_panel_view.h"
#include "menus/upgrade/restaurant_panel_model.h"
#include "menus/upgrade/restaurant_panel_view.h"
#include "menus/upgrade/upgrade_panel_controllers.h"
#include "menus/upgrade/upgrade_window_controller.h"
#include "menus/upgrade/upgrade_window_model.h"
#include "menus/upgrade/upgrade_window_view.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

// Four builders are registered under path strings; each assembles a tree of scene objects beneath
// the parent it is given. The window's builder makes the tab bar first, since each tab's badge dot
// is passed on to the panel of that tab, and then attaches view, model and controller to each
// panel and to the window root. Rows and cells are not placed in the lists here: a panel's view
// gets their template paths in templateList. Taps travel from a button's onClick to the view of
// the chef panel or of the window. Child names and the order of uiList link the builders to the
// views, so change them on both sides together.
constexpr const char* Pack = "UI/Pass/UpgradeMenu";
constexpr const char* Sign_Pack = "UI/Common/SignPack";
constexpr const char* Material_Pack = "UI/Operation/ItemMenu/ItemPack/MaterialIcon";
constexpr const char* Device_Icon_Pack = "UI/Pass/UpgradeMenu/DeviceIcon";
constexpr const char* Chef_Skeleton = "Level/Chef/Chef";
constexpr const char* Dish_Skeleton = "Level/Kitchen/Dish";
constexpr const char* Up_Effect_Skeleton = "UI/Upgrade/UpEffect";

// Each of these three paths is used twice: as a key in RegisterHubUpgradeTemplates and as an entry
// in a view's templateList. Sharing the constant keeps the two equal.
constexpr const char* Chef_Row_Path = "prefabs/Pass/UpgradeMenu/ChefRow";
constexpr const char* Menu_Cell_Path = "prefabs/Pass/UpgradeMenu/Menu";
constexpr const char* Device_Cell_Path = "prefabs/Pass/UpgradeMenu/Device";

constexpr engine::Color kInk{0.42f, 0.24f, 0.11f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// The body and the panels in it; the panels sit under the tab bar.
constexpr Vec2 Body_Size{1000, 1220};
// The panel and the tab bar meet without overlapping. Centred at -60 and 1080 high, a panel spans
// y -600 to 480 in the body, and the 120 high bar centred at 540 spans 480 to 600, inside the
// body's 610. Changing one of these values means reworking the others.
constexpr Vec2 Panel_Size{960, 1080};
constexpr float Panel_Y = -60;
constexpr float Tab_Y = 540;
// The chef grid's rows and the lists' cells.
constexpr Vec2 Chef_Row_Size{960, 300};
// Cells are placed 310 apart in BuildChefRow, so a width of 290 leaves a gap of 20.
constexpr Vec2 Chef_Cell_Size{290, 290};
constexpr float Chef_Row_Spacing = 10;
// Kept 10 narrower than the 950 wide scroll view that ListTab makes.
constexpr Vec2 List_Cell_Size{940, 210};
constexpr float List_Spacing = 12;
// Chefs stand at this scale in the slots and the grid (their skeleton's origin is at the feet).
constexpr float Slot_Chef_Scale = 0.45f;
constexpr float Grid_Chef_Scale = 0.34f;

// Binds the window's own pack. Pictures from the sign, material and device packs go through P::Art
// directly, with the pack named.
SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, Pack, sprite);
}

// A badge dot, out until a screen lights it.
SceneObject* Badge(SceneObject* parent, Vec2 position) {
    SceneObject* dot = engine::Resources::Current().Instantiate(RedPoint::Template_Path, parent);
    // Returns null when the template gives no object. TabButton checks for that before using the
    // dot; the cell builders ignore the result, so such a cell simply has no dot.
    if (!dot) return nullptr;
    // The cells keep this name, while TabButton replaces it with one of its own for each tab.
    dot->SetName("RedPoint");
    if (auto* rect = dot->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(position);
    return dot;
}

// A chef standing still, its feet at the position.
SceneObject* ChefFigure(SceneObject* parent, Vec2 feet, float scale) {
    SceneObject* chef = P::Rect("ChiChef", parent, {230, 220}, feet);
    // The rect stays 230 by 220 in its own units and only the scale shrinks the figure: at 0.45 it
    // covers about 104 by 99 of the slot.
    chef->transform().SetLocalScale({scale, scale, 1});
    P::Skeleton(chef, Chef_Skeleton, ChefPanelView::Idle_Animation)->freeze = true;
    return chef;
}

// A chef's ability: its icon and "+value%".
SceneObject* Ability(SceneObject* parent, Vec2 position) {
    SceneObject* ability = P::Rect("Ability", parent, {130, 50}, position);
    // Drawn at 0.8 of 56, so about 45 wide, and spans x -64 to -20. The label beside it begins at
    // -22.
    P::Art("Icon", ability, {56, 56}, {-42, 0}, Sign_Pack, "ChefMenu_Icon_1")->transform().SetLocalScale({0.8f, 0.8f, 1});
    // Aligned left so that the value starts next to the icon whatever its number of digits.
    P::NamedLabel("Text", ability, {100, 44}, {28, 0}, 28, kInk, true)->alignment = engine::TextAlign::MiddleLeft;
    return ability;
}

// A rank mark drawn at its own size (80), scaled to the size wanted.
SceneObject* Rank(SceneObject* parent, Vec2 position, float size) {
    SceneObject* rank = P::Art("Rank", parent, {80, 80}, position, Sign_Pack, "ChooseDishes_Mark_C");
    // A wanted size of 64 gives a scale of 0.8, and 48 gives 0.6. The divisor must stay equal to
    // the 80 of the rect above.
    rank->transform().SetLocalScale({size / 80, size / 80, 1});
    return rank;
}

// ---- The chef tab ----

SceneObject* WorkingSlot(int number, SceneObject* list, float x) {
    // BuildChefPanel looks the slot up by this same prefix and number when it connects the taps.
    SceneObject* slot = P::Rect(ChefPanelView::Slot_Prefix + std::to_string(number), list, {270, 280}, {x, 0});
    P::Picture(slot, Pack, "ChefMenu_CharFrame1", true);
    Art("Grass", slot, {200, 56}, {0, -95}, "Grass");
    ChefFigure(slot, {0, -100}, Slot_Chef_Scale);
    Rank(slot, {-95, 100}, 64);
    Ability(slot, {72, 105});
    // Added last so that it lies over the frame, figure, rank and ability. It supplies the child
    // "Button" whose onClick BuildChefPanel connects.
    P::HitArea(slot);
    return slot;
}

// Stacks the tab from top to bottom around the panel's centre: title y 465 to 535, slots 175 to
// 465, totals 20 to 170, list -535 to 25. There is almost no slack between the bands, so making
// one taller means moving its neighbours. The badge belongs to the tab button and is only handed
// on to the view.
SceneObject* BuildChefPanel(SceneObject* body, SceneObject* badge) {
    SceneObject* panel = P::Rect("ChefPanel", body, Panel_Size, {0, Panel_Y});
    engine::Text* title = P::NamedLabel("TitleText", panel, {900, 70}, {0, 500}, 44, kInk, true);
    title->text = "Chefs";

    SceneObject* slots = P::Rect("EquippedChefList", panel, {900, 290}, {0, 320});
    // Slots 1, 2 and 3 stand at x -300, 0 and 300; being 270 wide, they are 30 apart.
    for (int k = 1; k <= 3; ++k) WorkingSlot(k, slots, -300.0f + 300.0f * static_cast<float>(k - 1));

    SceneObject* totals = Art("Totals", panel, {920, 150}, {0, 95}, "TotalsBar");
    P::NamedLabel("EffectText", totals, {880, 40}, {0, 50}, 28, kInk, true);
    SceneObject* description = P::Rect("Description", totals, {900, 40}, {0, -48});
    for (int k = 1; k <= 3; ++k) {
        // The same three columns as the slots above. For k = 3, x is 300, which puts the icon at
        // 205, the total at 325 and the description line at 300.
        const float x = -300.0f + 300.0f * static_cast<float>(k - 1);
        P::Art("AbilityIcon_" + std::to_string(k), totals, {50, 50}, {x - 95, 2}, Sign_Pack,
               "ChefMenu_Icon_" + std::to_string(k));
        // The numbered name is how the total is found again below, when uiList is filled.
        P::NamedLabel("AbilityText_" + std::to_string(k), totals, {210, 50}, {x + 25, 2}, 32, kInk, true);
        SceneObject* line = P::Rect("Description_" + std::to_string(k), description, {290, 40}, {x, 0});
        P::NamedLabel("Text", line, {290, 40}, {0, 0}, 24, kInk, false);
    }

    SceneObject* back = Art("ListBack", panel, {960, 560}, {0, -255}, "ListBack");
    SceneObject* scroll = P::Rect("ScrollView", back, {940, 540}, {0, 0});
    P::ScrollList(scroll, Chef_Row_Spacing);

    auto* view = panel->AddComponent<ChefPanelView>();
    view->charFrameNormal = engine::Resources::Current().FindSprite(Pack, "ChefMenu_CharFrame1");
    view->charFrameSelected = engine::Resources::Current().FindSprite(Pack, "ChefMenu_CharFrame2");
    view->templateList = {Chef_Row_Path};
    auto* model = panel->AddComponent<ChefPanelModel>();
    auto* controller = panel->AddComponent<ChefPanelController>();
    controller->view = view;
    controller->model = model;
    // Entries carry no key, only a position: 0 title, 1 effect text, 2 description, 3 slots, 4
    // scroll view, 5 badge. The loop that follows appends the three ability totals as 6 to 8, and
    // has to come after this assignment, which replaces the whole list.
    view->uiList = {title->sceneObject(), totals->Find("EffectText"), description, slots, scroll, badge};
    for (int k = 1; k <= 3; ++k) view->uiList.emplace_back(totals->Find("AbilityText_" + std::to_string(k)));
    engine::Ref<ChefPanelView> tapped(view);
    for (int k = 1; k <= 3; ++k) {
        SceneObject* slot = slots->Find(ChefPanelView::Slot_Prefix + std::to_string(k));
        // Declared inside the loop and captured by value, so each handler keeps its own slot. The
        // handler tests both references and does nothing if either is empty.
        engine::Ref<SceneObject> cell(slot);
        slot->Find("Button")->GetComponent<engine::Button>()->onClick.AddListener([tapped, cell] {
            if (tapped && cell) tapped->OnEquippedChefClicked(cell.get());
        });
    }
    return panel;
}

// The bottom strip has three alternatives at the same place, y -112: the way to get the chef, the
// buy button with its price, and the owned mark. All three are built active, so the cell shows its
// proper state only after it has been filled.
SceneObject* ChefCell(int number, SceneObject* content, float x) {
    // Numbers restart at 1 in each row, so a cell's name is unique within its row but not within
    // the grid.
    SceneObject* cell = P::Rect(ChefPanelView::Cell_Prefix + std::to_string(number), content, Chef_Cell_Size, {x, 0});
    P::Picture(cell, Pack, "ChefCell");
    // The whole cell takes the exchange taps; the buy button lies over it.
    P::HitArea(cell);
    ChefFigure(cell, {0, -84}, Grid_Chef_Scale);
    P::NamedLabel("Name", cell, {270, 40}, {0, 122}, 26, kInk, true);
    Rank(cell, {-112, 76}, 48);
    // This scale multiplies the one Ability gives its icon: 56 x 0.8 x 0.8 is about 36 here,
    // against 45 in a working slot.
    Ability(cell, {98, 76})->transform().SetLocalScale({0.8f, 0.8f, 1});

    SceneObject* way = P::Rect("AcessWay", cell, {260, 62}, {0, -112});
    SceneObject* wayBg = Art("Bg", way, {260, 62}, {0, 0}, "WayBg");
    P::NamedLabel("Text", wayBg, {250, 58}, {0, 0}, 22, kInk, true);

    SceneObject* buy = P::Rect("BuyButton", cell, {260, 70}, {0, -112});
    P::Button("Button", buy, {260, 70}, {0, 0}, Pack, "BuyButton");
    Art("Coin", buy, {44, 44}, {-70, 0}, "Coin");
    // Created after the button's face, as the coin is, so that both are drawn on top of it.
    P::NamedLabel("Price", buy, {160, 60}, {30, 0}, 34, kWhite, true);

    SceneObject* got = P::Rect("HasGot", cell, {260, 62}, {0, -112});
    Art("Tick", got, {44, 44}, {-80, 0}, "Owned");
    P::NamedLabel("Text", got, {180, 58}, {20, 0}, 30, {0.18f, 0.49f, 0.2f, 1}, true);
    Badge(cell, {125, 125});
    return cell;
}

SceneObject* BuildChefRow(SceneObject* parent) {
    SceneObject* row = P::Rect("ChefRow", parent, Chef_Row_Size);
    SceneObject* content = P::Stretched("Content", row);
    // Three cells get x -310, 0 and 310. The spacing is fixed for three: with a larger
    // Cells_Per_Row the fourth would land at 620, beyond the row's half width of 480.
    for (int i = 1; i <= ChefPanelView::Cells_Per_Row; ++i) ChefCell(i, content, -310.0f + 310.0f * static_cast<float>(i - 1));
    return row;
}

// ---- The recipe and device tabs' cells ----

// The right-hand button of a list cell: its two faces, the price, the best-level and locked marks
// and, over them, the hit area; the level's word and number under the picture at pictureX.
void UpgradeButtonParts(SceneObject* button, float pictureX) {
    // The button object is stretched over the whole cell, so positions count from the cell's
    // centre. The level tag spans y -104 to -56, just inside the cell's lower edge at -105, and
    // its word and number are offset from pictureX to follow the picture.
    Art("LevelBack", button, {120, 48}, {pictureX, -80}, "LevelBack");
    P::FontWord("Level", button, {pictureX - 22, -80}, "SceneMenu_Word_Level", 0.34f);
    Art("NumBack", button, {44, 44}, {pictureX + 32, -80}, "NumBack");
    P::FontWord("LevelNum", button, {pictureX + 32, -80}, "SceneMenu_Num_1", 0.3f);
    constexpr Vec2 At{330, 0};
    // Both faces and the price, best-level and locked marks share one centre and start active;
    // which of them shows is a matter of switching objects on and off, not of moving them. Centred
    // at 330 and 240 wide, they span x 210 to 450 of a cell that ends at 470.
    Art("ButtonEnabled", button, {240, 120}, At, "ButtonEnabled");
    Art("ButtonDisabled", button, {240, 120}, At, "ButtonDisabled");
    SceneObject* price = P::Rect("PriceVisual", button, {220, 100}, At);
    Art("Coin", price, {48, 48}, {-70, 0}, "Coin");
    P::NamedLabel("Price", price, {150, 80}, {25, 0}, 40, kWhite, true);
    SceneObject* best = P::Rect("MaxLevelVisual", button, {220, 100}, At);
    P::FontWord("TextImg", best, {0, 0}, "SceneMenu_Word_Best", 0.5f);
    SceneObject* locked = P::Rect("NotUnlockVisual", button, {220, 100}, At);
    P::FontWord("TextImg", locked, {0, 0}, "SceneMenu_Word_Unlock", 0.5f);
    // Over the faces, so that it takes the press.
    SceneObject* hit = P::Rect("Button", button, {240, 120}, At);
    P::Flat(hit, {0, 0, 0, 0}, true);
    hit->AddComponent<engine::Button>();
    // Comes after the hit area, thus above it, yet does not cover it: around a picture at -360 it
    // spans x -490 to -230, while the hit area starts at 210.
    SceneObject* effect = P::Rect("UpEffect", button, {260, 260}, {pictureX, 0});
    P::Skeleton(effect, Up_Effect_Skeleton, "")->startingLoop = false;
    // Stays out of sight until it is activated; it has been given no animation name and no
    // looping.
    effect->SetActive(false);
}

// The two items of a recipe cell sit at x -90 and 90. Each is 150 wide, so they span -165 to -15
// and 15 to 165 within the 360 wide "Visual".
SceneObject* Material(int number, SceneObject* visual, float x) {
    SceneObject* item = P::Rect("Item_" + std::to_string(number), visual, {150, 150}, {x, 0});
    Art("Back", item, {110, 110}, {0, 18}, "MaterialBack");
    // The icons are drawn at their own size, scaled to the cell.
    P::Art("Image", item, {210, 160}, {0, 18}, Material_Pack, "item_101")->transform().SetLocalScale({0.45f, 0.45f, 1});
    SceneObject* num = P::Rect("NumVisual", item, {150, 40}, {0, -55});
    // The counts' colours are read on a dark tag.
    Art("Tag", num, {110, 40}, {-10, 0}, "CountTag");
    P::NamedLabel("Text", num, {110, 40}, {-10, 0}, 30, kInk, true);
    // The tick and the cross lie on the same spot to the right of the count, so they are
    // alternatives.
    Art("Image_1", num, {32, 32}, {58, 0}, "Tick");
    Art("Image_2", num, {32, 32}, {58, 0}, "Cross");
    return item;
}

// "Content" holds two layers: the background with the name and materials, and above it the
// stretched "UpgradeButton" with the dish and the button parts. The badge hangs on the cell
// itself, outside "Content", and is added last to lie over both.
SceneObject* BuildMenuCell(SceneObject* parent) {
    SceneObject* cell = P::Rect("Menu", parent, List_Cell_Size);
    SceneObject* content = P::Stretched("Content", cell);
    SceneObject* background = Art("Background", content, List_Cell_Size, {0, 0}, "MenuCell");
    P::NamedLabel("Name", background, {520, 50}, {-30, 74}, 30, kInk, true)->alignment = engine::TextAlign::MiddleLeft;
    // Starts at x -290, the same left edge as the 520 wide name centred at -30, which clears the
    // dish plate ending at -285 to within a few units.
    SceneObject* visual = P::Rect("Visual", background, {360, 150}, {-110, -25});
    Material(1, visual, -90);
    Material(2, visual, 90);
    SceneObject* button = P::Stretched("UpgradeButton", content);
    // One value moves the plate, food, question mark, level tag and upgrade effect together.
    constexpr float Picture_X = -360;
    Art("Dish", button, {150, 96}, {Picture_X, 5}, "Plate");
    SceneObject* food = P::Rect("Food", button, {110, 70}, {Picture_X, 10});
    food->transform().SetLocalScale({1.15f, 1.15f, 1});
    P::Skeleton(food, Dish_Skeleton, "");
    Art("Questionmark", button, {64, 64}, {Picture_X + 55, 40}, "QuestionMark");
    UpgradeButtonParts(button, Picture_X);
    Badge(cell, {450, 85});
    return cell;
}

// Uses the same layers as the recipe cell, with two texts in place of the materials. The
// description spans y -20 to 90 and the ability -90 to -30, so a longer description has to fit its
// own box to stay off the line below.
SceneObject* BuildDeviceCell(SceneObject* parent) {
    SceneObject* cell = P::Rect("Device", parent, List_Cell_Size);
    SceneObject* content = P::Stretched("Content", cell);
    SceneObject* background = Art("Background", content, List_Cell_Size, {0, 0}, "MenuCell");
    engine::Text* description = P::NamedLabel("Description", background, {420, 110}, {-60, 35}, 24, kInk, false);
    description->alignment = engine::TextAlign::MiddleLeft;
    engine::Text* ability = P::NamedLabel("Ability", background, {420, 60}, {-60, -60}, 28, {0.18f, 0.49f, 0.2f, 1}, true);
    ability->alignment = engine::TextAlign::MiddleLeft;
    SceneObject* button = P::Stretched("UpgradeButton", content);
    constexpr float Picture_X = -365;
    Art("IconBack", button, {150, 150}, {Picture_X, 10}, "IconBack");
    P::Art("DeviceIcon", button, {120, 120}, {Picture_X, 12}, Device_Icon_Pack, "DeviceIcon_1_1");
    Art("Questionmark", button, {64, 64}, {Picture_X + 55, 50}, "QuestionMark");
    UpgradeButtonParts(button, Picture_X);
    Badge(cell, {450, 85});
    return cell;
}

// ---- The list tabs ----

struct ListPanel {
    // ListTab returns these three so that its callers can put the title and scroll view into
    // uiList without searching by name.
    SceneObject* panel = nullptr;
    SceneObject* title = nullptr;
    SceneObject* scroll = nullptr;
};

// A panel with a title, an optional tip line and a list under it.
ListPanel ListTab(const std::string& name, SceneObject* body, bool withTip) {
    ListPanel out;
    out.panel = P::Rect(name, body, Panel_Size, {0, Panel_Y});
    engine::Text* title = P::NamedLabel("TitleText", out.panel, {900, 70}, {0, 500}, 44, kInk, true);
    out.title = title->sceneObject();
    // The tip spans y 394 to 466, so a list under it starts at 390. Without a tip the list starts
    // at 450, just below the title's lower edge at 465.
    const float top = withTip ? 390 : 450;
    if (withTip) {
        SceneObject* tip = Art("MiniTip", out.panel, {880, 72}, {0, 430}, "MiniTip");
        P::FontWord("TipImage", tip, {0, 0}, "FoodMenu_MiniTipsWord", 0.42f);
    }
    const float bottom = -535;
    // Size and centre both follow from the two edges. With a tip the height is 390 + 535 = 925 and
    // the centre -72.5; without one they are 985 and -42.5.
    SceneObject* back = Art("ListBack", out.panel, {960, top - bottom}, {0, (top + bottom) / 2}, "ListBack");
    // The 16 taken off the height leaves a margin of 8 above and below inside the backing.
    out.scroll = P::Rect("ScrollView", back, {950, top - bottom - 16}, {0, 0});
    P::ScrollList(out.scroll, List_Spacing);
    return out;
}

SceneObject* BuildMenuPanel(SceneObject* body, SceneObject* badge) {
    ListPanel tab = ListTab("MenuPanel", body, true);
    auto* view = tab.panel->AddComponent<MenuPanelView>();
    // The order is title, scroll view, badge, the same as in BuildRestaurantPanel.
    view->uiList = {tab.title, tab.scroll, badge};
    view->templateList = {Menu_Cell_Path};
    // The name comes from the view's own constant, so the maker and the user of the material agree
    // on it. The device tab makes a separate one under its view's constant.
    view->materialList = {engine::Material::Make(MenuPanelView::Fill_Material, engine::MaterialLook::Silhouette)};
    auto* model = tab.panel->AddComponent<MenuPanelModel>();
    auto* controller = tab.panel->AddComponent<MenuPanelController>();
    // The controller gets its view and model here by direct assignment; BuildUpgradeWindow later
    // fetches the finished controller from the panel.
    controller->view = view;
    controller->model = model;
    return tab.panel;
}

SceneObject* BuildRestaurantPanel(SceneObject* body, SceneObject* badge) {
    ListPanel tab = ListTab("RestaurantPanel", body, false);
    auto* view = tab.panel->AddComponent<RestaurantPanelView>();
    view->uiList = {tab.title, tab.scroll, badge};
    view->templateList = {Device_Cell_Path};
    view->materialList = {engine::Material::Make(RestaurantPanelView::Fill_Material, engine::MaterialLook::Silhouette)};
    auto* model = tab.panel->AddComponent<RestaurantPanelModel>();
    auto* controller = tab.panel->AddComponent<RestaurantPanelController>();
    controller->view = view;
    controller->model = model;
    return tab.panel;
}

// ---- The window ----

// A tab button with its word and the tab's badge dot (dotName), in the group "Upgrade".
SceneObject* TabButton(int tab, SceneObject* bar, const std::string& dotName, const std::string& badgeName) {
    // Tabs 1, 2 and 3 stand at x -320, 0 and 320, with 20 between the 300 wide buttons.
    const float x = -320.0f + 320.0f * static_cast<float>(tab - 1);
    SceneObject* button = P::Rect(UpgradeWindowView::Tab_Button_Prefix + std::to_string(tab), bar, {300, 120}, {x, 0});
    // Tab 1 starts with the sprite that the window's view holds as barButtonSelected, the others
    // with barButtonNormal, so the bar opens with the first tab marked.
    P::Picture(button, Pack, tab == 1 ? "UpgradeMenu_BarButton_2" : "UpgradeMenu_BarButton_1", true);
    // Sits on the tab object itself, not on a child "Button" as in the chef slots, so the window
    // connects its listener directly to the tab.
    button->AddComponent<engine::Button>();
    P::FontWord("TextImg", button, {0, 0}, UpgradeWindowView::Tab_Word_Prefix + std::to_string(tab), 0.62f);
    if (SceneObject* dot = Badge(button, {130, 45})) {
        // BuildUpgradeWindow finds the dot under this name right after the call. Left as
        // "RedPoint", it would not match.
        dot->SetName(dotName);
        if (auto* point = dot->GetComponent<RedPoint>()) {
            point->redPointName = badgeName;
            point->group = RedPointManager::Group_Upgrade;
        }
    }
    return button;
}

SceneObject* BuildUpgradeWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched(UpgradeWindowController::Window_Name, parent);
    SceneObject* body = P::Rect("Content", root, Body_Size, {0, UpgradeWindowView::Body_Shown_Y});
    // The body takes the taps that fall on it, so the room under it does not react.
    P::Picture(body, Pack, "WindowBG", true);

    SceneObject* bar = P::Rect("Topbar", body, {960, 120}, {0, Tab_Y});
    // In tab order: chef, recipes, devices. The index is tab - 1, both here and in tabBadges.
    const char* dots[] = {"ChefRedPoint", "MenuRedPoint", "RestaurantRedPoint"};
    SceneObject* tabBadges[3] = {};
    for (int tab = 1; tab <= 3; ++tab) {
        SceneObject* button = TabButton(tab, bar, dots[tab - 1], UpgradeWindowView::BadgeName(tab));
        tabBadges[tab - 1] = button->Find(dots[tab - 1]);
    }

    // The panels come after the tab loop because each takes its tab's dot. That order leaves the
    // bar beneath them, which is why it is moved to the end afterwards.
    SceneObject* chef = BuildChefPanel(body, tabBadges[0]);
    SceneObject* menu = BuildMenuPanel(body, tabBadges[1]);
    SceneObject* restaurant = BuildRestaurantPanel(body, tabBadges[2]);
    // The tab bar stays over the panels as they slide past.
    bar->SetAsLastSibling();
    // Only the body starts hidden. The root, which carries the view, model and controller, is left
    // active.
    body->SetActive(false);

    auto* view = root->AddComponent<UpgradeWindowView>();
    // Listed by position: body, tab bar, then the panels in tab order.
    view->uiList = {body, bar, chef, menu, restaurant};
    view->barButtonNormal = engine::Resources::Current().FindSprite(Pack, "UpgradeMenu_BarButton_1");
    view->barButtonSelected = engine::Resources::Current().FindSprite(Pack, "UpgradeMenu_BarButton_2");
    // Works only once the panel builders have run, as they are what adds the controllers to the
    // panels.
    view->chefPanelController = chef->GetComponent<ChefPanelController>();
    view->menuPanelController = menu->GetComponent<MenuPanelController>();
    view->restaurantPanelController = restaurant->GetComponent<RestaurantPanelController>();
    auto* model = root->AddComponent<UpgradeWindowModel>();
    auto* controller = root->AddComponent<UpgradeWindowController>();
    controller->view = view;
    controller->model = model;
    engine::Ref<UpgradeWindowView> tapped(view);
    for (int tab = 1; tab <= 3; ++tab) {
        // Found by the prefix and number TabButton used for the name. Each handler captures its
        // own button, which is how the view can tell which tab was tapped.
        engine::Ref<SceneObject> button(bar->Find(UpgradeWindowView::Tab_Button_Prefix + std::to_string(tab)));
        button->GetComponent<engine::Button>()->onClick.AddListener([tapped, button] {
            if (tapped && button) tapped->OnTopbarButtonClicked(button.get());
        });
    }
    return root;
}

}  // namespace

// Must run before the window or one of its rows or cells is requested by path. The builders
// instantiate RedPoint::Template_Path for their badges, so that template has to be available by
// the time they run.
void RegisterHubUpgradeTemplates() {
    engine::Resources::RegisterTemplate(UpgradeWindowController::Template_Path, BuildUpgradeWindow);
    engine::Resources::RegisterTemplate(Chef_Row_Path, BuildChefRow);
    engine::Resources::RegisterTemplate(Menu_Cell_Path, BuildMenuCell);
    engine::Resources::RegisterTemplate(Device_Cell_Path, BuildDeviceCell);
}

}  // namespace bistro
