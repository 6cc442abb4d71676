// The hub's level menu: two month pages of 15 level cells in three weeks, the month arrows, the
// two level-type tabs with the activity lock, the newest-level marker and the star gate.
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/level_menu_model.h"
#include "menus/hub/level_menu_view.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

// Sprites are looked up by name inside this pack; the skeletons below use full paths that start
// with Skeletons.
constexpr const char* Pack = "UI/Pass/LevelMenu";
constexpr const char* Skeletons = "UI/LevelMenu/";
// Weeks sets only the number of week lines and labels, while the cells are counted by maxLevel.
// The two have to agree: a day 16 would fall in a fourth week at y = 275 - 3 * 340 = -745, below
// the page's lower edge at -620, with no label over it.
constexpr int Weeks = 3;
constexpr int Days_Per_Week = 5;
// Page-local places; the page stands 40 below the middle, under the two bars of the hub.
constexpr float Page_Y = -40;
constexpr Vec2 Page_Size{1000, 1240};
// Cells are 168 wide, so a pitch of 180 leaves 12 between neighbours; the outer columns at x =
// -360 and 360 end 444 from the middle, short of the arrows, which begin at 450.
constexpr float Cell_Pitch_X = 180;
constexpr float Week_Pitch_Y = 340;
constexpr float First_Week_Label_Y = 420;
constexpr float Label_To_Cells = 145;

// Reads the current Resources at the moment of the call. It fills the view's sprite arrays while
// the menu is built.
engine::SpritePtr Sprite(const std::string& name) { return engine::Resources::Current().FindSprite(Pack, name); }

// A hit area: an invisible picture that takes taps, with the button on it.
engine::Button* HitArea(SceneObject* parent, Vec2 size) {
    SceneObject* hit = P::Rect("Button", parent, size);
    P::Flat(hit, {0, 0, 0, 0}, true);
    return hit->AddComponent<engine::Button>();
}

// Days count from 1, so one is taken off before dividing. Day 8 gives week 1 and column 2, which
// is the middle of the second row: x = 0, y = 420 - 145 - 340 = -65. The cell's name ends in the
// day's number, and its parts are found by name below it.
SceneObject* Cell(SceneObject* list, int day) {
    const int week = (day - 1) / Days_Per_Week;
    const int column = (day - 1) % Days_Per_Week;
    const Vec2 at{Cell_Pitch_X * static_cast<float>(column - 2),
                  First_Week_Label_Y - Label_To_Cells - Week_Pitch_Y * static_cast<float>(week)};
    SceneObject* cell = P::Rect(LevelMenuView::Cell_Prefix + std::to_string(day), list, {168, 240}, at);
    HitArea(cell, {168, 240});
    SceneObject* background = P::Rect("Background", cell, {168, 240});
    P::Picture(background, Pack, "Cell");
    SceneObject* number = P::Rect("Number", background, {110, 110});
    P::Picture(number, Pack, "Day_" + std::to_string(day));
    // A locked day shows a padlock where its number is.
    SceneObject* lock = P::Rect(LevelMenuView::Cell_Lock_Name, cell, {96, 110}, {0, 14});
    P::Picture(P::Rect("Shackle", lock, {60, 60}, {0, 30}), Pack, "CellLockShackle");
    SceneObject* body = P::Rect("Body", lock, {90, 70}, {0, -12});
    P::Picture(body, Pack, "CellLockBody");
    // A keyhole, not a word: the padlock reads the same in every language.
    P::Picture(P::Rect("Keyhole", body, {18, 30}, {0, -2}), Pack, "CellLockKeyhole");
    lock->SetActive(false);
    SceneObject* stars = P::Rect("Stars", cell, {168, 60}, {0, -88});
    for (int n = 1; n <= 3; ++n) {
        // Slots stand at x = -54, 0 and 54, and the middle one is raised by 6 for a slight arch.
        // The empty slot stays visible; the star inside it is a separate object that starts
        // hidden, so earning one means switching on "Star" under the right "StarBg_".
        SceneObject* slot = P::Rect("StarBg_" + std::to_string(n), stars, {52, 52}, {54.0f * static_cast<float>(n - 2), n == 2 ? 6.0f : 0.0f});
        P::Picture(slot, Pack, "StarBg");
        SceneObject* star = P::Rect("Star", slot, {52, 52});
        P::Picture(star, Pack, "Star");
        star->SetActive(false);
    }
    return cell;
}

