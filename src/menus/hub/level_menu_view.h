// The view of the level menu: two month pages that slide past each other, month arrows, the two
// level-type tabs with the activity lock, 15 level cells per page (locked or open, with stars and
// their day or challenge icon), the marker of the newest level and the star gate of a month.
// Named children (uiList): "Content", "Views", "View_1", "View_2", "LeftButton", "RightButton",
// "BasicPage", "ActivityPage", "ActivityLock". Each page holds "MonthBar" ("Icon", "Text"),
// "Weeks", "LevelList" (cells "Level_1".."Level_15": "Button", "Stars/StarBg_n/Star",
// "Background/Number"), "UnlockTipEffect" and "UnlockBG" ("UnlockLevel", "Text_1", "Text_2").
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sprite.h"
#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"
#include "shell/config/generation_data.h"
#include "shell/config/pass_level_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class LevelMenuOutputData;

class LevelMenuView : public MVCView {
public:
    static constexpr float Slide_Time = 0.2f;
    static constexpr float Tab_Shown_X = 325.0f;
    static constexpr float Tab_Hidden_X = 750.0f;
    static constexpr float Basic_Tab_Y = 600.0f;
    static constexpr float Activity_Tab_Y = 610.0f;
    static constexpr float Gate_Sound_Delay = 1.0f;
    static constexpr float Gate_Hide_Delay = 2.0f;
    static constexpr float Activity_Unlock_Delay = 1.0f;
    // A locked day's pictures are drawn this grey (opaque), beside its padlock.
    static constexpr float Locked_Grey = 0.72f;
    // A locked day: its padlock, the tip a tap on it shows and for how long, the shake.
    static constexpr const char* Cell_Lock_Name = "Lock";
    static constexpr const char* Locked_Tip_Name = "LockedTip";
    static constexpr const char* Locked_Tip_Text = "LevelMenu_LockedTip";
    static constexpr float Locked_Tip_Seconds = 1.6f;
    static constexpr float Locked_Shake_Seconds = 0.35f;
    static constexpr int First_Challenge_Aim = 42;
    static constexpr int Last_Challenge_Aim = 49;
    static constexpr const char* Cell_Prefix = "Level_";
    // Season banners per level type (the activity levels' banners follow the basic ones').
    static constexpr int Seasons_Per_Type = 4;

    // The state the model keeps (not owned); null before the first showing.
    LevelMenuOutputData* outputData = nullptr;
    bool isViewMoving = false;
    // Set by the template. Banner per displayed month (activity months count as 5 to 8).
    std::vector<engine::SpritePtr> seasonSprite;
    // Challenge icons by aim type - 42 (aim types 42 to 49), for locked and open cells.
    std::vector<engine::SpritePtr> challengeUnopenIconArray;
    std::vector<engine::SpritePtr> challengeOpenIconArray;
    // Day-number icons by cell index 0 to 14.
    std::vector<engine::SpritePtr> numberIconArray;
    // Cell backgrounds: 0 a level with aims, 1 a challenge level.
    std::vector<engine::SpritePtr> cellBackgroundArray;

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;
    void DestroyOther() override;

    // Bound to the arrows and tabs; ignored while a page moves.
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void OnBasicBtnClicked();
    void OnActivityBtnClicked();
    // A tap on a cell's button: the level of the shown type and month, day from the cell's name.
    void OnLevelCellClicked(engine::SceneObject* cell);
    // The answer to a tap on a locked day: the cell shakes and the page tells why, for a moment.
    void OnLockedCellClicked(engine::SceneObject* cell);

    // Open or opening (a closing menu no longer counts).
    bool IsShown() const { return shown_; }
    // The level a cell of the shown page stands for (the output's type, month and that day); null
    // when the tables have none.
    PassLevelDataPtr GetShownLevel(int day) const;
    // The page in front / behind, by the output's page names.
    engine::SceneObject* ShownPage() const;
    engine::SceneObject* HiddenPage() const;
    // The cell of that day (1 to 15) on a page, or null.
    static engine::SceneObject* GetCell(engine::SceneObject* page, int day);
    // The integer after the last "_" of a name; 0 when there is none.
    static int NumberAfterLastUnderscore(const std::string& name);

protected:
    void Start() override;

private:
    void SetupTabs();
    // Draws a page as month `month` of the record's type; only the page in front (shown) moves
    // the arrows, marks the newest level and plays the one-shot gate.
    void DrawPage(engine::SceneObject* page, int month, bool shown);
    void DrawCells(engine::SceneObject* page, int month, bool shown);
    void DrawStarGate(engine::SceneObject* page, int month, bool shown);
    void RunActivityUnlockAnimation();
    void OnPageMessage();
    void OnTypeMessage();
    void WireCells(engine::SceneObject* page);
    void UnwireCells(engine::SceneObject* page);
    void SlideViews(float x, bool reportShowed);
    void KillTweensOfTab(engine::SceneObject* tab);
    engine::Tween Run(engine::Tween tween);

    bool shown_ = false;        // open or opening (not closing)
    bool hidePending_ = false;  // a hide asked during a slide
    bool tabsWired_ = false;
    int shownMonth_ = 0;        // what the page in front shows
    LevelType shownType_ = LevelType::Basic;
    engine::Ref<engine::SceneObject> gatePage_;  // the page whose gate is playing
    engine::Tween viewsTween_;
    engine::Tween lockedShake_;
    engine::Tween lockedTipHide_;
    engine::Tween tabTween_;
    engine::Tween gateSound_;
    engine::Tween gateHide_;
    engine::Tween activityUnlock_;
};

}  // namespace bistro
