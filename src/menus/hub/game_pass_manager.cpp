/*
 * Drives the hub's navigation from two kinds of events: presses, and the reports that screens send
 * back once they have shown or hidden. A press locks the hit areas, asks whatever is open to close
 * and notes what comes next, either as a waiting flag (a menu behind a bottom preview) or as a
 * next-view name (a button behind a top-bar menu). The matching report, HideWindowDone or
 * ReportMenuHidden, lifts the locks and opens what was noted. The code relies on at most one menu
 * being shown and one waiting. Bar slides continue the flow in their completion callbacks.
 */
#include "menus/hub/game_pass_manager.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/mvc/mvc_view.h"
#include "framework/utils/common_utils.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro {

namespace {

// Indexed by TopMenu, so the order has to follow that enum. The names go into debug lines only;
// lookups use ButtonOfMenu.
constexpr const char* Menu_Names[GamePassManager::TopMenuCount] = {"Setting", "Gift", "Suite",
                                                                   "Collection", "Gold", "Sign"};
// Number of days LastLevelMonth tests in a month before it moves on to the next one.
constexpr int Days_Of_Month = 15;

GameManager* Core() { return GameManager::instance.get(); }

// Looked up afresh on each call and null while there is no game manager, so callers test the
// result before using it.
PlayerPassData* ProgressData() {
    GameManager* core = Core();
    return core ? core->GetPlayerPassData() : nullptr;
}

PassCenter* Root() { return PassCenter::Live(); }

// The hit area child of a button, whatever its state.
engine::SceneObject* HitArea(engine::SceneObject* button) {
    return button ? button->Find(GamePassManager::Hit_Area) : nullptr;
}

// A button that is null or has no hit area child is passed over, so the lock functions work with a
// bar that lacks some of its buttons.
void SetHitAreaActive(engine::SceneObject* button, bool active) {
    if (engine::SceneObject* hit = HitArea(button)) hit->SetActive(active);
}

}  // namespace

// ---- Lifecycle ----

void GamePassManager::Awake() {
    // The shown and waiting flags are not touched here; they start from the false in their
    // declarations.
    isButtonExit = false;
    preSelectedName.clear();
    for (int i = 0; i < TopMenuCount; ++i) MenuNextView(static_cast<TopMenu>(i)).clear();
}

void GamePassManager::Start() {
    // 1. The bars laid out where they slide in from.
    buttonsInOutState = ButtonsInOutState::Out;
    // Both bars have to stand outside before ShowTopBar and ShowAllButtons run below, because
    // those slides start from wherever the bar is at that moment.
    if (engine::SceneObject* bar = buttons.get()) bar->transform().SetLocalPosition({0, Bottom_Out_Y, 0});
    // The caption sprite follows the position in buttonName, counted from 1: ButtonUpgrade gets
    // MainMenu_ButtonWord_1, ButtonStart 2 and ButtonFurniture 3. Reordering the array therefore
    // changes the captions too.
    for (std::size_t i = 0; i < buttonName.size(); ++i)
        if (engine::SceneObject* button = BottomButton(buttonName[i]))
            if (engine::SceneObject* caption = button->Find(Caption))
                MVCView::SetFontPack(caption, fmt::format("{}{}", Caption_Sprite_Prefix, i + 1));
    if (engine::SceneObject* bar = topbar.get()) bar->transform().SetLocalPosition({Top_X, Top_Out_Y, 0});
    // 2. Both slide in.
    ShowTopBar();
    ShowAllButtons();
    // 3. The gold.
    UpdateGoldText();
    // 4. The sun light breathes for as long as the hub stands.
    if (engine::SceneObject* sun = sunLight.get())
        if (auto* image = sun->GetComponent<engine::Image>()) {
            // One round takes 4 seconds: 2 down to an alpha of 0.6 and 2 back to full.
            engine::Sequence loop = engine::Sequence::Create();
            loop.Append(engine::ColorTo(*image, {1, 1, 1, 0.6f}, 2.0f));
            loop.Append(engine::ColorTo(*image, {1, 1, 1, 1}, 2.0f));
            loop.SetLoops(-1);
            loop.SetLink(sun);
            sunTween_ = loop;
        }
    // 5. The room shows the placed furniture.
    if (furnitureScreen.message) furnitureScreen.message("UpdateScene", "");
    // 6. The debug unlock exists only in development builds; 7. the identity button stays hidden.
    if (GameManager::isRelease)
        if (engine::SceneObject* unlock = TopButton(Unlock_Button)) unlock->SetActive(false);
    CheckRealNameButton();
}

