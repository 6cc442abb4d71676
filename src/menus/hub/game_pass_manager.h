// The hub's navigation: the bottom bar (upgrade, start, furniture) whose previews stay open while
// their button is selected, the top bar's six menus of which at most one is open (a press on
// another closes the open one and queues itself behind it), the slides of both bars, the gold
// label, the room's sun light, the return from a level, the first tutorial step of a new game and
// the entry into a level. Every hub screen reports back here when it has shown or hidden.
//
// Top-bar screens, the upgrade window and the furniture editor are reached through screen slots
// (show and hide actions set by the scene wiring); a press on an empty slot writes a debug line and
// changes nothing. The level menu is reached through PassCenter's levelMenuController.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "shell/config/generation_data.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

enum class ButtonsInOutState : uint8_t { Out = 0, OutToIn = 1, In = 2, InToOut = 3 };

// A screen the hub opens and closes without input data. The screen reports back to the hub (the
// matching ShowViewAfter*Menu / HideWindowDone) when it has hidden.
struct HubScreenSlot {
    std::function<void()> show;
    std::function<void()> hide;
    // Messages to the screen ("UpdateScene" to the furniture editor); may be absent.
    std::function<void(const std::string& message, const std::string& parameter)> message;
    bool Empty() const { return !show; }
};

class GamePassManager : public engine::Component {
public:
    // The six top-bar menus, in the order the hub tests them.
    enum TopMenu : int { Setting = 0, Gift, Suite, Collection, Gold, Sign, TopMenuCount };

    static constexpr const char* Button_Upgrade = "ButtonUpgrade";
    static constexpr const char* Button_Start = "ButtonStart";
    static constexpr const char* Button_Furniture = "ButtonFurniture";
    static constexpr const char* Setting_Button = "SettingButton";
    static constexpr const char* Gift_Button = "GiftButton";
    static constexpr const char* Suite_Button = "SuiteButton";
    static constexpr const char* Collection_Button = "CollectionButton";
    static constexpr const char* Gold_Button = "GoldButton";
    static constexpr const char* Sign_Button = "SignButton";
    static constexpr const char* Unlock_Button = "UnlockBtn";
    static constexpr const char* Hit_Area = "Button";
    static constexpr const char* Caption = "Txt";
    static constexpr const char* Caption_Sprite_Prefix = "MainMenu_ButtonWord_";

    // Local positions of the two bars.
    static constexpr float Bottom_Out_Y = -500.0f;
    static constexpr float Bottom_In_Y = 0.0f;
    static constexpr float Bottom_In_Y_Notch = -100.0f;
    static constexpr float Top_X = -310.0f;
    static constexpr float Top_Out_Y = 1300.0f;
    static constexpr float Top_In_Y = 820.0f;
    static constexpr float Top_In_Y_Notch = 925.0f;
    static constexpr float Slide_Time = 0.2f;

    // ---- Set in the hub scene ----
    engine::Ref<engine::Text> carrotCountLable;  // held for the scene
    engine::Ref<engine::Text> goldCountLable;
    engine::Ref<engine::SceneObject> buttons;
    engine::Ref<engine::SceneObject> startBtn;  // held for the scene
    engine::Ref<engine::SceneObject> topbar;
    engine::Ref<engine::SceneObject> groundButton;  // held for the scene
    engine::Ref<engine::SceneObject> sunLight;
    // The hub's energy bar sits under the top bar; it leaves and comes back with it (the furniture
    // editor's own top panel takes that place meanwhile).
    engine::Ref<engine::SceneObject> energyBar;
    float energyBarInY = 0.0f;  // its local y while the top bar is in

    ButtonsInOutState buttonsInOutState = ButtonsInOutState::Out;
    std::string touchedButtonName;
    std::string preSelectedName;
    bool isButtonExit = false;

    bool isSettingMenuShowed = false;
    bool isNeedShowSettingMenu = false;
    bool isGiftMenuShowed = false;
    bool isNeedShowGiftMenu = false;
    bool isSuiteMenuShowed = false;
    bool isNeedShowSuiteMenu = false;
    bool isCollectionMenuShowed = false;
    bool isNeedShowCollectionMenu = false;
    bool isGoldMenuShowed = false;
    bool isNeedShowGoldMenu = false;
    bool isSignMenuShowed = false;
    bool isNeedShowSignMenu = false;
    std::string viewAfterSettingMenu;
    std::string viewAfterGiftMenu;
    std::string viewAfterSuiteMenu;
    std::string viewAfterCollectionMenu;
    std::string viewAfterGoldMenu;
    std::string viewAfterSignMenu;