// Both pages come from here with the same child names, so a lookup has to start from the page and
// not from their common parent. The order of the blocks below is also the drawing order: week
// lines, labels, cells, locked tip, marker, and the gate on top of them all.
SceneObject* Page(const std::string& name, SceneObject* views) {
    SceneObject* page = P::Rect(name, views, Page_Size, {0, Page_Y});
    P::Picture(page, Pack, "PageBG");

    SceneObject* bar = P::Rect("MonthBar", page, {520, 120}, {-200, 520});
    P::Picture(bar, Pack, "MonthBar");
    SceneObject* icon = P::Rect("Icon", bar, {110, 110}, {-190, 0});
    P::Picture(icon, Pack, "Season_1");
    // Named "Text" but holds a picture, which has no sprite yet.
    P::Rect("Text", bar, {360, 90}, {50, 0})->AddComponent<engine::Image>();

    SceneObject* weeks = P::Stretched("Weeks", page);
    for (int w = 0; w < Weeks; ++w) {
        // Uses the same first row and pitch as Cell, so a label stays 145 above the middle of its
        // week's cells: 420, 80 and -260 for the three weeks.
        const float y = First_Week_Label_Y - Week_Pitch_Y * static_cast<float>(w);
        P::Art("WeekLine_" + std::to_string(w + 1), page, {860, 8}, {0, y - 26}, Pack, "WeekLine");
        SceneObject* label = P::Rect("LevelMenu_Week_" + std::to_string(w + 1), weeks, {600, 56}, {-130, y + 6});
        engine::Text* text = P::Label(label, 36, P::kBrown);
        text->alignment = engine::TextAlign::MiddleLeft;
    }
    // The labels sit above their lines.
    weeks->SetAsLastSibling();

    SceneObject* list = P::Stretched("LevelList", page);
    for (int day = 1; day <= LevelMenuOutputData::maxLevel; ++day) Cell(list, day);

    // What a tap on a locked day is told, for a moment, below the cells.
    SceneObject* tip = P::Rect(LevelMenuView::Locked_Tip_Name, page, {860, 90}, {0, -560});
    P::Picture(tip, Pack, "LockedTipBand");
    P::KeyLabel(P::Rect("Text", tip, {820, 80}), LevelMenuView::Locked_Tip_Text, 36, P::kCream);
    tip->SetActive(false);

    SceneObject* marker = P::Rect("UnlockTipEffect", page, {96, 96});
    P::Skeleton(marker, std::string(Skeletons) + "UnlockTipEffect", "Emo1");
    marker->SetActive(false);

    // The gate covers the month's cells (and takes their taps) until the month is opened.
    SceneObject* gate = P::Rect("UnlockBG", page, {1000, 1000}, {0, -60});
    P::Flat(gate, {0.18f, 0.1f, 0.04f, 0.55f}, true);
    SceneObject* panel = P::Rect("Panel", gate, {760, 600}, {0, 20});
    P::Picture(panel, Pack, "GatePanel");
    SceneObject* lock = P::Rect("UnlockLevel", gate, {220, 220}, {0, 130});
    P::Skeleton(lock, std::string(Skeletons) + "UnlockLevel", "Idle");
    P::Art("Star", gate, {90, 90}, {-190, -90}, Pack, "GateStar");
    // The two counts hug the slash whatever their length: this one is right-aligned and ends at x
    // = 30, the slash fills 30 to 90, and the other is left-aligned from 90.
    engine::Text* have = P::Label(P::Rect("Text_1", gate, {180, 90}, {-60, -90}), 64, {1, 0.82f, 0.25f, 1});
    have->alignment = engine::TextAlign::MiddleRight;
    P::CenteredLabel(P::Rect("Slash", gate, {60, 90}, {60, -90}), 64, P::kCream)->text = "/";
    engine::Text* need = P::Label(P::Rect("Text_2", gate, {180, 90}, {180, -90}), 64, P::kCream);
    need->alignment = engine::TextAlign::MiddleLeft;
    P::KeyLabel(P::Rect("Tip", gate, {680, 80}, {0, -190}), "LevelMenu_GateTip", 34, P::kCream);
    gate->SetActive(false);
    return page;
}

