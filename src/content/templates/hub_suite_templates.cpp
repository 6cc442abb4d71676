// The hub's outfit menu (the dressing room): a body that slides down from the top with the
// waiter in the selected outfit on a little stage, the arrows between the two waiters, the ways to
// get a locked outfit or the button to wear an owned one, the outfit's bonus, a grid of the
// waiter's outfits and the bonus of all owned outfits.
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/upgrade/suite_menu_controller.h"
#include "menus/upgrade/suite_menu_model.h"
#include "menus/upgrade/suite_menu_view.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Pack = "UI/Pass/SuiteMenu";
constexpr const char* Icon_Pack = "UI/Pass/SuiteMenu/SuiteIcon";
constexpr engine::Color kInk{0.42f, 0.24f, 0.11f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// The grid's cells: three a row, two rows.
constexpr int Cell_Count = 6;
// Turns a cell's number into its row and column in SuitCell. With six cells it gives rows 0 and 1,
// and the list is sized for just those two.
constexpr int Cells_Per_Row = 3;

// Shorthand for pictures out of Pack. Sprites from Icon_Pack have to go through P::Art directly.
SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, Pack, sprite);
}

// A button whose face takes the press, with its word picture.
SceneObject* WordButton(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& face,
                        const std::string& word) {
    SceneObject* button = P::Button(name, parent, size, position, Pack, face);
    // The child's name matters: BuildSuiteMenu finds "TxtImg" again to move the word aside on
    // buttons that also show a price or an item.
    P::FontWord("TxtImg", button, {0, 0}, word, 0.55f);
    return button;
}

// Both waiters get the same position and scale, so they overlap and only one should be active at a
// time.
SceneObject* Waiter(const std::string& name, SceneObject* stage, const std::string& skeleton) {
    SceneObject* figure = P::Rect(name, stage, {150, 220}, {0, -130});
    figure->transform().SetLocalScale({0.72f, 0.72f, 1});
    P::Skeleton(figure, skeleton, "Idle");
    return figure;
}

// Numbers start at 1 and become part of the cell's name, by which BuildSuiteMenu finds the cell
// again to bind its tap.
SceneObject* SuitCell(int number, SceneObject* list) {
    // Subtracting 1 makes the division zero-based. Cell 5 gives row 1 and column 1, so it sits at
    // x = -290 + 290 = 0 and y = 95 - 190 = -95, the middle of the lower row.
    const int row = (number - 1) / Cells_Per_Row;
    const int column = (number - 1) % Cells_Per_Row;
    SceneObject* cell = P::Rect(SuiteMenuView::Cell_Prefix + std::to_string(number), list, {250, 180},
                                {-290.0f + 290.0f * static_cast<float>(column), 95.0f - 190.0f * static_cast<float>(row)});
    P::Picture(cell, Pack, "Cell");
    SceneObject* icon = P::Art("Icon", cell, {150, 150}, {0, 18}, Icon_Pack, "SuiteIcon_1");
    icon->transform().SetLocalScale({0.75f, 0.75f, 1});
    // The locked and unlocked pads share one place and neither is switched off here, so filling a
    // cell has to set both states. The equip mark and the frame also start switched on.
    SceneObject* locked = Art("Locked", cell, {180, 48}, {0, -60}, "LockPad");
    P::FontWord("Image", locked, {0, 0}, "SuiteMenu_Locked", 0.42f);
    SceneObject* unlocked = Art("UnLocked", cell, {180, 48}, {0, -60}, "OwnPad");
    P::FontWord("Image", unlocked, {0, 0}, "SuiteMenu_Unlocked", 0.42f);
    Art("Equip", cell, {54, 54}, {95, 60}, "EquipMark");
    Art("Frame", cell, {262, 192}, {0, 0}, "Frame");
    // The tap binding looks for a child of the cell named "Button" that carries the button
    // component.
    P::HitArea(cell);
    return cell;
}

