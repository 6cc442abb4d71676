// The tutorial overlay: the layer the tutorial steps talk to the player on. It shows a character
// with a text over a full-screen mask, a spotlight (with a button on it when the step wants a tap
// there), a pointing finger that taps, hits or drags, and a small progress panel; and it turns the
// player's taps into calls of the current step's tap methods, by name on its own object:
// "Click" + (type + 1) + "_" + id for the spotlight button, "NormalMaskClick" + ... for the mask.
// Other level features borrow its finger (the sleeping waiter, the power cut, the first fever).
//
// While the spotlight shows, every tap outside its hole is caught (the player can only reach what
// the spotlight shows) and nudges the guide: the finger bounces and the spotlight's ring flashes
// where the tap is wanted. A tap in the hole goes to the spotlight button when it is shown, else to
// what lies under the overlay.
//
// Set-up: the template "prefabs/OperationPrefab/Tutorbial/TutorialWindow" in a level, the hub's
// scene data in the hub; both carry the children named below.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

namespace engine {
class SceneObject;
class SkeletonGraphic;
}  // namespace engine

namespace bistro {

class GameTutorialManager;

// The spotlight's picture. It catches taps everywhere except in its own oval (the hole), so that
// taps reach only what the spotlight shows.
class TutorialSpotlight : public engine::Image, public engine::IPointerClickHandler {
public:
    bool HitTest(engine::Vec2 worldPoint) const override;
    // A tap it caught: the overlay nudges its guide.
    void OnPointerClick(engine::PointerEventData& e) override;
};

class TutorialWindow : public engine::Component {
public:
    static constexpr const char* Mask_Name = "Mask";
    static constexpr const char* Mask_Button_Name = "MaskBtn";
    static constexpr const char* Finger_Name = "Finger";
    static constexpr const char* Character_Panel_Name = "CharacterPanel";
    static constexpr const char* Character_Name = "Character";
    static constexpr const char* Text_Name = "Text";
    static constexpr const char* Title_Name = "Title";
    static constexpr const char* Normal_Mask_Name = "NormalMask";
    static constexpr const char* Process_Panel_Name = "ProcessPanel";
    static constexpr const char* Process_Effect_Name = "Effect";
    static constexpr const char* Process_Text_Name = "TextImage";
    static constexpr const char* Process_Number_Name = "Number";
    static constexpr const char* Title_Sprite = "TutorialTitle";
    static constexpr const char* Process_Number_Prefix = "TutorialProcessNum_";
    static constexpr const char* Sound = "Tutorial";
    // The character pictures the template carries under "Character".
    static constexpr const char* Character_Pictures[] = {"TutorialIcon1-1", "TutorialIcon1-2", "TutorialIcon2-1",
                                                         "TutorialIcon2-2", "TutorialIcon2-3"};
    // The full-screen mask's alpha when it dims.
    static constexpr float Normal_Mask_Alpha = 200.0f / 255.0f;
    static constexpr float Finger_Slide_Seconds = 1.2f;
    static constexpr float Finger_Rest_Seconds = 0.1f;
    static constexpr float Process_Slide_Seconds = 0.25f;
    static constexpr float Process_Update_Seconds = 0.8f;
    // A caught tap's nudge, on real time: the finger's bounce and the ring's flash fading out.
    static constexpr float Nudge_Seconds = 0.6f;
    static constexpr float Nudge_Finger_Grow = 0.4f;
    static constexpr engine::Vec3 Character_Right{325, -125, 0};
    static constexpr engine::Vec3 Character_Left{-375, -120, 0};
    // The text and its title stand beside the character, on the panel's other side.
    static constexpr float Text_Side_X = 140;

    // ---- Parts (taken from the children on Awake; the hub's scene may set them itself) ----
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::SceneObject> maskBtnNative;
    engine::Ref<engine::SkeletonGraphic> fingerEffect;
    engine::Ref<engine::SceneObject> characterPanel;
    engine::Ref<engine::SceneObject> normalMask;
    engine::Ref<engine::SceneObject> process;
    // When set, the spotlight follows this object's world position every frame.
    engine::Ref<engine::SceneObject> lockedObject;

    std::string picName;
    std::string titlePicName;
    engine::Vec3 fingerMoveSrcPos{};
    engine::Vec3 fingerMoveDestPos{};
    // The step marker of multi-tap steps ("step_1", "step_2", "", "UpdateFingerEffect"); a marker
    // never set counts as not empty.
    std::string userData = "unset";
    engine::Vec3 processSrcPos{700, 600, 0};
    engine::Vec3 processDestPos{395, 600, 0};
    engine::Vec3 processSrcPos_IphoneX{700, 750, 0};
    engine::Vec3 processDestPos_IphoneX{395, 750, 0};

    // ---- The overlay ----
    // Shows the overlay with nothing on it (no spotlight, button, finger, character or mask).
    void Active();
    // Hides the whole overlay.
    void Unactive();