SceneObject* Tab(const std::string& name, SceneObject* parent, float y, const char* face) {
    // Starts at the view's hidden x, so the tab is out of its shown place until it is moved. The
    // hit area is added last and lies over the face and the word picture.
    SceneObject* tab = P::Rect(name, parent, {280, 110}, {LevelMenuView::Tab_Hidden_X, y});
    P::Picture(tab, Pack, face);
    P::Rect("TxtImg", tab, {240, 80})->AddComponent<engine::Image>();
    HitArea(tab, {280, 110});
    return tab;
}

// Builds the tree first and adds the components to the root afterwards, so the view, model and
// controller find the objects complete. The view receives its objects and sprites before the
// controller is added and linked to it.
SceneObject* BuildLevelMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched("LevelMenu", parent);
    SceneObject* content = P::Stretched("Content", root);

    SceneObject* views = P::Rect("Views", content, {1040, Page_Size.y});
    SceneObject* view1 = Page(LevelMenuOutputData::View_1, views);
    SceneObject* view2 = Page(LevelMenuOutputData::View_2, views);
    // Both pages are built at the same spot; this moves the second one a page spacing aside. The
    // call replaces the whole position, so Page_Y has to be given again.
    view2->transform().SetLocalPosition({LevelMenuOutputData::viewSpacing, Page_Y, 0});

    // The arrows are children of Content and not of Views, so sliding Views leaves them where they
    // are.
    SceneObject* left = P::Button("LeftButton", content, {90, 150}, {-495, Page_Y}, Pack, "ArrowLeft");
    SceneObject* right = P::Button("RightButton", content, {90, 150}, {495, Page_Y}, Pack, "ArrowRight");

    SceneObject* basicTab = Tab("BasicPage", content, LevelMenuView::Basic_Tab_Y, "TabBasic");
    SceneObject* activityTab = Tab("ActivityPage", content, LevelMenuView::Activity_Tab_Y, "TabActivity");
    // On the tab's top right corner, clear of its label.
    SceneObject* lock = P::Rect("ActivityLock", activityTab, {76, 76}, {150, 48});
    P::Skeleton(lock, std::string(Skeletons) + "ActivityLock", "Lock");
    // Only Content is switched off. The root stays active, and with it the components added to it
    // below.
    content->SetActive(false);

    auto* view = root->AddComponent<LevelMenuView>();
    // Entries carry no key, so a reader can tell them apart only by place or by object name; keep
    // the order when adding one.
    view->uiList = {content, views, view1, view2, left, right, basicTab, activityTab, lock};
    // Names count from 1 and the array from 0, so "Season_1" is at index 0. Results are stored
    // without a test: a sprite that is not found still takes its slot, and the later indexes do
    // not shift.
    for (int month = 1; month <= 2 * LevelMenuView::Seasons_Per_Type; ++month)
        view->seasonSprite.push_back(Sprite("Season_" + std::to_string(month)));
    // The two arrays run in parallel: an aim's locked and open icons are both at index aim -
    // First_Challenge_Aim.
    for (int aim = LevelMenuView::First_Challenge_Aim; aim <= LevelMenuView::Last_Challenge_Aim; ++aim) {
        view->challengeUnopenIconArray.push_back(Sprite("Challenge_Lock_" + std::to_string(aim)));
        view->challengeOpenIconArray.push_back(Sprite("Challenge_Open_" + std::to_string(aim)));
    }
    for (int day = 1; day <= LevelMenuOutputData::maxLevel; ++day)
        view->numberIconArray.push_back(Sprite("Day_" + std::to_string(day)));
    view->cellBackgroundArray = {Sprite("Cell"), Sprite("CellChallenge")};

    auto* model = root->AddComponent<LevelMenuModel>();
    auto* controller = root->AddComponent<LevelMenuController>();
    controller->view = view;
    controller->model = model;

    // The handlers hold a reference that is tested on each tap, so a tap does nothing once the
    // view is gone.
    engine::Ref<LevelMenuView> tapped(view);
    left->GetComponent<engine::Button>()->onClick.AddListener([tapped] {
        if (tapped) tapped->OnLeftButtonClicked();
    });
    right->GetComponent<engine::Button>()->onClick.AddListener([tapped] {
        if (tapped) tapped->OnRightButtonClicked();
    });
    return root;
}

}  // namespace

void RegisterHubLevelMenuTemplates() {
    // Hands over the builder itself, so nothing is built at this point.
    engine::Resources::RegisterTemplate(LevelMenuController::TemplatePath, BuildLevelMenu);
}

}  // namespace bistro