    engine::Ref<engine::SceneObject> loginOutBtn;  // held for the scene
    std::array<std::string, 3> buttonName{Button_Upgrade, Button_Start, Button_Furniture};

    // ---- Screen slots, set by the scene wiring (or a test) ----
    std::array<HubScreenSlot, TopMenuCount> menuScreens;
    HubScreenSlot upgradeWindowScreen;
    HubScreenSlot furnitureScreen;

    // ---- Bound to the scene's controls ----
    void OnButtonDown(engine::SceneObject* button);
    void OnButtonExit();
    void OnButtonUp(engine::SceneObject* button);
    void OnClickSettingBtn(bool playAudio);
    void OnClickGiftBtn(bool playAudio);
    void OnClickSuiteBtn(bool playAudio);
    void OnClickCollectionBtn(bool playAudio);
    void OnClickGoldBtn(bool playAudio);
    void OnClickSignBtn(bool playAudio);
    void OnClickUnlockLevel();

    // ---- Called by the screens ----
    void ShowWindowDone();
    void HideWindowDone();
    void ShowViewAfterSettingMenu();
    void ShowViewAfterGiftMenu();
    void ShowViewAfterSuiteMenu();
    void ShowViewAfterCollectionMenu();
    void ShowViewAfterGoldMenu();
    void ShowViewAfterSignMenu();
    void EnabledAllButton();
    void DisabledAllButton();
    void EnabledOrDisabledTopbar(bool enabled);
    void ShowTopBar();
    void HideTopBar();
    void ShowAllButtons();
    void HideAllButtons();
    void UpdateGoldText();
    // Acts as a release of the named bottom button.
    void ShowWindow(const std::string& buttonName);
    // Records the chosen level (type, month, day) and loads the level scene through the loading scene.
    void EnterLevel(LevelType levelType, int month, int level);
    void EnterLevel(int levelType, int month, int level);
    void CheckRealNameButton();
    // The month at which the level menu opens, for the level type selected in the progress data.
    int CalculateLastLevelMonth() const;

    // ---- Offered to the scene ----
    void UnlockCollectionButton();
    void ShowLevelMenuWindow();
    ButtonsInOutState GetButtonsInOutState() const { return buttonsInOutState; }

    // ---- Queries ----
    // The menu whose top-bar button has that name; TopMenuCount for any other name.
    static TopMenu MenuOfButton(const std::string& name);
    static const char* ButtonOfMenu(TopMenu menu);
    bool& MenuShowed(TopMenu menu);
    bool& MenuWaiting(TopMenu menu);
    std::string& MenuNextView(TopMenu menu);
    // The first open top-bar menu in test order; TopMenuCount when none.
    TopMenu OpenMenu() const;
    // The bottom button of that name under the bar, or null.
    engine::SceneObject* BottomButton(const std::string& name) const;
    engine::SceneObject* TopButton(const std::string& name) const;
    // The month in a level id "pass_<month>_<day>"; 0 when it has none.
    static int MonthOfLevelId(const std::string& levelId);
    // CalculateLastLevelMonth for an explicit level type and opened-level test (for tables).
    static int LastLevelMonth(int levelType, int monthCount, const std::function<bool(const std::string&)>& isOpened);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickMenu(TopMenu menu, bool playAudio);
    void ReleaseButton(const std::string& name, engine::SceneObject* button);
    // Clears every waiting flag (their buttons back to normal); true when one was set.
    bool CancelWaitingMenus();
    void ReportMenuHidden(TopMenu menu);
    bool OpenMenuScreen(TopMenu menu);
    void CloseMenuScreen(TopMenu menu);
    void ShowPreviewOf(const std::string& name);
    void HidePreviewOf(const std::string& name);
    void OnShowAllButtonsDone();
    void OnHideAllButtonsDone();
    void SetPressedLook(engine::SceneObject* button, bool pressed);
    void OpenLevelMenu(int month);
    static void PlaySound(const char* name);

    engine::Tween sunTween_;
};

}  // namespace bistro