// The light's loop has no end of its own, so the handle kept in Start is used to stop it with the
// hub.
void GamePassManager::OnDestroy() { sunTween_.Kill(); }

// ---- Looks and locks ----

void GamePassManager::SetPressedLook(engine::SceneObject* button, bool pressed) {
    // Callers pass lookup results straight in, for example BottomButton(preSelectedName) with
    // nothing selected, so null has to be accepted.
    if (!button) return;
    CommonUtils::GrayButtonOrNot(button, pressed);
    // The hit area stays invisible whatever the look.
    if (engine::SceneObject* hit = HitArea(button))
        if (auto* image = hit->GetComponent<engine::Image>()) image->color = {0, 0, 0, 0};
}

// Works on the hit areas only. The pressed look of a selected button stays as it is while the bar
// is locked and unlocked.
void GamePassManager::EnabledAllButton() {
    for (const std::string& name : buttonName) SetHitAreaActive(BottomButton(name), true);
}

void GamePassManager::DisabledAllButton() {
    for (const std::string& name : buttonName) SetHitAreaActive(BottomButton(name), false);
}

// The lock covers the setting button alone. The other top-bar buttons keep their hit areas while
// screens move, which is why OnClickMenu has to cope with a press that arrives while another menu
// is still waiting.
void GamePassManager::EnabledOrDisabledTopbar(bool enabled) { SetHitAreaActive(TopButton(Setting_Button), enabled); }

