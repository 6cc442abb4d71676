// The hub's furniture editor: the room (the hub's own, with its eight furniture slots and the
// figure) and the editor's panels over it: the top panel with the back and decorate buttons (buy
// and cancel in edit mode), the gold, the total price that slides in from the right, and the
// bottom panel with the three tabs of furniture cells. A cell shows the piece's icon, its price
// or "Owned", a mark while it is worn and a frame while it is tried.
#include <string>
#include <vector>

#include "content/templates/hub_templates.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/collection/furniture_controller.h"
#include "menus/collection/furniture_model.h"
#include "menus/collection/furniture_view.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;
using V = FurnitureView;

constexpr const char* Pack = V::Furniture_Pack;
constexpr const char* English_Font_Pack = "UI/FontPack/1";

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 at, const std::string& sprite) {
    return P::Art(name, parent, size, at, Pack, sprite);
}

// A round button of the pack with a word under its icon.
SceneObject* RoundButton(const std::string& name, SceneObject* parent, Vec2 at, const std::string& face,
                         const std::string& wordId) {
    SceneObject* button = P::Button(name, parent, {150, 150}, at, Pack, face);
    P::KeyLabel(P::Rect("Word", button, {220, 44}, {0, -92}), wordId, 28, P::kCream)->outlineColor = P::kBrown;
    return button;
}

SceneObject* BuildFurnitureCell(SceneObject* parent) {
    SceneObject* cell = P::Rect("FurnitureCell", parent, {200, 240});
    Art("Card", cell, {200, 240}, {0, 0}, "CellCard");
    Art("Frame", cell, {212, 252}, {0, 0}, "CellFrame")->SetActive(false);
    SceneObject* icon = P::Rect("Icon", cell, {150, 150}, {0, 20});
    icon->AddComponent<engine::Image>()->raycastTarget = false;
    SceneObject* locked = Art("Locked", cell, {180, 56}, {0, -88}, "PriceTag");
    Art("Coin", locked, {44, 44}, {-60, 0}, "Coin");
    P::CenteredLabel(P::Rect("Price", locked, {120, 50}, {20, 0}), 34, P::kCream);
    SceneObject* unlocked = Art("UnLocked", cell, {180, 56}, {0, -88}, "OwnedTag");
    SceneObject* word = P::Rect("Image", unlocked, {158, 129});
    P::Picture(word, English_Font_Pack, "SuiteMenu_Unlocked")->SetNativeSize();
    word->transform().SetLocalScale({0.45f, 0.45f, 1});
    unlocked->SetActive(false);
    Art("Equip", cell, {64, 64}, {70, 95}, "WornMark")->SetActive(false);
    SceneObject* cancel = P::Rect("CancelVisual", cell, {200, 240});
    Art("Cross", cancel, {110, 110}, {0, 30}, "RemoveIcon");
    P::KeyLabel(P::Rect("Word", cancel, {190, 60}, {0, -80}), "Furniture_Remove", 30, P::kBrown);
    cancel->SetActive(false);
    SceneObject* hit = P::Rect("Button", cell, {200, 240});
    P::Flat(hit, {0, 0, 0, 0}, true);
    hit->AddComponent<engine::Button>();
    return cell;
}