    // ---- Spotlight ----
    // The spotlight at a local place; its button there too when activeBtn; invisible (but still
    // catching the taps outside it) when transparent.
    void ShowMask(engine::Vec3 maskPos, bool activeBtn, bool transparent);
    void HideMask();
    void ShowLockedMask(engine::SceneObject* target);
    void HideLockedMask();
    // The place a step wants tapped: the spotlight's button at pos (the spotlight itself invisible)
    // and a finger of that type there, plus an offset.
    void ShowTapSpot(engine::Vec3 pos, int fingerType, engine::Vec3 fingerOffset = {});
    // Spotlight, its button and the finger hidden.
    void HideTapSpot();
    // Enables or disables the spotlight button (it stays visible).
    void ButtonOnclick(bool isClick);

    // ---- Finger ----
    // Looping "Tap" (type 1) or "Tap2" (type 2) at a local place; another type replays the last
    // animation name.
    void ShowFinger(engine::Vec3 fingerPos, int fingerType);
    // Looping "Hit" at a world position.
    void ShowHitFinger(engine::Vec3 pos);
    void HideFinger();
    // Presses at src, slides 1.2 s of real time to dest, releases, rests 0.1 s and starts over,
    // until HideMoveFinger or another finger display.
    void MoveFinger(engine::Vec3 src, engine::Vec3 dest);
    // Stops the finger where it is and hides it.
    void HideMoveFinger();

    // ---- Character panel ----
    // In a level the game time stops while it shows. titlePicName has no effect; direction 1 puts
    // the character on the right, 0 on the left; txt is a text id.
    void ShowCharacterPanel(engine::Vec3 panelPos, const std::string& titlePicName, const std::string& picName,
                            int direction, const std::string& txt, bool showNormalMask);
    // In a level with isResumeGame the game time runs again.
    void HideCharacterPanel(bool isResumeGame);
    void ShowPicByName(const std::string& name);
    void HidePic();
    void ShowTitleByName(const std::string& name);
    void HideTitlePic();

    // ---- Progress panel ----
    void ShowProcessPanel(int id, const std::string& picName);
    // Plays the panel's effect and changes word and number 0.8 s of game time later.
    void UpdateProcessPanel(int id, const std::string& picName);
    void HideProcessPanel();
    engine::Vec3 GetProcessSrcPos() const;
    engine::Vec3 GetProcessDestPos() const;

    // ---- Step marker and taps ----
    void SetUserData(const std::string& data) { userData = data; }
    const std::string& GetUserData() const { return userData; }
    // The spotlight button's tap: the step's "Click" method.
    void OnClick();
    // The full-screen mask's tap: the step's "NormalMaskClick" method.
    void OnNormalMaskClick();
    // A tap the spotlight caught outside its hole: the shown finger bounces once and the spotlight's
    // ring flashes and fades back to how the step shows it, so the player sees where to tap.
    void NudgeGuide();
    // The names a tap calls for the current step of engine ("Click2_5", "NormalMaskClick2_5").
    static std::string ClickMethodName(int type, int id);
    static std::string NormalMaskClickMethodName(int type, int id);

    // Where a scene object (a button of the hub, a chef of the level) sits in the overlay's own
    // coordinates, the ones ShowMask and ShowFinger take, plus an offset; z is 0. The steps point
    // at the objects of our layout this way. The offset alone when the target is missing.
    engine::Vec3 LocalPointOf(const engine::SceneObject* target, engine::Vec3 offset = {}) const;
    // The same for a point of the world.
    engine::Vec3 LocalPointOfWorld(engine::Vec3 world, engine::Vec3 offset = {}) const;

    bool IsShown() const { return sceneObject()->activeSelf(); }
    bool IsFingerShown() const;
    bool IsFingerMoving() const { return fingerMoving_; }
    bool IsProcessPanelShown() const { return processPanelShown_; }
    bool IsButtonEnabled() const;
    bool IsMaskShown() const;
    bool IsCharacterPanelShown() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void TakeParts();
    void FollowLockedObject();
    void SetShown(engine::SceneObject* obj, bool on);
    engine::SceneObject* FingerObject() const;
    void PlayFinger(const std::string& animation, bool loop);
    void StopFingerLoop();
    void OnFingerComplete(const std::string& current);
    void SetFontSprite(const char* child, const std::string& sprite);
    // The engine whose step the taps belong to: the level's, else the hub's.
    static GameTutorialManager* Engine();
    void CallStepMethod(const std::string& method);
    // Ends a running nudge, putting back the finger's scale and the ring's alpha.
    void EndNudge();

    std::string lastFingerAnimation_ = "Tap";
    bool fingerMoving_ = false;
    int fingerListener_ = -1;
    bool processPanelShown_ = false;
    bool partsTaken_ = false;
    engine::Tween fingerNudge_;
    engine::Tween ringNudge_;
};

}  // namespace bistro