void GamePassManager::PlaySound(const char* name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

// ---- Lookups ----

engine::SceneObject* GamePassManager::BottomButton(const std::string& name) const {
    // An empty name gives null instead of a search, so a cleared preSelectedName can be looked up
    // without a test.
    engine::SceneObject* bar = buttons.get();
    return bar && !name.empty() ? bar->Find(name) : nullptr;
}

engine::SceneObject* GamePassManager::TopButton(const std::string& name) const {
    engine::SceneObject* bar = topbar.get();
    return bar && !name.empty() ? bar->Find(name) : nullptr;
}

// TopMenuCount doubles as "no menu". ReportMenuHidden uses that to tell a queued top-bar menu from
// a queued bottom button.
GamePassManager::TopMenu GamePassManager::MenuOfButton(const std::string& name) {
    for (int i = 0; i < TopMenuCount; ++i)
        if (name == ButtonOfMenu(static_cast<TopMenu>(i))) return static_cast<TopMenu>(i);
    return TopMenuCount;
}

const char* GamePassManager::ButtonOfMenu(TopMenu menu) {
    switch (menu) {
        case Setting: return Setting_Button;
        case Gift: return Gift_Button;
        case Suite: return Suite_Button;
        case Collection: return Collection_Button;
        case Gold: return Gold_Button;
        case Sign: return Sign_Button;
        default: return "";
    }
}

// Returns a reference, so the same call reads and writes the flag. Sign is served by the default
// branch, and TopMenuCount would land there as well, so callers rule that value out first.
bool& GamePassManager::MenuShowed(TopMenu menu) {
    switch (menu) {
        case Setting: return isSettingMenuShowed;
        case Gift: return isGiftMenuShowed;
        case Suite: return isSuiteMenuShowed;
        case Collection: return isCollectionMenuShowed;
        case Gold: return isGoldMenuShowed;
        default: return isSignMenuShowed;
    }
}

bool& GamePassManager::MenuWaiting(TopMenu menu) {
    switch (menu) {
        case Setting: return isNeedShowSettingMenu;
        case Gift: return isNeedShowGiftMenu;
        case Suite: return isNeedShowSuiteMenu;
        case Collection: return isNeedShowCollectionMenu;
        case Gold: return isNeedShowGoldMenu;
        default: return isNeedShowSignMenu;
    }
}

// Holds the name of the button to act on once this menu has hidden: either a top-bar button or a
// bottom one. Empty means nothing is queued.
std::string& GamePassManager::MenuNextView(TopMenu menu) {
    switch (menu) {
        case Setting: return viewAfterSettingMenu;
        case Gift: return viewAfterGiftMenu;
        case Suite: return viewAfterSuiteMenu;
        case Collection: return viewAfterCollectionMenu;
        case Gold: return viewAfterGoldMenu;
        default: return viewAfterSignMenu;
    }
}

GamePassManager::TopMenu GamePassManager::OpenMenu() const {
    // MenuShowed is not const because it hands out a writable reference; here the flags are only
    // read.
    auto* self = const_cast<GamePassManager*>(this);
    for (int i = 0; i < TopMenuCount; ++i)
        if (self->MenuShowed(static_cast<TopMenu>(i))) return static_cast<TopMenu>(i);
    return TopMenuCount;
}

// ---- Screens ----

bool GamePassManager::OpenMenuScreen(TopMenu menu) {
    // Leaves the shown flag to the caller. HideWindowDone sets it only on a true result, so a menu
    // without a screen is not counted as open.
    const HubScreenSlot& slot = menuScreens[menu];
    if (slot.Empty()) {
        engine::Log::Debug("GamePassManager: the {} screen is not in this hub", Menu_Names[menu]);
        return false;
    }
    slot.show();
    return true;
}

// Only passes the request on. The shown flag is cleared by OnClickMenu, and the unlocking comes
// with the screen's ShowViewAfter*Menu report.
void GamePassManager::CloseMenuScreen(TopMenu menu) {
    const HubScreenSlot& slot = menuScreens[menu];
    if (slot.hide) slot.hide();
    else engine::Log::Debug("GamePassManager: the {} screen has no way to close", Menu_Names[menu]);
}

void GamePassManager::OpenLevelMenu(int month) {
    PassCenter* root = Root();
    LevelMenuController* menu = root ? root->levelMenuController.get() : nullptr;
    if (!menu) {
        engine::Log::Debug("GamePassManager: no level menu in this hub");
        return;
    }
    // The input is a local object, so the pointer given to ShowView is valid only until that call
    // returns.
    LevelMenuInputData input(month, ProgressData());
    menu->ShowView(&input);
}

void GamePassManager::ShowPreviewOf(const std::string& name) {
    if (name == Button_Start) {
        OpenLevelMenu(CalculateLastLevelMonth());
    } else if (name == Button_Upgrade) {
        if (upgradeWindowScreen.show) upgradeWindowScreen.show();
    }
}

// Names without a preview, the empty one included, fall through without effect, so callers can
// pass preSelectedName unchecked.
void GamePassManager::HidePreviewOf(const std::string& name) {
    if (name == Button_Start) {
        PassCenter* root = Root();
        if (LevelMenuController* menu = root ? root->levelMenuController.get() : nullptr) menu->HideView();
    } else if (name == Button_Upgrade) {
        if (upgradeWindowScreen.hide) upgradeWindowScreen.hide();
    }
}

// ---- Bottom buttons ----

void GamePassManager::OnButtonDown(engine::SceneObject* button) {
    // Each press starts with the flag down. OnButtonExit raises it, and OnButtonUp reads it to
    // tell a click from a press dragged away.
    isButtonExit = false;
    SetPressedLook(button, true);
}

void GamePassManager::OnButtonExit() { isButtonExit = true; }

void GamePassManager::OnButtonUp(engine::SceneObject* button) {
    const std::string name = button ? button->name() : std::string();
    // 1. A press dragged off the button does nothing.
    if (isButtonExit) {
        SetPressedLook(button, false);
        isButtonExit = false;
        return;
    }
    // A screen this hub does not have yet: the press leaves everything as it was.
    const bool missing = (name == Button_Start && !(Root() && Root()->levelMenuController)) ||
                         (name == Button_Upgrade && upgradeWindowScreen.Empty()) ||
                         (name == Button_Furniture && furnitureScreen.Empty());
    // The selected button is let through even if its screen is missing, because releasing it again
    // only closes the preview and clears the selection.
    if (missing && name != preSelectedName) {
        engine::Log::Debug("GamePassManager: the screen of {} is not in this hub", name);
        SetPressedLook(button, false);
        return;
    }
    ReleaseButton(name, button);
}

void GamePassManager::ShowWindow(const std::string& name) {
    // No press came before this call, so a flag left over from an earlier drag would make
    // OnButtonUp drop the request.
    isButtonExit = false;
    if (engine::SceneObject* button = BottomButton(name)) {
        OnButtonUp(button);
        return;
    }
    // A name without a button in the bar: handled as a release of that name (locks, closes the
    // preview, unlocks again).
    engine::Log::Debug("GamePassManager::ShowWindow: no bottom button {}", name);
    ReleaseButton(name, nullptr);
}

// Steps 2 to 5 of a release (button may be absent for a name without a button).
void GamePassManager::ReleaseButton(const std::string& name, engine::SceneObject* button) {
    // 2. An open top-bar menu closes first; this button's screen opens when it has hidden.
    if (TopMenu open = OpenMenu(); open != TopMenuCount) {
        // Closed without sound, since ShowWindow comes back here with the queued name and the
        // sound is played then. The name is stored after the close request, so the menu's hidden
        // report has to arrive after OnClickMenu has returned; a report from inside it would find
        // nothing queued.
        OnClickMenu(open, false);
        MenuNextView(open) = name;
        return;
    }
    // 3. Everything locked until the screens report; the open preview closes. A menu waiting for
    // the preview to close gives way to this button's screen.
    DisabledAllButton();
    EnabledOrDisabledTopbar(false);
    PlaySound(AudioConstant::UIEnter.c_str());
    // Has to come before HidePreviewOf: a flag still set when the preview reports would make
    // HideWindowDone open that menu alongside this button's screen.
    CancelWaitingMenus();
    HidePreviewOf(preSelectedName);
    SetPressedLook(BottomButton(preSelectedName), false);
    // 4. Pressing the selected button again only closes its preview.
    if (!name.empty() && name == preSelectedName) {
        // The selection is dropped at once, but for start and upgrade the locks stay until the
        // preview reports through HideWindowDone.
        preSelectedName.clear();
        // A name with no preview has nothing to report back: unlock at once.
        if (name != Button_Start && name != Button_Upgrade) {
            EnabledAllButton();
            EnabledOrDisabledTopbar(true);
        }
        return;
    }
    // 5. This button becomes the selected one and its screen opens.
    SetPressedLook(button, true);
    // OnHideAllButtonsDone reads this name when the bar has left, so it must be set before
    // HideAllButtons starts the slide.
    touchedButtonName = name;
    preSelectedName = name;
    if (name == Button_Start) {
        OpenLevelMenu(CalculateLastLevelMonth());
    } else if (name == Button_Upgrade) {
        upgradeWindowScreen.show();
    } else if (name == Button_Furniture) {
        // The editor opens only after the bottom bar has slid out, in OnHideAllButtonsDone. It is
        // not a preview that stays open beside its button, so the pressed look and the selection
        // are taken back here.
        HideTopBar();
        HideAllButtons();
        SetPressedLook(button, false);
        preSelectedName.clear();
    } else {
        // A name without a screen gets no report, so the locks taken in step 3 are lifted here. It
        // still counts as selected, and a second release of it ends in step 4.
        EnabledAllButton();
        EnabledOrDisabledTopbar(true);
    }
}

// ---- Top-bar menus ----

void GamePassManager::OnClickSettingBtn(bool playAudio) { OnClickMenu(Setting, playAudio); }
void GamePassManager::OnClickGiftBtn(bool playAudio) { OnClickMenu(Gift, playAudio); }
void GamePassManager::OnClickSuiteBtn(bool playAudio) { OnClickMenu(Suite, playAudio); }
void GamePassManager::OnClickCollectionBtn(bool playAudio) { OnClickMenu(Collection, playAudio); }
void GamePassManager::OnClickGoldBtn(bool playAudio) { OnClickMenu(Gold, playAudio); }
void GamePassManager::OnClickSignBtn(bool playAudio) { OnClickMenu(Sign, playAudio); }

void GamePassManager::OnClickMenu(TopMenu menu, bool playAudio) {
    // A screen this hub does not have yet: nothing changes (the identity prompt is never opened
    // from here; its press only switches its own hit area off, below).
    if (menu != Sign && !MenuShowed(menu) && menuScreens[menu].Empty()) {
        // Tested before anything is locked or closed, so a press on a missing screen neither
        // closes the open menu nor queues behind it.
        engine::Log::Debug("GamePassManager: the {} screen is not in this hub", Menu_Names[menu]);
        return;
    }
    // 1. Another open menu closes first; this one opens when it has hidden.
    for (int i = 0; i < TopMenuCount; ++i) {
        const auto other = static_cast<TopMenu>(i);
        if (other == menu || !MenuShowed(other)) continue;
        // Example: with Gift open, a press on Suite closes Gift and stores "SuiteButton" as Gift's
        // next view; ReportMenuHidden(Gift) then opens Suite. The inner call goes straight to step
        // 3 because no other menu is shown. With two flags set, the two calls would keep handing
        // over to each other without end.
        OnClickMenu(other, false);
        MenuNextView(other) = ButtonOfMenu(menu);
        return;
    }
    // 2. Locked until the screen reports.
    DisabledAllButton();
    EnabledOrDisabledTopbar(false);
    if (playAudio) PlaySound(AudioConstant::UIEnter.c_str());
    engine::SceneObject* button = TopButton(ButtonOfMenu(menu));
    // 3. An open menu closes.
    if (MenuShowed(menu)) {
        CloseMenuScreen(menu);
        // The flag falls when closing is asked for, not when the slide ends, so OpenMenu no longer
        // finds this menu while it moves out. The locks stay until ReportMenuHidden.
        MenuShowed(menu) = false;
        SetPressedLook(button, false);
        return;
    }
    if (menu == Sign) {
        // Stays off after the unlock below, as EnabledOrDisabledTopbar touches only the setting
        // button.
        SetHitAreaActive(button, false);
        // Nothing opens, so nothing will report back: the locks are lifted at once.
        EnabledAllButton();
        EnabledOrDisabledTopbar(true);
        return;
    }
    // A menu already waiting for the closing preview: pressed again it no longer waits; another
    // one takes its place, so that the preview's report opens one menu only.
    if (MenuWaiting(menu)) {
        // The preview is still closing, so the locks are left for its report; HideWindowDone then
        // finds no flag and opens nothing.
        MenuWaiting(menu) = false;
        SetPressedLook(button, false);
        return;
    }
    // True means another menu was waiting, so a preview is already on its way out. This menu takes
    // over the wait and does not ask the preview to close a second time.
    if (CancelWaitingMenus()) {
        SetPressedLook(button, true);
        MenuWaiting(menu) = true;
        return;
    }
    // 4. An open preview closes first; the menu opens when it has hidden.
    SetPressedLook(button, true);
    if (!preSelectedName.empty()) {
        // HideWindowDone opens the menu whose waiting flag is set. The flag is raised after the
        // close request, so the preview's report has to come after this block, not from inside
        // HidePreviewOf.
        HidePreviewOf(preSelectedName);
        SetPressedLook(BottomButton(preSelectedName), false);
        MenuWaiting(menu) = true;
        preSelectedName.clear();
        return;
    }
    // 5. The menu opens.
    OpenMenuScreen(menu);
    // Set when opening starts, so a press on another button during the slide already treats this
    // menu as open and queues behind it.
    MenuShowed(menu) = true;
}

// The result tells OnClickMenu whether a wait was in progress; ReleaseButton needs only the
// clearing.
bool GamePassManager::CancelWaitingMenus() {
    bool any = false;
    for (int i = 0; i < TopMenuCount; ++i) {
        const auto menu = static_cast<TopMenu>(i);
        if (!MenuWaiting(menu)) continue;
        MenuWaiting(menu) = false;
        SetPressedLook(TopButton(ButtonOfMenu(menu)), false);
        any = true;
    }
    return any;
}

// ---- Reports of the screens ----

void GamePassManager::ShowWindowDone() {
    EnabledAllButton();
    EnabledOrDisabledTopbar(true);
}

// The report of a closed bottom preview. Unlocking comes first, then the menu that was waiting
// behind the preview opens.
void GamePassManager::HideWindowDone() {
    EnabledAllButton();
    EnabledOrDisabledTopbar(true);
    for (int i = 0; i < TopMenuCount; ++i) {
        const auto menu = static_cast<TopMenu>(i);
        if (!MenuWaiting(menu)) continue;
        // Lowered before the screen opens, so one report uses up the wait and a later one does not
        // open the menu again.
        MenuWaiting(menu) = false;
        if (OpenMenuScreen(menu)) MenuShowed(menu) = true;
    }
}

void GamePassManager::ReportMenuHidden(TopMenu menu) {
    // The hub is usable again whatever the screen itself unlocked.
    EnabledAllButton();
    EnabledOrDisabledTopbar(true);
    // Consumed once, before it is asked to open.
    const std::string next = std::move(MenuNextView(menu));
    // A moved-from string has an unspecified value, so it is cleared explicitly. Otherwise the
    // same view could be opened again by the next report of this menu.
    MenuNextView(menu).clear();
    if (next.empty()) return;
    // With "GoldButton" queued this finds Gold and presses it, with the sound that was held back
    // when the first menu closed. With "ButtonStart" it finds no menu and goes on to ShowWindow.
    if (const TopMenu queued = MenuOfButton(next); queued != TopMenuCount) OnClickMenu(queued, true);
    else ShowWindow(next);
}

void GamePassManager::ShowViewAfterSettingMenu() { ReportMenuHidden(Setting); }
void GamePassManager::ShowViewAfterGiftMenu() { ReportMenuHidden(Gift); }
void GamePassManager::ShowViewAfterSuiteMenu() { ReportMenuHidden(Suite); }
void GamePassManager::ShowViewAfterCollectionMenu() { ReportMenuHidden(Collection); }
void GamePassManager::ShowViewAfterGoldMenu() { ReportMenuHidden(Gold); }
void GamePassManager::ShowViewAfterSignMenu() { ReportMenuHidden(Sign); }

// ---- Slides ----

void GamePassManager::ShowTopBar() {
    engine::SceneObject* bar = topbar.get();
    // Without a bar nothing happens at all: the energy bar stays where it is and the lock is not
    // touched.
    if (!bar) return;
    if (engine::SceneObject* energy = energyBar.get())
        engine::LocalMoveYTo(energy->transform(), energyBarInY, Slide_Time).SetEase(engine::Ease::InOutCirc);
    GameManager* core = Core();
    // On a notched screen the bar stops at 925 instead of 820.
    const float y = core && core->isIphoneX ? Top_In_Y_Notch : Top_In_Y;
    EnabledOrDisabledTopbar(false);
    engine::Ref<GamePassManager> self(this);
    engine::LocalMoveTo(bar->transform(), {Top_X, y, 0}, Slide_Time)
        .SetEase(engine::Ease::InOutCirc)
        .OnComplete([self] {
            // Asked through the reference because the slide can outlast the hub; the null test
            // then skips the unlock.
            if (GamePassManager* hub = self.get()) hub->EnabledOrDisabledTopbar(true);
        });
}

void GamePassManager::HideTopBar() {
    engine::SceneObject* bar = topbar.get();
    if (!bar) return;
    // The energy bar goes to the same height as the top bar and returns to energyBarInY in
    // ShowTopBar.
    if (engine::SceneObject* energy = energyBar.get())
        engine::LocalMoveYTo(energy->transform(), Top_Out_Y, Slide_Time).SetEase(engine::Ease::InOutCirc);
    EnabledOrDisabledTopbar(false);
    engine::Ref<GamePassManager> self(this);
    engine::LocalMoveTo(bar->transform(), {Top_X, Top_Out_Y, 0}, Slide_Time)
        .SetEase(engine::Ease::InOutCirc)
        .OnComplete([self] {
            if (GamePassManager* hub = self.get()) hub->EnabledOrDisabledTopbar(true);
        });
}

void GamePassManager::ShowAllButtons() {
    engine::SceneObject* bar = buttons.get();
    if (!bar) return;
    GameManager* core = Core();
    // On a notched screen the bar rests at -100 instead of 0.
    const float y = core && core->isIphoneX ? Bottom_In_Y_Notch : Bottom_In_Y;
    buttonsInOutState = ButtonsInOutState::OutToIn;
    // Locked for the whole slide; OnShowAllButtonsDone unlocks and carries on with the return from
    // a level and the tutorial.
    DisabledAllButton();
    if (PassCenter* root = Root())
        if (RedPointManager* badges = root->redPointManager.get()) badges->CheckRedPointGroup(RedPointManager::Group_Pass);
    engine::Ref<GamePassManager> self(this);
    engine::LocalMoveYTo(bar->transform(), y, Slide_Time).OnComplete([self] {
        if (GamePassManager* hub = self.get()) hub->OnShowAllButtonsDone();
    });
}

void GamePassManager::OnShowAllButtonsDone() {
    EnabledAllButton();
    buttonsInOutState = ButtonsInOutState::In;
    GameManager* core = Core();
    if (!core) return;
    // Back from a level: the level menu at the month of the level just opened.
    if (!core->nextPlayLevelID.empty()) {
        // MonthOfLevelId gives 0 for an id it cannot read and can give a negative number for one
        // such as "pass_-1_3". Both fall back to the month CalculateLastLevelMonth picks.
        int month = MonthOfLevelId(core->nextPlayLevelID);
        if (month <= 0) {
            engine::Log::Debug("GamePassManager: level id \"{}\" names no month", core->nextPlayLevelID);
            month = CalculateLastLevelMonth();
        }
        OpenLevelMenu(month);
        // Cleared once used, so the next slide-in, for example after the furniture editor, does
        // not open the level menu again.
        core->nextPlayLevelID.clear();
        SetPressedLook(BottomButton(Button_Start), true);
        // The menu was opened without a press, so the selection is recorded by hand; the next
        // press on start then closes it as usual.
        preSelectedName = Button_Start;
    }
    // A new game: the first tutorial step of the hub.
    PlayerTutorialData* tutorialData = core->GetplayerTutorialData();
    // Tested on every slide-in, so the first step is run again for as long as the progress stays
    // at PROGRESS_NONE.
    if (tutorialData && tutorialData->tutorialProgress == TutorialConstant::PROGRESS_NONE) {
        PassCenter* root = Root();
        if (GameTutorialManager* tutorial = root ? root->gameTutorialManager.get() : nullptr) {
            tutorial->SetTutorialType(TutorialType::Begin);
            tutorial->RunTutorial(TutorialType::Begin, TutorialConstant::TUTORIAL_MAIN_SCENE);
        }
        if (PlayerCollectItemData* collection = core->GetPlayerCollectItemData())
            collection->SetSatisfaction("customerType_1", 0);
    }
}

void GamePassManager::HideAllButtons() {
    engine::SceneObject* bar = buttons.get();
    if (!bar) return;
    buttonsInOutState = ButtonsInOutState::InToOut;
    // The completion callback does not unlock the bottom buttons; a later ShowAllButtons does so
    // when the bar is back in.
    DisabledAllButton();
    engine::Ref<GamePassManager> self(this);
    engine::LocalMoveYTo(bar->transform(), Bottom_Out_Y, Slide_Time).OnComplete([self] {
        if (GamePassManager* hub = self.get()) hub->OnHideAllButtonsDone();
    });
}

void GamePassManager::OnHideAllButtonsDone() {
    buttonsInOutState = ButtonsInOutState::Out;
    // Only a furniture press leads on to a screen from here. The name is then cleared, so a later
    // slide-out does not open the editor by itself.
    if (touchedButtonName == Button_Furniture && furnitureScreen.show) furnitureScreen.show();
    touchedButtonName.clear();
}

void GamePassManager::ShowLevelMenuWindow() {
    HideAllButtons();
    // With start as the touched name, OnHideAllButtonsDone does not open the furniture editor. The
    // level menu is not opened by this method; it only moves the bar out.
    touchedButtonName = Button_Start;
}

// ---- Gold, identity button, debug ----

void GamePassManager::UpdateGoldText() {
    engine::Text* label = goldCountLable.get();
    GameManager* core = Core();
    PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
    // Shows 0 when there is no game manager or no money data.
    if (label) label->text = std::to_string(money ? money->GetGoldCount() : 0);
}

void GamePassManager::CheckRealNameButton() {
    // Hides the button each time it is called, without testing any state.
    if (engine::SceneObject* sign = TopButton(Sign_Button)) sign->SetActive(false);
}

void GamePassManager::OnClickUnlockLevel() {
#ifndef BISTRO_RELEASE
    // Unlocks every level and then quits the application. Two separate switches apply:
    // BISTRO_RELEASE empties this handler at compile time, while GameManager::isRelease hides the
    // button at run time in Start.
    if (GameManager* core = Core()) core->UnlockAllLevel();
    engine::Log::Debug("解锁全部关卡");
    engine::Application::Current().Quit();
#endif
}

void GamePassManager::UnlockCollectionButton() {
    PlayerPassData* pass = ProgressData();
    // A button already opened ends the call here, so the tutorial step runs only on the call that
    // opens it.
    if (!pass || pass->IsButtonOpened(ButtonsIndex::Collection)) return;
    pass->OpenButton(ButtonsIndex::Collection);
    PassCenter* root = Root();
    if (GameTutorialManager* tutorial = root ? root->gameTutorialManager.get() : nullptr) {
        tutorial->SetTutorialType(TutorialType::SecondLevel);
        tutorial->RunTutorial(TutorialType::SecondLevel, TutorialConstant::TUTORIAL_UNLOCK_COLLECTION_BUTTON);
    }
}

// ---- Levels ----

void GamePassManager::EnterLevel(LevelType levelType, int month, int level) {
    PlayerPassData* pass = ProgressData();
    GameManager* core = Core();
    if (!pass || !core) {
        engine::Log::Debug("GamePassManager::EnterLevel: no player data; level {} {}-{} not entered",
                           static_cast<int>(levelType), month, level);
        return;
    }
    // The choice is recorded before the scene load is requested, so it already stands in the
    // progress data when loading begins.
    pass->SetSelectPassData(levelType, month, level);
    core->LoadScene(SceneConstant::Scene_Operation);
}

void GamePassManager::EnterLevel(int levelType, int month, int level) {
    // Any number other than Activity's counts as Basic, so an unknown level type does not reach
    // the progress data.
    EnterLevel(levelType == static_cast<int>(LevelType::Activity) ? LevelType::Activity : LevelType::Basic, month,
               level);
}

int GamePassManager::MonthOfLevelId(const std::string& levelId) {
    // For "pass_12_3" the underscores are at 4 and 7, and the text between them gives 12. An id
    // with fewer than two underscores gives 0.
    const std::size_t first = levelId.find('_');
    if (first == std::string::npos) return 0;
    const std::size_t second = levelId.find('_', first + 1);
    if (second == std::string::npos) return 0;
    int month = 0;
    const char* begin = levelId.data() + first + 1;
    const char* end = levelId.data() + second;
    auto [ptr, ec] = std::from_chars(begin, end, month);
    // The whole part between the underscores must be a number: "pass__3" fails with an error and
    // "pass_1a_3" stops before the end, so both give 0.
    if (ec != std::errc() || ptr != end) return 0;
    return month;
}

int GamePassManager::LastLevelMonth(int levelType, int monthCount,
                                    const std::function<bool(const std::string&)>& isOpened) {
    for (int month = 1; month <= monthCount; ++month)
        for (int day = 1; day <= Days_Of_Month; ++day) {
            if (isOpened(GenerationDataManager::GetLevelRefld(levelType, month, day))) continue;
            // Looks for the first level that is not open, in month and day order. If that is 3-5,
            // the answer is month 3. If it is 3-1, month 3 has not begun and the answer is 2. If
            // it is 1-1, there is no earlier month and the answer stays 1.
            if (day == 1) return month == 1 ? 1 : month - 1;
            return month;
        }
    // Every level open (or no month in the tables: the first month).
    return monthCount > 0 ? monthCount : 1;
}

int GamePassManager::CalculateLastLevelMonth() const {
    PlayerPassData* pass = ProgressData();
    const int levelType = static_cast<int>(pass ? pass->levelType : LevelType::Basic);
    const int months = GenerationDataManager::GetPassMaxMonth(levelType);
    // Without progress data the test answers false for each level, so the search stops at 1-1 and
    // the level menu opens at month 1.
    return LastLevelMonth(levelType, months, [pass](const std::string& id) { return pass && pass->IsOpenPassLevel(id); });
}

}  // namespace bistro