SceneObject* BuildFurnitureWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched(FurnitureController::Window_Name, parent);
    std::vector<engine::Ref<SceneObject>> ui;

    // The room, zoomed a little in edit mode.
    SceneObject* scene = P::Stretched("Scene", root);
    SceneObject* room = engine::Resources::Current().Instantiate(hub_templates::Room_Path, scene);
    if (room) room->SetName("Room");
    ui.emplace_back(scene);
    for (const char* part : {"Background", "BookShelf", "Box", "Table", "Food", "Music", "WindBell", "Bed", "Didovaz"})
        if (SceneObject* obj = room ? room->FindDeep(part) : nullptr) ui.emplace_back(obj);

    // The editor's panels; the hub lifts them over its own parts.
    SceneObject* content = P::Stretched("Content", root);
    ui.emplace_back(content);

    SceneObject* top = Art("Top", content, {1080, 260}, {0, V::Top_Closed_Y}, "TopPanel");
    P::KeyLabel(P::Rect("Title", top, {520, 90}, {0, 10}), "Furniture_Title", 58, P::kCream)->outlineColor = P::kBrown;
    SceneObject* quit = RoundButton("QuitButton", top, {-420, 0}, "BackButton", "Furniture_Back");
    SceneObject* edit = RoundButton("EditButton", top, {420, 0}, "EditButton", "Furniture_Edit");
    SceneObject* confirm = RoundButton("ConfirmButton", top, {420, 0}, "ConfirmButton", "Furniture_Buy");
    SceneObject* cancel = RoundButton("CancelButton", top, {-420, 0}, "CancelButton", "Attention_Word_No");
    confirm->SetActive(false);
    cancel->SetActive(false);
    for (SceneObject* obj : {top, quit, edit, confirm, cancel}) ui.emplace_back(obj);

    // The gold: at rest above the screen, slid down under the top panel while the editor is open.
    SceneObject* goldHolder = P::Rect("GoldHolder", content, {10, 10}, {280, 1150});
    SceneObject* gold = Art("GoldBar", goldHolder, {330, 100}, {0, 0}, "GoldPill");
    Art("Coin", gold, {80, 80}, {-125, 0}, "Coin");
    P::Label(P::Rect("GoldCount", gold, {200, 80}, {15, 0}), 46, P::kCream)->text = "0";
    ui.emplace_back(gold);

    SceneObject* share = P::Button("ShareButton", content, {220, 110}, {350, 650}, Pack, "ShareButton");
    P::Rect("ImageText", share, {180, 80})->AddComponent<engine::Image>()->raycastTarget = false;
    ui.emplace_back(share);

    // The total of the pieces tried and not owned: out to the right until there is one.
    // Narrow enough to lie wholly past the screen's right edge where it rests.
    SceneObject* middle = Art("Middle", content, {320, 120}, {V::Middle_Hidden_X, -330}, "PricePanel");
    SceneObject* totalWord = P::Rect("TotalImgTxt", middle, {142, 129}, {-95, 0});
    P::Picture(totalWord, English_Font_Pack, "Furniture_Word_4")->SetNativeSize();
    totalWord->transform().SetLocalScale({0.7f, 0.7f, 1});
    Art("Coin", middle, {50, 50}, {-20, 0}, "Coin");
    engine::Text* price = P::Label(P::Rect("TotalPrice", middle, {150, 80}, {75, 0}), 44, V::Price_Colour);
    price->text = "0";
    SceneObject* totalPrice = middle->Find("TotalPrice");
    ui.emplace_back(middle);
    ui.emplace_back(totalWord);
    ui.emplace_back(totalPrice);

    // The bottom panel, as tall as the screen so that its local y is its offset from where it rests.
    SceneObject* bottom = P::Rect("Bottom", content, {1080, 1920}, {0, V::Bottom_Hidden_Y});
    SceneObject* panelBack = Art("Background", bottom, {415, 105}, {0, -750}, "BottomPanel");
    // Drawn at the scale the notched layout keeps too.
    panelBack->transform().SetLocalScale({2.6f, 4, 1});
    P::Flat(P::Rect("TapGuard", bottom, {1080, 420}, {0, -750}), {0, 0, 0, 0}, true);
    SceneObject* tabs = P::Rect("TabButtons", bottom, {1000, 10}, {0, -720});
    for (int t = 1; t <= 3; ++t) {
        SceneObject* tab = P::Button("TabButton_" + std::to_string(t), tabs, {300, 130},
                                     {330.0f * static_cast<float>(t - 2), V::Tab_Y}, Pack, "Furniture_ButtonBG_2");
        // The selected tab takes no tap but keeps its colours.
        tab->GetComponent<engine::Button>()->colors.disabledColor = engine::Color::White();
        SceneObject* word = P::Rect("Image", tab, {203, 157}, {0, 6});
        P::Picture(word, English_Font_Pack, "Furniture_Word_" + std::to_string(t))->SetNativeSize();
        word->transform().SetLocalScale({0.6f, 0.6f, 1});
    }
    SceneObject* view = P::Rect("ScrollView", bottom, {1040, 260}, {0, -800});
    // The viewport's origin on its left edge: the cells' row starts there at local x 0.
    SceneObject* viewport = P::Rect("Viewport", view, {1040, 260});
    viewport->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    viewport->transform().SetLocalPosition({-520, 0, 0});
    viewport->AddComponent<engine::RectMask2D>();
    P::Flat(viewport, {0, 0, 0, 0}, true);
    SceneObject* cells = P::Rect("Content", viewport, {0, 0});
    auto* cellsRect = cells->GetComponent<engine::RectTransform>();
    cellsRect->anchorMin = cellsRect->anchorMax = {0, 0.5f};
    cellsRect->pivot = {0, 0.5f};
    cells->transform().SetLocalPosition({0, 0, 0});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = cellsRect;
    scroll->viewport = viewport->GetComponent<engine::RectTransform>();
    scroll->vertical = false;
    for (SceneObject* obj : {bottom, tabs, view}) ui.emplace_back(obj);
    content->SetActive(false);

    auto* v = root->AddComponent<FurnitureView>();
    v->uiList = ui;
    auto* model = root->AddComponent<FurnitureModel>();
    auto* controller = root->AddComponent<FurnitureController>();
    controller->view = v;
    controller->model = model;
    return root;
}

}  // namespace

void RegisterHubFurnitureTemplates() {
    engine::Resources::RegisterTemplate(FurnitureController::Template_Path, BuildFurnitureWindow);
    engine::Resources::RegisterTemplate(V::Cell_Template_Path, BuildFurnitureCell);
}

}  // namespace bistro
