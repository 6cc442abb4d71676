/*
 * Draws the level menu from the model's record and moves it in and out, with two page objects that
 * take turns showing successive months inside one sliding container. ShowView places the pages,
 * SlideViews moves the container and wires the cells once the slide ends, and HandleMessage
 * redraws from a record that has already been changed. Taps on the arrows and tabs only dispatch a
 * message and leave the drawing to HandleMessage. isViewMoving blocks taps during a slide, shown_
 * is true from ShowView until a hide starts, and hidePending_ holds a close request until the
 * slide under way has ended.
 */
#include "menus/hub/level_menu_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/mvc/mvc_message.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

using engine::SceneObject;

engine::SkeletonGraphic* SkeletonOf(SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

void SetText(SceneObject* obj, const std::string& text) {
    if (engine::Text* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void SetLocalX(SceneObject* obj, float x) {
    if (!obj) return;
    engine::Vec3 p = obj->transform().localPosition();
    p.x = x;
    obj->transform().SetLocalPosition(p);
}

float LocalX(const SceneObject* obj) { return obj ? obj->transform().localPosition().x : 0.0f; }

void SetActive(SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

// Every picture of the cell but its invisible hit area, which stays fully transparent.
void TintCell(SceneObject* cell, engine::Color color) {
    for (engine::Image* image : cell->GetComponentsInChildren<engine::Image>(true)) {
        if (image->sceneObject()->name() == "Button") continue;
        image->color = color;
    }
}

// An index outside the list, or an empty entry in it, leaves the object with the picture it had
// and writes a log line; what only names the kind of picture in that line.
void ShowSprite(SceneObject* obj, const std::vector<engine::SpritePtr>& sprites, int index, const char* what) {
    if (!obj) return;
    if (index < 0 || index >= static_cast<int>(sprites.size()) || !sprites[static_cast<std::size_t>(index)]) {
        engine::Log::Debug("LevelMenuView: no {} picture {}", what, index);
        return;
    }
    CommonUtils::ChangeSprite(obj, sprites[static_cast<std::size_t>(index)]);
}

}  // namespace

// Ties the tween to the view's scene object. The tweens and timers of this view are started
// through here, so a new one should be too.
engine::Tween LevelMenuView::Run(engine::Tween tween) {
    tween.SetLink(sceneObject());
    return tween;
}

// Reads the day out of a cell's name: a name ending in "_12" gives 12. No underscore, nothing
// after it, or a character that is not a digit gives 0, which GetShownLevel refuses as a day.
int LevelMenuView::NumberAfterLastUnderscore(const std::string& name) {
    const std::size_t at = name.rfind('_');
    if (at == std::string::npos || at + 1 >= name.size()) return 0;
    const std::string digits = name.substr(at + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    return std::atoi(digits.c_str());
}

// Which object this is follows the record, not the screen. Once the model has turned the month,
// this is already the page coming in and HiddenPage() the page going out, even though no slide has
// started yet.
SceneObject* LevelMenuView::ShownPage() const {
    return outputData ? FindChildInDict(outputData->showedViewName) : nullptr;
}

SceneObject* LevelMenuView::HiddenPage() const {
    return outputData ? FindChildInDict(outputData->hiddenViewName) : nullptr;
}

SceneObject* LevelMenuView::GetCell(SceneObject* page, int day) {
    SceneObject* list = page ? page->Find("LevelList") : nullptr;
    return list ? list->Find(Cell_Prefix + std::to_string(day)) : nullptr;
}

// Looks the day up under the type and month of the record, so the result changes with a page
// message without a redraw. Days outside 1 to 15 give null.
PassLevelDataPtr LevelMenuView::GetShownLevel(int day) const {
    if (!outputData || day < 1 || day > LevelMenuOutputData::maxLevel) return nullptr;
    return GenerationDataManager::GetBasicPassLevelData(static_cast<int>(outputData->levelType), outputData->curMonth,
                                                       day);
}

void LevelMenuView::Start() {
    SetFontPack(FindChildInDict("BasicPage") ? FindChildInDict("BasicPage")->Find("TxtImg") : nullptr,
                "LevelMenu_SwitchTipWord_1");
    SetFontPack(FindChildInDict("ActivityPage") ? FindChildInDict("ActivityPage")->Find("TxtImg") : nullptr,
                "LevelMenu_SwitchTipWord_2");
    // The tab listeners are added only once; a second set would dispatch the message twice for one
    // tap.
    if (tabsWired_) return;
    tabsWired_ = true;
    // The listeners and tween callbacks in this class hold a Ref and test it when they run,
    // instead of relying on the view still being there.
    engine::Ref<LevelMenuView> self(this);
    auto wire = [&](const char* tab, void (LevelMenuView::*handler)()) {
        SceneObject* obj = FindChildInDict(tab);
        SceneObject* hit = obj ? obj->Find("Button") : nullptr;
        engine::Button* button = hit ? hit->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            engine::Log::Debug("LevelMenuView: the tab {} has no button", tab);
            return;
        }
        button->onClick.AddListener([self, handler] {
            if (LevelMenuView* v = self.get()) (v->*handler)();
        });
    };
    wire("BasicPage", &LevelMenuView::OnBasicBtnClicked);
    wire("ActivityPage", &LevelMenuView::OnActivityBtnClicked);
}

// ---- Showing and hiding ----

void LevelMenuView::ShowView(MVCOutputData* record) {
    auto* data = dynamic_cast<LevelMenuOutputData*>(record);
    if (!data) {
        engine::Log::Error("LevelMenuView: shown without a level menu record");
        return;
    }
    // From here on the view starts from a clean state, even if it is shown again while its hide
    // slide is running: the old tweens are killed, and an old close request is dropped so that it
    // cannot close the menu just opened.
    outputData = data;
    viewsTween_.Kill();
    tabTween_.Kill();
    hidePending_ = false;
    isViewMoving = false;
    shown_ = true;
    SetActive(FindChildInDict("Content"), true);
    SetupTabs();

    const int m = outputData->curMonth;
    const float spacing = LevelMenuOutputData::viewSpacing;
    SceneObject* shown = ShownPage();
    SceneObject* other = HiddenPage();
    // The container starts one page width to the right of its resting place. For month 3 it starts
    // at 2080 - 3120 = -1040 and the page sits at 2080, so the page appears at 1040; the slide to
    // -2080 brings it to 0.
    SetLocalX(FindChildInDict("Views"), 2 * spacing - spacing * static_cast<float>(m));
    const float shownX = spacing * static_cast<float>(m - 1);
    SetLocalX(shown, shownX);
    // The other page goes to the right of an odd month and to the left of an even one. For month 2
    // the shown page is at 1040 and the other at 0, where month 1 belongs.
    SetLocalX(other, shownX + (m % 2 != 0 ? spacing : -spacing));
    SetActive(shown, true);
    SetActive(other, true);
    // The page left of an even month slides through the screen as the menu comes in: it shows
    // the month before.
    if (m % 2 == 0) DrawPage(other, m - 1, false);

    // The cells take no taps during the slide; SlideViews wires those of the shown page when it
    // ends.
    UnwireCells(shown);
    UnwireCells(other);
    SlideViews(spacing - spacing * static_cast<float>(m), true);

    const bool activity = outputData->IsActivity();
    // The tab on screen is the one that leads to the other type, so the activity levels come with
    // the BasicPage tab. Only the ActivityPage tab carries on to the unlock animation, after it
    // has arrived.
    if (SceneObject* tab = FindChildInDict(activity ? "BasicPage" : "ActivityPage")) {
        engine::Ref<LevelMenuView> self(this);
        // The tab comes in from the right with the page, wherever the last switch left it.
        SetLocalX(tab, Tab_Hidden_X);
        tabTween_ = Run(engine::LocalMoveXTo(tab->transform(), Tab_Shown_X, Slide_Time));
        if (!activity)
            tabTween_.OnComplete([self] {
                if (LevelMenuView* v = self.get()) v->RunActivityUnlockAnimation();
            });
    }
    // Remembers what is drawn, so that OnPageMessage can tell a turned month from a message that
    // changed nothing.
    shownMonth_ = m;
    shownType_ = outputData->levelType;
    DrawPage(shown, m, true);
}

void LevelMenuView::HideView() {
    // A hide before the menu is shown, or a second one while it is leaving, ends here, so one
    // showing does not report HiddenView twice.
    if (!shown_) return;
    if (isViewMoving) {
        // The hub waits for the menu's report that it has hidden: a hide asked during a slide
        // runs as soon as the slide is over.
        hidePending_ = true;
        return;
    }
    shown_ = false;
    hidePending_ = false;
    // The gate's sound must not be heard once the menu is leaving. gateHide_ is left running and
    // still takes the gate away.
    gateSound_.Kill();
    UnwireCells(ShownPage());
    // The neighbouring page would otherwise be pulled into sight: for an even month it lies to the
    // left, and the container now moves right.
    SetActive(HiddenPage(), false);
    isViewMoving = true;
    SceneObject* views = FindChildInDict("Views");
    engine::Ref<LevelMenuView> self(this);
    auto done = [self] {
        LevelMenuView* v = self.get();
        if (!v) return;
        v->isViewMoving = false;
        SetActive(v->FindChildInDict("Content"), false);
        v->DispatchMessage(MVCMessage::HiddenView);
    };
    // Goes back to where ShowView starts: month 3 rests at -2080 and leaves to -1040, which puts
    // its page at 1040. Content is switched off and HiddenView sent only after that.
    if (views) viewsTween_ = Run(engine::LocalMoveXTo(views->transform(), LocalX(views) + LevelMenuOutputData::viewSpacing, Slide_Time)).OnComplete(done);
    const bool activity = outputData && outputData->IsActivity();
    if (SceneObject* tab = FindChildInDict(activity ? "BasicPage" : "ActivityPage"))
        tabTween_ = Run(engine::LocalMoveXTo(tab->transform(), Tab_Hidden_X, Slide_Time));
    // Without a container there is no slide to wait for, so the report is sent at once; otherwise
    // it would never come and isViewMoving would stay set.
    if (!views) done();
}

// Moves the container to x and then opens the shown page for taps. reportShowed is true only for
// the opening slide; turning a month must not announce the menu as shown again.
void LevelMenuView::SlideViews(float x, bool reportShowed) {
    SceneObject* views = FindChildInDict("Views");
    isViewMoving = true;
    engine::Ref<LevelMenuView> self(this);
    auto done = [self, reportShowed] {
        LevelMenuView* v = self.get();
        if (!v) return;
        // Has to be cleared before the HideView call below, which would otherwise see a slide
        // under way and merely set hidePending_ again.
        v->isViewMoving = false;
        if (v->hidePending_) {
            // Closed before it was ever open: the hub hears only that it has hidden.
            v->HideView();
            return;
        }
        v->WireCells(v->ShownPage());
        if (reportShowed) v->DispatchMessage(MVCMessage::ShowedView);
    };
    viewsTween_.Kill();
    if (!views) {
        done();
        return;
    }
    viewsTween_ = Run(engine::LocalMoveXTo(views->transform(), x, Slide_Time)).OnComplete(done);
}

void LevelMenuView::SetupTabs() {
    if (!outputData) return;
    const bool activity = outputData->IsActivity();
    SetActive(FindChildInDict("BasicPage"), activity);
    SetActive(FindChildInDict("ActivityPage"), !activity);
    const PlayerPassData* pass = outputData->playerPassData;
    // A pending unlock animation counts as locked even though the first activity level is open:
    // the lock has to be on screen for RunActivityUnlockAnimation to open it.
    const bool locked = !pass || pass->IsNeedLockActiveAnimation() || !pass->IsOpenPassLevel(PlayerPassData::Activity_1_1);
    if (SceneObject* lock = FindChildInDict("ActivityLock")) {
        lock->SetActive(locked);
        // While the unlock timer is waiting, the skeleton is left alone and the "Lock" loop is not
        // started again.
        if (locked && !activityUnlock_)
            if (engine::SkeletonGraphic* skeleton = SkeletonOf(lock)) {
                skeleton->Initialize(true);
                skeleton->SetAnimation(0, "Lock", true);
            }
    }
}

void LevelMenuView::RunActivityUnlockAnimation() {
    PlayerPassData* pass = outputData ? outputData->playerPassData : nullptr;
    if (!pass || !pass->IsNeedLockActiveAnimation()) return;
    // Cleared before the timer starts, so showing the menu again during the delay does not start a
    // second unlock.
    pass->SetLockActivityAnimation(false);
    engine::Ref<LevelMenuView> self(this);
    activityUnlock_ = Run(engine::Timer(sceneObject(), Activity_Unlock_Delay)).OnComplete([self] {
        LevelMenuView* v = self.get();
        if (!v) return;
        v->activityUnlock_ = engine::Tween();
        SceneObject* lock = v->FindChildInDict("ActivityLock");
        engine::SkeletonGraphic* skeleton = SkeletonOf(lock);
        engine::TrackEntryPtr entry;
        if (skeleton) {
            skeleton->Initialize(true);
            entry = skeleton->SetAnimation(0, "Unlock", false);
        }
        // With no animation there is no completion to hide the lock, and a lock left active would
        // make OnActivityBtnClicked refuse taps. It is therefore hidden straight away.
        if (!entry) {
            SetActive(lock, false);
            return;
        }
        engine::Ref<SceneObject> lockRef(lock);
        entry->onComplete.Add([lockRef](engine::TrackEntry&) {
            if (SceneObject* l = lockRef.get()) l->SetActive(false);
        });
    });
}

// ---- Messages ----

void LevelMenuView::HandleMessage(const std::string& message, const std::string& /*parameter*/, MVCOutputData* record) {
    // A record of another kind, or none, keeps the one already held.
    if (auto* data = dynamic_cast<LevelMenuOutputData*>(record)) outputData = data;
    if (!outputData || !shown_) return;
    const bool page = message == LevelMenuMessage::PrePage || message == LevelMenuMessage::NextPage;
    const bool type = message == LevelMenuMessage::BasicPage || message == LevelMenuMessage::ActivityPage;
    if (!page && !type) return;
    // The player's taps wait for a slide to end; a message from elsewhere ends the slide under way
    // first, so that its report (the menu has shown) is not lost.
    if (viewsTween_ && isViewMoving) {
        // Completing the slide runs its callback, which may call HideView; this is why shown_ is
        // tested again on the next line although it was true above.
        viewsTween_.Complete();
        if (!shown_) return;  // a hide was waiting for that slide
    }
    if (page) OnPageMessage();
    else OnTypeMessage();
}

void LevelMenuView::OnPageMessage() {
    const int m = outputData->curMonth;
    SceneObject* shown = ShownPage();
    // The model clamps the month, so PrePage at month 1 leaves it at 1. The page is then redrawn
    // in place, with no slide.
    if (m == shownMonth_ && outputData->levelType == shownType_) {
        DrawPage(shown, m, true);
        return;
    }
    const float spacing = LevelMenuOutputData::viewSpacing;
    // The pages leapfrog. Turning from month 2 to 3 puts View_1 at 2080 while View_2 stays at
    // 1040, and the container slides from -1040 to -2080, carrying one out as the other comes in.
    SetLocalX(shown, spacing * static_cast<float>(m - 1));
    SetActive(shown, true);
    shownMonth_ = m;
    DrawPage(shown, m, true);
    // HiddenPage() is now the page going out; its cells belong to a month the record no longer
    // shows.
    UnwireCells(HiddenPage());
    SlideViews(spacing - spacing * static_cast<float>(m), false);
}

void LevelMenuView::OnTypeMessage() {
    // The record decides the type shown, whatever the tabs looked like when the message came.
    const bool activity = outputData->IsActivity();
    // Swaps the two tabs before the one now needed is placed below.
    SetupTabs();
    if (SceneObject* tab = FindChildInDict(activity ? "BasicPage" : "ActivityPage")) {
        // A slide still moving this tab would pull it away from the position set next.
        KillTweensOfTab(tab);
        tab->transform().SetLocalPosition({Tab_Shown_X, activity ? Basic_Tab_Y : Activity_Tab_Y, 0});
    }
    const int m = outputData->curMonth;
    const float spacing = LevelMenuOutputData::viewSpacing;
    isViewMoving = false;
    // A change of type does not slide: the container goes straight to its resting place, month 1
    // at 0 and month 2 at -1040. No slide callback will follow, so the cells are wired by hand
    // below.
    SetLocalX(FindChildInDict("Views"), spacing - spacing * static_cast<float>(m));
    SceneObject* shown = ShownPage();
    SceneObject* other = HiddenPage();
    const float shownX = spacing * static_cast<float>(m - 1);
    SetLocalX(shown, shownX);
    SetLocalX(other, shownX + (m % 2 != 0 ? spacing : -spacing));
    SetActive(shown, true);
    SetActive(other, true);
    shownMonth_ = m;
    shownType_ = outputData->levelType;
    DrawPage(shown, m, true);
    UnwireCells(other);
    UnwireCells(shown);
    WireCells(shown);
    PlaySound(AudioConstant::Button);
}

// Only a tween of this very tab is killed. One that moves the other tab runs on, together with
// whatever it does on completion, such as starting the activity unlock.
void LevelMenuView::KillTweensOfTab(SceneObject* tab) {
    if (tabTween_ && tabTween_.Target() == tab) tabTween_.Kill();
}

void LevelMenuView::OnLeftButtonClicked() {
    // A tap during a slide is dropped, not kept for later; the same holds for the three other
    // handlers.
    if (isViewMoving || !shown_) return;
    DispatchMessage(LevelMenuMessage::PrePage);
}

void LevelMenuView::OnRightButtonClicked() {
    if (isViewMoving || !shown_) return;
    DispatchMessage(LevelMenuMessage::NextPage);
}

void LevelMenuView::OnBasicBtnClicked() {
    if (isViewMoving || !shown_) return;
    DispatchMessage(LevelMenuMessage::BasicPage);
}

void LevelMenuView::OnActivityBtnClicked() {
    if (isViewMoving || !shown_ || !outputData) return;
    const PlayerPassData* pass = outputData->playerPassData;
    if (!pass || !pass->IsOpenPassLevel(PlayerPassData::Activity_1_1)) {
        engine::Log::Warning("没有活动关卡数据，不可点击");
        return;
    }
    // The lock is still opening: the activity levels are shown once it has gone.
    SceneObject* lock = FindChildInDict("ActivityLock");
    // Tested as well as the open level above, because SetupTabs keeps the lock active while its
    // animation is pending.
    if (lock && lock->activeSelf()) return;
    DispatchMessage(LevelMenuMessage::ActivityPage);
}

// ---- The page ----

void LevelMenuView::DrawPage(SceneObject* page, int month, bool shown) {
    if (!page || !outputData) return;
    const int maxMonth = outputData->GetMaxMonth();
    // Only the page in front sets the arrows. ShowView also draws the neighbouring month, which
    // must not change them. A type with a single month shows neither arrow.
    if (shown) {
        SetActive(FindChildInDict("LeftButton"), month != 1);
        SetActive(FindChildInDict("RightButton"), month != maxMonth);
    }
    // Banners: the four seasons of the basic levels, then the four of the activity levels; more
    // months than seasons start the seasons again.
    const int season = (month - 1) % Seasons_Per_Type + 1 + (outputData->IsActivity() ? Seasons_Per_Type : 0);
    if (SceneObject* bar = page->Find("MonthBar")) {
        // Seasons count from 1 and the pictures from 0. With four seasons per type, activity month
        // 2 gives season 6, picture 5 and the font pack "LevelMenu_Season_6"; basic month 5 is
        // season 1 again.
        ShowSprite(bar->Find("Icon"), seasonSprite, season - 1, "season");
        SetFontPack(bar->Find("Text"), "LevelMenu_Season_" + std::to_string(season));
    }
    if (SceneObject* weeks = page->Find("Weeks"))
        for (int i = 0; i < weeks->childCount(); ++i) {
            // The name of the label object is the key its text is looked up by, so renaming one in
            // the prefab changes what it says.
            SceneObject* label = weeks->GetChild(i);
            SetText(label, CommonUtils::GetStr(LocalString::TryGet(label->name())));
        }
    // Off until DrawCells finds the newest level on this page; a reused page would otherwise keep
    // the marker from the month it showed before.
    SetActive(page->Find("UnlockTipEffect"), false);
    DrawCells(page, month, shown);
    DrawStarGate(page, month, shown);
}

void LevelMenuView::DrawCells(SceneObject* page, int month, bool shown) {
    SceneObject* list = page->Find("LevelList");
    if (!list) return;
    const int type = static_cast<int>(outputData->levelType);
    // A locked day reads as locked: greyed, its padlock where its number is.
    const engine::Color lockedTint{Locked_Grey, Locked_Grey, Locked_Grey, 1};
    for (int i = 0; i < list->childCount(); ++i) {
        SceneObject* cell = list->GetChild(i);
        // The day comes from the child's place in the list, while a tap reads it from the cell's
        // name. The two must agree: the fourth child needs a name ending in "_4".
        const int day = i + 1;
        const int position = LevelMenuOutputData::maxLevel * (month - 1) + i;
        PassLevelDataPtr level = GenerationDataManager::GetBasicPassLevelData(type, month, day);
        const bool challenge = level && level->aimTipData && level->aimTipData->IsChallengeAim();
        const int stars = outputData->GetStarNum(position);
        // Open only when the model found the level opened; a level the tables lack stays locked.
        const bool open = level && stars >= 0;

        SceneObject* starsObj = cell->Find("Stars");
        for (int n = 1; n <= 3; ++n) {
            SceneObject* slot = starsObj ? starsObj->Find("StarBg_" + std::to_string(n)) : nullptr;
            if (!slot) continue;
            // A challenge level shows only the middle slot, lit by any star count other than 0.
            // Another level shows three, lit up to its count: 2 stars light slots 1 and 2. A cell
            // that is not open lights none.
            slot->SetActive(!challenge || n == 2);
            bool lit = false;
            if (open) lit = challenge ? (n == 2 && stars != 0) : n <= stars;
            SetActive(slot->Find("Star"), lit);
        }
        // A locked day still takes taps, to say why it does not open.
        SetActive(cell->Find("Button"), true);
        // A day the tables lack gets no padlock: it keeps its number, greyed. The padlock and the
        // number are switched in opposite ways here and below.
        SetActive(cell->Find(Cell_Lock_Name), !open && level);

        if (SceneObject* number = cell->Find("Background/Number")) {
            const int firstAim = level && level->aimTipData && level->aimTipData->GetTotalAimCount() > 0
                                     ? level->aimTipData->GetFirstAimType()
                                     : 0;
            // A level without aims has firstAim 0 and so gets its day number, picture 0 for day 1.
            // The challenge pictures are counted from First_Challenge_Aim. Both branches write the
            // position because the cell is reused for other months and would keep an earlier
            // offset.
            if (firstAim < First_Challenge_Aim) {
                ShowSprite(number, numberIconArray, i, "day");
                number->transform().SetLocalPosition({0, 0, 0});
            } else {
                ShowSprite(number, open ? challengeOpenIconArray : challengeUnopenIconArray,
                           firstAim - First_Challenge_Aim, "challenge");
                number->transform().SetLocalPosition({firstAim == 44 ? 12.0f : 0.0f, 0, 0});
            }
        }
        if (SceneObject* background = cell->Find("Background"))
            ShowSprite(background, cellBackgroundArray, challenge ? 1 : 0, "cell");
        TintCell(cell, open ? engine::Color::White() : lockedTint);
        if (!open && level) SetActive(cell->Find("Background/Number"), false);
        else SetActive(cell->Find("Background/Number"), true);

        // haveOpenedDayIndex counts from 1 and position from 0: month 2, day 1 has position 15 and
        // index 16.
        if (open && shown && position + 1 == outputData->haveOpenedDayIndex)
            if (SceneObject* marker = page->Find("UnlockTipEffect")) {
                // The marker is a child of the page and the cell a child of the list, so the
                // list's own offset is added to bring the cell's position into the page's space.
                const engine::Vec3 at = cell->transform().localPosition() + list->transform().localPosition();
                marker->transform().SetLocalPosition({at.x + 80, at.y - 80, 0});
                marker->SetActive(true);
                if (engine::SkeletonGraphic* skeleton = SkeletonOf(marker)) {
                    skeleton->Initialize(true);
                    skeleton->SetAnimation(0, "Emo1", true);
                }
            }
    }
}

// Chooses between three states for the gate between months: hidden when the month is open,
// standing with the star counts when it is closed, or opening once when the month is open and its
// animation is still pending. The last happens only on the page in front, so drawing a neighbour
// does not use up the animation.
void LevelMenuView::DrawStarGate(SceneObject* page, int month, bool shown) {
    SceneObject* gate = page->Find("UnlockBG");
    if (!gate) return;
    if (gatePage_.get() == page) {
        // A gate still playing on this page belongs to what the page showed before.
        gateSound_.Kill();
        // Left running, this timer would hide the gate of the month now being drawn.
        gateHide_.Kill();
        gatePage_ = nullptr;
    }
    PlayerPassData* pass = outputData->playerPassData;
    const LevelType type = outputData->levelType;
    // The position of day 1, for example 30 for month 3. The model's list decides whether the
    // month is open, not the star counts shown on the gate.
    const bool dayOneOpen = outputData->GetStarNum(LevelMenuOutputData::maxLevel * (month - 1)) >= 0;
    if (month <= 1) {
        // The first month has no gate: it is open from the start, and its type's arrival is
        // announced by the activity lock, not by a gate.
        gate->SetActive(false);
        if (shown && pass && dayOneOpen) pass->SetLockStarAnimation(type, false);
        return;
    }
    // This can be true only when there is a pass. The code after the last early return relies on
    // that and uses pass without a test.
    const bool flag = pass && pass->IsNeedLockStarAnimation(type);
    if (dayOneOpen && (!flag || !shown)) {
        gate->SetActive(false);
        return;
    }
    const std::string lastDayId = GenerationDataManager::GetLevelRefld(static_cast<int>(type), month - 1,
                                                                      LevelMenuOutputData::maxLevel);
    // The number of stars needed is held by the last level of the month before: the gate of month
    // 3 reads it from month 2, day 15. If the tables lack that level, the gate shows "?".
    PassLevelDataPtr lastDay = GenerationDataManager::GetAllPassLevelData(lastDayId);
    if (!lastDay && !dayOneOpen) engine::Log::Error("lastDayInMonth = {}", lastDayId);
    // unlockStar 0 means one star.
    const std::string need = lastDay ? std::to_string(std::max(lastDay->unlockStar, 1)) : std::string("?");
    const std::string have = std::to_string(pass ? pass->GetTotalFinishAimTypeCount(type) : 0);
    SetText(gate->Find("Text_1"), have);
    SetText(gate->Find("Text_2"), need);
    engine::SkeletonGraphic* skeleton = SkeletonOf(gate->Find("UnlockLevel"));
    if (!dayOneOpen) {
        if (skeleton) {
            skeleton->Initialize(true);
            skeleton->SetAnimation(0, "Idle", true);
        }
        gate->SetActive(true);
        return;
    }
    // The month was opened by the level just played: the gate opens once before the player's eyes.
    pass->SetLockStarAnimation(type, false);
    gate->SetActive(true);
    if (skeleton) {
        skeleton->Initialize(true);
        skeleton->SetAnimation(0, "Play", false);
    }
    // Marks the page whose gate is playing, so that a redraw of that page can stop the timers
    // while a redraw of the other leaves them alone.
    gatePage_ = page;
    gateSound_ = Run(engine::Timer(sceneObject(), Gate_Sound_Delay)).OnComplete([] { PlaySound(AudioConstant::UnlockLevel); });
    engine::Ref<SceneObject> gateRef(gate);
    engine::Ref<LevelMenuView> self(this);
    gateHide_ = Run(engine::Timer(sceneObject(), Gate_Hide_Delay)).OnComplete([gateRef, self] {
        if (SceneObject* g = gateRef.get()) g->SetActive(false);
        if (LevelMenuView* v = self.get()) v->gatePage_ = nullptr;
    });
}

// ---- Cells ----

void LevelMenuView::WireCells(SceneObject* page) {
    SceneObject* list = page ? page->Find("LevelList") : nullptr;
    if (!list) return;
    engine::Ref<LevelMenuView> self(this);
    for (int i = 0; i < list->childCount(); ++i) {
        SceneObject* cell = list->GetChild(i);
        SceneObject* hit = cell->Find("Button");
        engine::Button* button = hit ? hit->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // Wiring a page again replaces the listeners, so one tap does not open the ready menu
        // twice. A listener put on these buttons elsewhere is lost here.
        button->onClick.RemoveAllListeners();
        engine::Ref<SceneObject> cellRef(cell);
        button->onClick.AddListener([self, cellRef] {
            if (LevelMenuView* v = self.get()) v->OnLevelCellClicked(cellRef.get());
        });
    }
}

void LevelMenuView::UnwireCells(SceneObject* page) {
    SceneObject* list = page ? page->Find("LevelList") : nullptr;
    if (!list) return;
    for (int i = 0; i < list->childCount(); ++i) {
        SceneObject* hit = list->GetChild(i)->Find("Button");
        if (engine::Button* button = hit ? hit->GetComponent<engine::Button>() : nullptr) button->onClick.RemoveAllListeners();
    }
}

void LevelMenuView::OnLevelCellClicked(SceneObject* cell) {
    if (!cell || !outputData || isViewMoving || !shown_) return;
    const int day = NumberAfterLastUnderscore(cell->name());
    // Counts from 0 like starPositions: month 2, day 3 gives 15 + 3 - 1 = 17.
    const int position = LevelMenuOutputData::maxLevel * (outputData->curMonth - 1) + day - 1;
    // The level of the type and month the record shows; never one the model does not hold open.
    PassLevelDataPtr level = GetShownLevel(day);
    // A day the tables lack and a level not yet opened take the same path, the shake and the tip.
    if (!level || outputData->GetStarNum(position) < 0) {
        engine::Log::Debug("LevelMenuView: the cell {} is not an open level", cell->name());
        OnLockedCellClicked(cell);
        return;
    }
    PassCenter* hub = PassCenter::Live();
    GameReadyMenuManager* ready = hub ? hub->gameReadyMenuManager.get() : nullptr;
    if (!ready) {
        engine::Log::Debug("LevelMenuView: no ready menu for {}", level->refId);
        return;
    }
    ready->ShowWindow(level);
    PlaySound(AudioConstant::UIEnter);
}

void LevelMenuView::OnLockedCellClicked(SceneObject* cell) {
    PlaySound(AudioConstant::Button);
    // The shake still running is brought to its end first, so that quick taps do not start a new
    // one from a displaced cell.
    lockedShake_.Kill(true);
    lockedShake_ = Run(engine::ShakePosition(cell->transform(), Locked_Shake_Seconds, {18, 0, 0}, 20, 0));
    // Climbs from the cell over LevelList to its page, so the tip found is the one of the page
    // that was tapped.
    SceneObject* page = cell->parent() ? cell->parent()->parent() : nullptr;
    SceneObject* tip = page ? page->Find(Locked_Tip_Name) : nullptr;
    if (!tip) return;
    tip->SetActive(true);
    // A further tap starts the tip's time afresh; the earlier timer would hide it too soon.
    lockedTipHide_.Kill();
    engine::Ref<SceneObject> tipRef(tip);
    lockedTipHide_ = Run(engine::Timer(sceneObject(), Locked_Tip_Seconds)).OnComplete([tipRef] {
        if (SceneObject* t = tipRef.get()) t->SetActive(false);
    });
}

// Lets go of the pictures and the record. The record is not deleted here, and the methods that
// read it take null as nothing to show.
void LevelMenuView::DestroyOther() {
    seasonSprite.clear();
    challengeUnopenIconArray.clear();
    challengeOpenIconArray.clear();
    numberIconArray.clear();
    cellBackgroundArray.clear();
    outputData = nullptr;
}

}  // namespace bistro
