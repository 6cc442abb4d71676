/*
 * Draws the tutorial overlay and routes its taps: a spotlight with an elliptical hole, a pointing
 * finger, a character panel over a full-screen mask, and a sliding progress panel. Step displays
 * call the Show methods, and a tap is turned into a method name from the manager's running type
 * and step, then invoked on the overlay's object. The finger's drag loop runs through tween and
 * animation callbacks, which a counter ties to the loop that started them. Nudges change the
 * finger's scale and the spotlight's alpha for a moment, so methods that set up the spotlight end
 * them first.
 */
#include "levelplay/tutorial/tutorial_window.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/mvc/mvc_view.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/topbar/topbar_controller.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "menus/hub/pass_center.h"
#include "shell/config/game_data_manager.h"
#include "shell/game_manager.h"

namespace bistro {

// True outside the ellipse that fits the rectangle, so the image takes those taps; false in the
// hole, which lets them through. Corners 0 and 2 are opposite. With corners (0,0) and (200,100)
// the centre is (100,50) and the radii are 100 and 50: the point (150,50) gives 0.25 and passes,
// while (190,90) gives 0.81 + 0.64 = 1.45 and is caught.
bool TutorialSpotlight::HitTest(engine::Vec2 worldPoint) const {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return true;
    engine::Vec3 c[4];
    rt->GetWorldCorners(c);
    const float cx = (c[0].x + c[2].x) * 0.5f, cy = (c[0].y + c[2].y) * 0.5f;
    const float rx = std::abs(c[2].x - c[0].x) * 0.5f, ry = std::abs(c[2].y - c[0].y) * 0.5f;
    // A flat rectangle has no hole and would divide by zero below, so it catches everything.
    if (rx <= 0 || ry <= 0) return true;
    const float dx = (worldPoint.x - cx) / rx, dy = (worldPoint.y - cy) / ry;
    return dx * dx + dy * dy > 1.0f;
}

void TutorialSpotlight::OnPointerClick(engine::PointerEventData&) {
    // A tap beside the hole does not move the lesson on; it only draws the eye back to the guide.
    if (TutorialWindow* window = GetComponentInParent<TutorialWindow>()) window->NudgeGuide();
}

// ---- Parts ----

void TutorialWindow::Awake() { TakeParts(); }

void TutorialWindow::TakeParts() {
    // Both Awake and Active come here, and whichever is first does the work. The flag is set even
    // if a part is not found, so the search is not repeated.
    if (partsTaken_) return;
    partsTaken_ = true;
    engine::SceneObject* root = sceneObject();
    // References that are already set are kept; only the empty ones are looked up by name.
    if (!mask)
        if (engine::SceneObject* obj = root->Find(Mask_Name)) mask = obj->GetComponent<engine::Image>();
    if (!maskBtnNative) maskBtnNative = root->Find(Mask_Button_Name);
    if (!fingerEffect)
        if (engine::SceneObject* obj = root->Find(Finger_Name)) fingerEffect = obj->GetComponent<engine::SkeletonGraphic>();
    if (!characterPanel) characterPanel = root->Find(Character_Panel_Name);
    if (!normalMask) normalMask = root->Find(Normal_Mask_Name);
    if (!process) process = root->Find(Process_Panel_Name);
    lockedObject = nullptr;
    picName.clear();
    titlePicName.clear();
    if (engine::SceneObject* panel = characterPanel.get()) MVCView::SetFontPack(panel->Find(Title_Name), Title_Sprite);
}

void TutorialWindow::SetShown(engine::SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Takes over x and y in world space but keeps the spotlight's own z, so it does not change depth.
// Without a locked target the spotlight stays where ShowMask put it.
void TutorialWindow::FollowLockedObject() {
    engine::SceneObject* target = lockedObject.get();
    engine::Image* spot = mask.get();
    if (!target || !spot) return;
    const engine::Vec3 at = target->transform().position();
    const engine::Vec3 was = spot->transform().position();
    spot->transform().SetPosition({at.x, at.y, was.z});
}

// After the frame's movements (tweens, walking), so the spotlight sits where its target is drawn.
void TutorialWindow::LateUpdate() { FollowLockedObject(); }

void TutorialWindow::Update() {
    engine::SkeletonGraphic* finger = fingerEffect.get();
    if (!finger) return;
    // The finger runs on game time; these extra steps keep it moving while the game stands still.
    EventCenter* level = EventCenter::instance.get();
    // Covers a finger on show while the top bar reports the fever ready. If the marker below is
    // set as well, the finger gets two steps in the same frame.
    if (level && IsFingerShown())
        if (TopbarController* topbar = level->topbarController.get(); topbar && topbar->IsFeverReady())
            finger->Update(engine::Time::fixedDeltaTime());
    // The marker is compared as exact text and does not depend on the finger being shown; the
    // wheel lesson's fourth step sets it.
    if (userData == "UpdateFingerEffect") finger->Update(engine::Time::fixedDeltaTime());
}

// ---- The overlay ----

void TutorialWindow::Active() {
    // The parts must be known before the lines below can clear them. What follows brings the
    // overlay to a blank state whatever the last step left; the progress panel is not touched.
    TakeParts();
    sceneObject()->SetActive(true);
    HideMask();
    StopFingerLoop();
    SetShown(FingerObject(), false);
    SetShown(characterPanel.get(), false);
    SetShown(normalMask.get(), false);
}

void TutorialWindow::Unactive() {
    // Ends the loop first, so that no pending slide or rest goes on for a finger that is out of
    // sight.
    StopFingerLoop();
    sceneObject()->SetActive(false);
}

engine::Vec3 TutorialWindow::LocalPointOf(const engine::SceneObject* target, engine::Vec3 offset) const {
    if (!target) return offset;
    return LocalPointOfWorld(target->transform().position(), offset);
}

// The world point is brought into the overlay's space before the offset is added, so offsets are
// in overlay units at any scale. With an unrotated overlay at x 10 and scale 2, world x 30 becomes
// 10, and an offset of 5 makes it 15. The depth is dropped to 0.
engine::Vec3 TutorialWindow::LocalPointOfWorld(engine::Vec3 world, engine::Vec3 offset) const {
    const engine::Vec3 local = sceneObject()->transform().InverseTransformPoint(world);
    return {local.x + offset.x, local.y + offset.y, 0};
}

// ---- Spotlight ----

void TutorialWindow::ShowMask(engine::Vec3 maskPos, bool activeBtn, bool transparent) {
    // Must come before the colour is set: a nudge that is killed writes back the alpha it saved,
    // which would undo the new one.
    EndNudge();
    if (engine::Image* spot = mask.get()) {
        spot->sceneObject()->SetActive(true);
        spot->transform().SetLocalPosition(maskPos);
        // Transparent changes the alpha alone; the object stays active, so the unseen spotlight
        // still guards what lies around its hole.
        spot->color = {1, 1, 1, transparent ? 0.0f : 1.0f};
    }
    if (engine::SceneObject* button = maskBtnNative.get()) {
        button->SetActive(activeBtn);
        // The button shares the hole's centre, so the spot the player sees is the spot that
        // answers.
        if (activeBtn) button->transform().SetLocalPosition(maskPos);
    }
}

void TutorialWindow::HideMask() {
    EndNudge();
    if (engine::Image* spot = mask.get()) spot->sceneObject()->SetActive(false);
    SetShown(maskBtnNative.get(), false);
}

void TutorialWindow::ShowTapSpot(engine::Vec3 pos, int fingerType, engine::Vec3 fingerOffset) {
    // The spotlight is invisible here and the finger alone shows the place. For a spot at
    // (100,-200) and an offset of (10,50) the finger stands at (110,-150), while the hole and its
    // button stay at the spot.
    ShowMask(pos, true, true);
    ShowFinger({pos.x + fingerOffset.x, pos.y + fingerOffset.y, 0}, fingerType);
}

void TutorialWindow::HideTapSpot() {
    HideMask();
    HideFinger();
}

void TutorialWindow::ShowLockedMask(engine::SceneObject* target) {
    EndNudge();
    if (engine::Image* spot = mask.get()) {
        spot->sceneObject()->SetActive(true);
        spot->color = {1, 1, 1, 1};
    }
    lockedObject = target;
    // Placed at once rather than at the next LateUpdate, so it does not appear at its former place
    // first. The tap button is left as it was.
    FollowLockedObject();
}

void TutorialWindow::HideLockedMask() {
    EndNudge();
    if (engine::Image* spot = mask.get()) spot->sceneObject()->SetActive(false);
    // Letting go of the target gives the position back to ShowMask; while a target is locked, each
    // LateUpdate moves the spotlight over it again.
    lockedObject = nullptr;
}

void TutorialWindow::ButtonOnclick(bool isClick) {
    // Switches the button component and not its object, so the button can be shown and still
    // refuse taps.
    if (engine::SceneObject* obj = maskBtnNative.get())
        if (auto* button = obj->GetComponent<engine::Button>()) button->SetEnabled(isClick);
}

bool TutorialWindow::IsButtonEnabled() const {
    engine::SceneObject* obj = maskBtnNative.get();
    auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
    // A missing button counts as disabled.
    return button && button->enabled();
}

bool TutorialWindow::IsMaskShown() const { return mask && mask->sceneObject()->activeSelf(); }

// ---- Finger ----

engine::SceneObject* TutorialWindow::FingerObject() const {
    if (engine::SkeletonGraphic* finger = fingerEffect.get()) return finger->sceneObject();
    // Lets a finger without a skeleton still be placed, moved and hidden; it just does not
    // animate.
    return sceneObject()->Find(Finger_Name);
}

bool TutorialWindow::IsFingerShown() const {
    engine::SceneObject* finger = FingerObject();
    return finger && finger->activeSelf();
}

void TutorialWindow::PlayFinger(const std::string& animation, bool loop) {
    // Remembered even without a skeleton, because the drag loop and ShowFinger's fallback read
    // this name.
    lastFingerAnimation_ = animation;
    if (engine::SkeletonGraphic* finger = fingerEffect.get()) finger->SetAnimation(0, animation, loop);
}

void TutorialWindow::StopFingerLoop() {
    // The flag alone is not enough: a new MoveFinger raises it again, and callbacks of the old
    // loop would pass. They carry the counter's old value, so a callback that holds 3 gives up
    // once the counter stands at 4.
    fingerMoving_ = false;
    ++fingerListener_;  // completions of the loop's entries now belong to an ended loop
    if (engine::SceneObject* finger = FingerObject()) {
        // Two kills, because the rest timer is started on the object and the slide on its
        // transform.
        engine::KillTweensOf(finger);
        engine::KillTweensOf(finger->transform());
    }
}

void TutorialWindow::ShowFinger(engine::Vec3 fingerPos, int fingerType) {
    StopFingerLoop();
    engine::SceneObject* finger = FingerObject();
    if (!finger) return;
    finger->SetActive(true);
    finger->transform().SetLocalPosition(fingerPos);
    // A type other than 1 or 2 repeats the last animation, whichever method started it.
    const std::string animation = fingerType == 1 ? "Tap" : fingerType == 2 ? "Tap2" : lastFingerAnimation_;
    PlayFinger(animation, true);
}

void TutorialWindow::ShowHitFinger(engine::Vec3 pos) {
    StopFingerLoop();
    engine::SceneObject* finger = FingerObject();
    if (!finger) return;
    finger->SetActive(true);
    // This position is in world space, while ShowFinger and MoveFinger take points in the
    // overlay's space.
    finger->transform().SetPosition(pos);
    PlayFinger("Hit", true);
}

void TutorialWindow::HideFinger() {
    StopFingerLoop();
    SetShown(FingerObject(), false);
}

void TutorialWindow::MoveFinger(engine::Vec3 src, engine::Vec3 dest) {
    StopFingerLoop();
    engine::SceneObject* finger = FingerObject();
    if (!finger) return;
    fingerMoveSrcPos = src;
    fingerMoveDestPos = dest;
    // Raised after StopFingerLoop has lowered it and before the first step, which returns at once
    // while it is down.
    fingerMoving_ = true;
    finger->SetActive(true);
    finger->transform().SetLocalPosition(src);
    OnFingerComplete("");  // starts with the press
}

// One step of the drag loop: after a press the slide, after a release the rest and a new press.
void TutorialWindow::OnFingerComplete(const std::string& current) {
    // The argument is the animation that has just ended. Empty starts the press "Drag1"; "Drag1"
    // leads to the slide and then the release "Drag2"; any other name leads to the rest, the jump
    // back to the start and a new "Drag1".
    if (!fingerMoving_) return;
    engine::SceneObject* finger = FingerObject();
    engine::SkeletonGraphic* skeleton = fingerEffect.get();
    if (!finger) return;
    // Captured by value, so each callback of this step can tell whether its loop is still the
    // running one.
    const int loop = fingerListener_;
    engine::Ref<TutorialWindow> self(this);
    auto listen = [self, loop](const engine::TrackEntryPtr& entry) {
        if (!entry) return;
        // The next step is chosen by the animation on track 0 when the entry completes. The window
        // is tested first, since the entry can outlast it.
        entry->onComplete.Add([self, loop](engine::TrackEntry&) {
            if (!self || self->fingerListener_ != loop || !self->fingerEffect) return;
            self->OnFingerComplete(self->fingerEffect->state().CurrentAnimationName(0));
        });
    };
    if (current == "Drag1") {
        engine::LocalMoveTo(finger->transform(), fingerMoveDestPos, Finger_Slide_Seconds)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .OnComplete([self, loop, listen] {
                if (!self || self->fingerListener_ != loop || !self->fingerMoving_) return;
                self->lastFingerAnimation_ = "Drag2";
                if (engine::SkeletonGraphic* s = self->fingerEffect.get()) listen(s->SetAnimation(0, "Drag2", false));
            });
        return;
    }
    if (!current.empty()) {
        engine::Timer(finger, Finger_Rest_Seconds).SetUpdate(true).OnComplete([self, loop, listen] {
            if (!self || self->fingerListener_ != loop || !self->fingerMoving_) return;
            // If something else was played during the rest, the loop does not take the finger
            // back.
            if (self->lastFingerAnimation_ != "Drag2") return;
            if (engine::SceneObject* f = self->FingerObject()) f->transform().SetLocalPosition(self->fingerMoveSrcPos);
            self->lastFingerAnimation_ = "Drag1";
            if (engine::SkeletonGraphic* s = self->fingerEffect.get()) listen(s->SetAnimation(0, "Drag1", false));
        });
        return;
    }
    lastFingerAnimation_ = "Drag1";
    // Without a skeleton no completion will come, so the slide starts directly. It runs once,
    // because the repeat hangs on the animations' completions.
    if (skeleton) {
        listen(skeleton->SetAnimation(0, "Drag1", false));
    } else {
        // A finger without its skeleton still slides.
        OnFingerComplete("Drag1");
    }
}

void TutorialWindow::HideMoveFinger() {
    StopFingerLoop();
    SetShown(FingerObject(), false);
}

// ---- Character panel ----

void TutorialWindow::ShowCharacterPanel(engine::Vec3 panelPos, const std::string& /*titlePicName*/,
                                        const std::string& pic, int direction, const std::string& txt,
                                        bool showNormalMask) {
    // The game stands still while the panel talks; whoever closes it gives the time back through
    // HideCharacterPanel(true).
    if (EventCenter* level = EventCenter::instance.get())
        if (GameTimeManager* time = level->gameTimeManager.get()) time->PauseTimeScale();
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(Sound);
    engine::SceneObject* panel = characterPanel.get();
    if (panel) {
        panel->SetActive(true);
        panel->transform().SetLocalPosition(panelPos);
    }
    // The old picture goes first, because picName holds just one name and ShowPicByName overwrites
    // it.
    HidePic();
    ShowPicByName(pic);
    if (engine::SceneObject* character = panel ? panel->Find(Character_Name) : nullptr)
        character->transform().SetLocalPosition(direction == 1 ? Character_Right : Character_Left);
    // Direction 1 puts the character on the right and the texts on the left; any other value
    // mirrors both. Only x changes, so the layout keeps its heights.
    const float textX = direction == 1 ? -Text_Side_X : Text_Side_X;
    for (const char* part : {Text_Name, Title_Name})
        if (engine::SceneObject* obj = panel ? panel->Find(part) : nullptr) {
            const engine::Vec3 at = obj->transform().localPosition();
            obj->transform().SetLocalPosition({textX, at.y, at.z});
        }
    if (panel) GameDataManager::ChangeContentTextByIdRichLabel(panel->Find(Text_Name), txt);
    if (engine::SceneObject* dim = normalMask.get()) {
        // Active whether or not it dims: at alpha 0 it is unseen but remains the surface for the
        // taps that end a talking step.
        dim->SetActive(true);
        if (auto* image = dim->GetComponent<engine::Image>())
            image->color = {0, 0, 0, showNormalMask ? Normal_Mask_Alpha : 0.0f};
    }
}

void TutorialWindow::HideCharacterPanel(bool isResumeGame) {
    HidePic();
    SetShown(characterPanel.get(), false);
    SetShown(normalMask.get(), false);
    titlePicName.clear();
    // With false the pause taken when the panel opened stays in force, for a caller that goes on
    // with the game halted.
    if (!isResumeGame) return;
    if (EventCenter* level = EventCenter::instance.get())
        if (GameTimeManager* time = level->gameTimeManager.get()) time->ResumeTimeScale();
}

bool TutorialWindow::IsCharacterPanelShown() const { return characterPanel && characterPanel->activeSelf(); }

void TutorialWindow::ShowPicByName(const std::string& name) {
    engine::SceneObject* panel = characterPanel.get();
    engine::SceneObject* pic = panel ? panel->Find(fmt::format("{}/{}", Character_Name, name)) : nullptr;
    if (!pic) {
        engine::Log::Debug("TutorialWindow: no character picture {}", name);
        // picName stays empty here, so HidePic later has nothing to look for.
        return;
    }
    pic->SetActive(true);
    picName = name;
}

void TutorialWindow::HidePic() {
    if (picName.empty()) return;
    if (engine::SceneObject* panel = characterPanel.get())
        SetShown(panel->Find(fmt::format("{}/{}", Character_Name, picName)), false);
    picName.clear();
}

void TutorialWindow::ShowTitleByName(const std::string& name) {
    if (engine::SceneObject* panel = characterPanel.get()) MVCView::SetFontPack(panel->Find(Title_Name), name);
    // Remembers the name only; HideTitlePic forgets it again without changing the sprite on the
    // panel.
    titlePicName = name;
}

void TutorialWindow::HideTitlePic() { titlePicName.clear(); }

// ---- Progress panel ----

engine::Vec3 TutorialWindow::GetProcessSrcPos() const {
    GameManager* core = GameManager::instance.get();
    // Without a game manager the ordinary layout's point is used.
    return core && core->isIphoneX ? processSrcPos_IphoneX : processSrcPos;
}

engine::Vec3 TutorialWindow::GetProcessDestPos() const {
    GameManager* core = GameManager::instance.get();
    return core && core->isIphoneX ? processDestPos_IphoneX : processDestPos;
}

void TutorialWindow::SetFontSprite(const char* child, const std::string& sprite) {
    if (engine::SceneObject* panel = process.get()) MVCView::SetFontPack(panel->Find(child), sprite);
}

void TutorialWindow::ShowProcessPanel(int id, const std::string& word) {
    engine::SceneObject* panel = process.get();
    if (!panel) return;
    processPanelShown_ = true;
    panel->SetActive(true);
    // A slide out that is still under way would hide the panel when it ends, so it is killed
    // before the slide in begins.
    engine::KillTweensOf(panel->transform());
    panel->transform().SetLocalPosition(GetProcessSrcPos());
    engine::LocalMoveTo(panel->transform(), GetProcessDestPos(), Process_Slide_Seconds);
    SetFontSprite(Process_Text_Name, word);
    // The number is a picture whose name is the prefix followed by the id, so each id needs a
    // sprite of its own.
    SetFontSprite(Process_Number_Name, fmt::format("{}{}", Process_Number_Prefix, id));
}

void TutorialWindow::UpdateProcessPanel(int id, const std::string& word) {
    engine::SceneObject* panel = process.get();
    if (!panel) return;
    if (engine::SceneObject* effect = panel->Find(Process_Effect_Name)) {
        effect->SetActive(true);
        if (auto* skeleton = effect->GetComponent<engine::SkeletonGraphic>()) {
            engine::TrackEntryPtr entry = skeleton->SetAnimation(0, skeleton->startingAnimation, false);
            engine::Ref<engine::SceneObject> ref(effect);
            if (entry)
                entry->onComplete.Add([ref](engine::TrackEntry&) {
                    // The effect plays once and hides itself; the reference is tested because the
                    // object may be gone by then.
                    if (ref) ref->SetActive(false);
                });
        }
    }
    engine::Ref<TutorialWindow> self(this);
    const std::string number = fmt::format("{}{}", Process_Number_Prefix, id);
    // The old word and number stay up while the effect starts and change when the timer ends. Both
    // new names are copied into the callback, since the caller's string may be gone by then.
    engine::Timer(panel, Process_Update_Seconds).OnComplete([self, word, number] {
        if (!self) return;
        self->SetFontSprite(Process_Text_Name, word);
        self->SetFontSprite(Process_Number_Name, number);
    });
}

void TutorialWindow::HideProcessPanel() {
    engine::SceneObject* panel = process.get();
    // Lowered at the start, so the panel counts as hidden while it is still sliding out.
    processPanelShown_ = false;
    if (!panel) return;
    engine::KillTweensOf(panel->transform());
    // Puts a panel caught halfway at its resting place, so the slide out covers the full way in
    // its set time.
    panel->transform().SetLocalPosition(GetProcessDestPos());
    // The resting place outside still overlaps the screen's right edge by part of the card, so the
    // panel hides once it is there instead of showing a cut-off card over what comes next.
    engine::Ref<engine::SceneObject> ref(panel);
    engine::LocalMoveTo(panel->transform(), GetProcessSrcPos(), Process_Slide_Seconds).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

// ---- Taps ----

std::string TutorialWindow::ClickMethodName(int type, int id) { return fmt::format("Click{}_{}", type + 1, id); }

std::string TutorialWindow::NormalMaskClickMethodName(int type, int id) {
    // The type goes in as value + 1: type 4 with step 2 gives "NormalMaskClick5_2". The steps
    // publish through this same function, so both sides agree.
    return fmt::format("NormalMaskClick{}_{}", type + 1, id);
}

GameTutorialManager* TutorialWindow::Engine() {
    // A level goes before the hub: when one exists its manager is the answer, even if that is
    // null.
    if (EventCenter* level = EventCenter::instance.get()) return level->gameTutorialManager.get();
    if (PassCenter* hub = PassCenter::instance.get()) return hub->gameTutorialManager.get();
    return nullptr;
}

void TutorialWindow::EndNudge() {
    // Each nudge puts back what it changed when it is killed.
    fingerNudge_.Kill();
    ringNudge_.Kill();
}

void TutorialWindow::NudgeGuide() {
    // Ends a running nudge so that the scale and alpha read below are the resting ones; quick
    // repeated taps would otherwise save a half-grown finger as its normal size.
    EndNudge();
    if (engine::SceneObject* finger = IsFingerShown() ? FingerObject() : nullptr) {
        engine::Transform& t = finger->transform();
        const engine::Vec3 scale = t.localScale();
        engine::Ref<engine::SceneObject> ref(finger);
        fingerNudge_ = engine::PunchScale(t, {Nudge_Finger_Grow, Nudge_Finger_Grow, 0}, Nudge_Seconds, 4, 0.5f)
                           .SetUpdate(true)
                           .OnKill([ref, scale] {
                               if (ref) ref->transform().SetLocalScale(scale);
                           });
    }
    engine::Image* ring = mask.get();
    if (ring && ring->sceneObject()->activeInHierarchy()) {
        // The ring jumps to full and fades back to this value: an invisible spotlight flashes from
        // 1 to 0, while one at 1 shows no change.
        const float alpha = ring->color.a;
        engine::Ref<engine::Image> ref(ring);
        ring->color.a = 1;
        ringNudge_ = engine::FadeTo(*ring, alpha, Nudge_Seconds)
                         .SetEase(engine::Ease::InQuad)
                         .SetUpdate(true)
                         .OnKill([ref, alpha] {
                             if (ref) ref->color.a = alpha;
                         });
    }
}

void TutorialWindow::CallStepMethod(const std::string& method) {
    // Invoke logs a name no component publishes and does nothing.
    sceneObject()->Invoke(method);
}

void TutorialWindow::OnClick() {
    GameTutorialManager* tutorial = Engine();
    if (!tutorial) {
        engine::Log::Debug("TutorialWindow: a tap on the spotlight without a tutorial engine");
        return;
    }
    // The name is built at the moment of the tap, so one button serves every step: type 4 at step
    // 3 calls "Click5_3".
    CallStepMethod(ClickMethodName(tutorial->tutorialType, tutorial->tutorialID));
}

void TutorialWindow::OnNormalMaskClick() {
    GameTutorialManager* tutorial = Engine();
    if (!tutorial) {
        engine::Log::Debug("TutorialWindow: a tap on the mask without a tutorial engine");
        return;
    }
    CallStepMethod(NormalMaskClickMethodName(tutorial->tutorialType, tutorial->tutorialID));
}

}  // namespace bistro