// Builds the tree first, then adds the view, model and controller to the root, and binds the taps
// last, because the handlers need the finished view and the buttons must already exist.
SceneObject* BuildSuiteMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched(SuiteMenuController::Window_Name, parent);
    SceneObject* content = P::Stretched("Content", root);
    // The body takes the taps that fall on it, so the room under it does not react.
    SceneObject* background = P::Rect("Background", content, {1000, 1240}, {0, -30});
    P::Picture(background, Pack, "WindowBG", true);
    SceneObject* title = Art("Title", background, {600, 110}, {0, 560}, "TitleRibbon");
    P::NamedLabel("Text", title, {560, 100}, {0, 0}, 50, kWhite);
    SceneObject* effect = Art("EffectBottom", background, {920, 70}, {0, -565}, "EffectBar");
    P::NamedLabel("Text", effect, {880, 70}, {0, 0}, 30, kInk);

    // The stage with the two waiters, one shown at a time.
    SceneObject* stage = Art("Stage", background, {520, 340}, {0, 255}, "Stage");
    Art("Spot", stage, {300, 64}, {0, -130}, "Spot");
    SceneObject* didovaz = Waiter("Didovaz", stage, "Level/Waiter/Pudding");
    SceneObject* rice = Waiter("GlutinousRice", stage, "Level/Waiter/GlutinousRice");
    rice->SetActive(false);
    engine::Text* name = P::NamedLabel("CharacterName", background, {420, 56}, {0, 468}, 38, kInk);
    // The arrow is a plain holder with the real button as its child. The view receives the holder,
    // while the tap is bound to the child.
    SceneObject* left = P::Rect("LeftButton", background, {110, 110}, {-400, 255});
    P::Button("Button", left, {110, 110}, {0, 0}, Pack, "ArrowLeft");
    SceneObject* right = P::Rect("RightButton", background, {110, 110}, {400, 255});
    P::Button("Button", right, {110, 110}, {0, 0}, Pack, "ArrowRight");

    SceneObject* tip = Art("SuiteTip", background, {820, 60}, {0, 45}, "TipBar");
    P::NamedLabel("Text", tip, {790, 56}, {0, 0}, 30, kInk);

    // The actions of the selected outfit: the ways to get it, or the wear button.
    SceneObject* locked = P::Rect("LockedVisual", background, {900, 130}, {0, -55});
    SceneObject* buy = WordButton("BuyButton", locked, {330, 120}, {-190, 0}, "BuyButton", "SuiteMenu_Spent_Word");
    // Replaces the centred position from WordButton. The word moves 70 left so that the price,
    // centred 70 to the right, has room beside it.
    buy->Find("TxtImg")->transform().SetLocalPosition({-70, 0, 0});
    SceneObject* price = P::Rect("PP", buy, {160, 100}, {70, 0});
    Art("Coin", price, {48, 48}, {-50, 0}, "Coin");
    P::NamedLabel("Price", price, {120, 80}, {30, 0}, 38, kWhite);
    SceneObject* exchange = WordButton("ExchangeButton", locked, {330, 120}, {190, 0}, "ExchangeButton", "SuiteMenu_UnlockWord");
    exchange->Find("TxtImg")->transform().SetLocalPosition({-70, 0, 0});
    SceneObject* item = Art("ItemBg", exchange, {150, 60}, {75, 0}, "ItemBg");
    P::Art("Icon", item, {56, 56}, {-45, 0}, Icon_Pack, "SuiteMaterial_102");
    P::NamedLabel("Text", item, {100, 50}, {25, 0}, 28, kWhite);
    // Exchange, invite, redeem and share all stand at x = 190, so no more than one of them can be
    // shown next to the buy button.
    SceneObject* invite = WordButton("InviteButton", locked, {330, 120}, {190, 0}, "InviteButton", "SuiteMenu_ShareUnlockWord");
    SceneObject* redeem = WordButton("RedeemButton", locked, {330, 120}, {190, 0}, "RedeemButton", "SuiteMenu_UnlockWord_3");
    SceneObject* share = WordButton("ShareButton", locked, {330, 120}, {190, 0}, "ShareButton", "SuiteMenu_UnlockWord_2");
    // Lies exactly over LockedVisual, and both start active under the hidden content, so showing
    // one calls for hiding the other.
    SceneObject* unlocked = P::Rect("UnlockedVisual", background, {900, 130}, {0, -55});
    SceneObject* equip = WordButton("EquipButton", unlocked, {360, 120}, {0, 0}, "EquipButton", "SuiteMenu_Wear_Word_1");

    SceneObject* list = P::Rect("SuitList", background, {900, 380}, {0, -310});
    for (int n = 1; n <= Cell_Count; ++n) SuitCell(n, list);
    // Only the content is hidden. The root stays active, and it is the root that carries the three
    // components.
    content->SetActive(false);

    auto* view = root->AddComponent<SuiteMenuView>();
    // The view gets its objects through this list, so an entry's index changes if the order does.
    // The cells are not listed themselves, only their parent.
    view->uiList = {content, list, left, right, buy, exchange, invite, redeem, share, equip, locked, unlocked,
                    didovaz, rice, tip, name->sceneObject()};
    auto* model = root->AddComponent<SuiteMenuModel>();
    auto* controller = root->AddComponent<SuiteMenuController>();
    controller->view = view;
    controller->model = model;

    // The listeners hold this reference instead of a bare pointer and test it on each tap, so a
    // tap does nothing once it is empty.
    engine::Ref<SuiteMenuView> tapped(view);
    // Binds a view method without arguments. The object passed in must carry the button component
    // itself, which is why the arrows pass their child.
    auto bind = [tapped](SceneObject* button, void (SuiteMenuView::*handler)()) {
        button->GetComponent<engine::Button>()->onClick.AddListener([tapped, handler] {
            if (SuiteMenuView* v = tapped.get()) (v->*handler)();
        });
    };
    bind(left->Find("Button"), &SuiteMenuView::OnLeftBtnClicked);
    bind(right->Find("Button"), &SuiteMenuView::OnRightBtnClicked);
    bind(buy, &SuiteMenuView::OnBuyButtonClicked);
    bind(exchange, &SuiteMenuView::OnExchangeButtonClicked);
    bind(equip, &SuiteMenuView::OnEquipButtonClicked);
    bind(invite, &SuiteMenuView::OnInviteButtonClicked);
    bind(redeem, &SuiteMenuView::OnRedeemButtonClicked);
    bind(share, &SuiteMenuView::OnShareButtonClicked);
    for (int n = 1; n <= Cell_Count; ++n) {
        // Each listener captures its own cell and hands it to the one shared handler, which tells
        // the six cells apart by that argument. This loop must cover the same numbers as the one
        // that builds the cells.
        engine::Ref<SceneObject> cell(list->Find(SuiteMenuView::Cell_Prefix + std::to_string(n)));
        cell->Find("Button")->GetComponent<engine::Button>()->onClick.AddListener([tapped, cell] {
            if (tapped && cell) tapped->OnSuiteBtnClicked(cell.get());
        });
    }
    return root;
}

}  // namespace

// Registers the builder function, not a built menu, so this has to run before the template path is
// first requested.
void RegisterHubSuiteTemplates() { engine::Resources::RegisterTemplate(SuiteMenuController::Template_Path, BuildSuiteMenu); }

}  // namespace bistro
