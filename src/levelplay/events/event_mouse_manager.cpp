/*
 * Runs one mouse at a time through a fixed cycle: it waits, pops up beside a seat, stays, then
 * ducks, or plays its catch if tapped. InitData leads through StartEvent to Enter, which alone
 * sets isEnter, and until then FixedUpdate does nothing. The clocks and the flags isMouseAppeared,
 * isHiding and isCatching hold the phase; taps and the fixed step both change them, and
 * FinishAppearance returns them to the waiting phase. The double mice share this cycle and bring
 * their own aim, challenge and skins.
 */
#include "levelplay/events/event_mouse_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/utils/common_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/events/event_double_mouse_manager.h"
#include "levelplay/events/event_seat_draw.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

namespace {

// The children of "ComboWord" that fade together; a part the template lacks is skipped.
constexpr const char* Word_Parts[] = {"Main", "Add", "Num_1", "Num_2"};

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

engine::SkeletonAnimation* SkeletonOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// Yields null as soon as one link from the hub to the level is absent; StartEvent then falls back
// to the row given to InitData.
SmallEventDataPtr LevelSmallEvent() {
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    PassLevelDataPtr level = waves ? waves->GetPassLevelData() : nullptr;
    return level ? level->smallEventData : nullptr;
}

}  // namespace

// ---- Set-up ----

void EventMouseManager::InitData(SmallEventDataPtr passEventData) {
    SmallEventManagerBase::InitData(std::move(passEventData));
    // Cleared before StartEvent, which may return early; the clock then stays stopped instead of
    // running on old settings.
    isEnter = false;
    if (EventCenter* hub = EventCenter::instance.get()) gameAimManager = hub->gameAimManager;
    StartEvent();
}

void EventMouseManager::StartEvent() {
    if (IsReadyToEnd()) return;
    SmallEventDataPtr row = LevelSmallEvent();
    if (!row) row = eventData;
    // A row of the other kind ends here with isEnter untouched, so no mouse comes.
    if (!row || row->type != EventType()) return;
    // Both kinds carry the same two clocks.
    if (const auto* mice = dynamic_cast<const MouseEventData*>(row.get())) {
        intervalTime = mice->intervalTime;
        durationTime = mice->durationTime;
    } else if (const auto* doubled = dynamic_cast<const DoubleMouseEventData*>(row.get())) {
        intervalTime = doubled->intervalTime;
        durationTime = doubled->durationTime;
    } else {
        return;
    }
    Enter();
}

// Starts the cycle from its waiting phase. catchMouseCount is left alone, so the number over a
// caught mouse goes on from earlier catches. With preMousePos at -1 the first draw is open to
// every listed seat.
void EventMouseManager::Enter() {
    posList = event_seat_draw::SeatPositions();
    appearTimer = durationTimer = hideTimer = catchTimer = 0;
    isMouseAppeared = isHiding = isCatching = false;
    preMousePos = -1;
    isEnter = true;
}

// Asks the hub when InitData found no aim manager. With none at all the answer is false, so mice
// keep coming.
bool EventMouseManager::IsReadyToEnd() const {
    const GameAimManager* aims = gameAimManager.get();
    if (!aims)
        if (EventCenter* hub = EventCenter::instance.get()) aims = hub->gameAimManager.get();
    return aims && aims->IsReadyToGameOver();
}

uint8_t EventMouseManager::AimType() const { return GameAimTipConstant::Mouse_Type; }
int EventMouseManager::ChallengeType() const { return GameAimTipConstant::Challenge_Mouse; }

// ---- The clock ----

void EventMouseManager::FixedUpdate() {
    if (!isEnter) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Tested before the other phases because CatchMouse also sets isHiding: without this early
    // return the hide clock would take a caught mouse away after 0.44 s instead of 1.2 s.
    if (isCatching) {
        catchTimer += dt;
        if (catchTimer >= Catch_Time) FinishAppearance();
        return;
    }
    if (!isMouseAppeared) {
        // Once the level is ready to end no new mouse comes; one already up finishes its turn.
        if (IsReadyToEnd()) return;
        appearTimer += dt;
        if (appearTimer < intervalTime) return;
        appearTimer = 0;
        // On failure the appear clock is already back at 0, so the next try comes a whole interval
        // later and not on the next step.
        if (!ShowMouse()) return;
        isMouseAppeared = true;
    }
    if (!isHiding) {
        durationTimer += dt;
        if (durationTimer >= durationTime) {
            HideMouse();
            durationTimer = 0;
        }
    }
    // Not an else of the block above: the step that makes the mouse duck already counts towards
    // Hide_Time.
    if (isHiding) {
        hideTimer += dt;
        if (hideTimer >= Hide_Time) FinishAppearance();
    }
}

// The next wait starts only once the mouse is gone. With an interval of 5 s and a duration of 3 s,
// untouched mice come up about 5 + 3 + 0.44 = 8.44 s apart.
void EventMouseManager::FinishAppearance() {
    DestoryMouse();
    appearTimer = durationTimer = hideTimer = catchTimer = 0;
    isMouseAppeared = isCatching = isHiding = false;
}

// ---- One mouse ----

engine::Vec3 EventMouseManager::MousePosition(engine::Vec2 seat) {
    // Seats up to y = 8 get their mouse to the right and above, higher ones almost straight below.
    // A seat at (2, 8) gives (9, 11.1), one at (2, 9) gives (2.5, 6).
    if (seat.y <= 8) return {seat.x + 7, seat.y + 3.1f, 0};
    return {seat.x + 0.5f, seat.y - 3, 0};
}

bool EventMouseManager::ShowMouse() {
    const int index = event_seat_draw::Draw(static_cast<int>(posList.size()), preMousePos);
    if (index < 0) {
        engine::Log::Warning("EventMouseManager: the level has no seat for a mouse to come up by");
        return false;
    }
    // An index into posList, not a seat id. It is kept before the template is made, so a failed
    // Instantiate still rules this seat out of the next draw if there are others.
    preMousePos = index;
    engine::SceneObject* obj = engine::Resources::Current().Instantiate(mousePrefab, sceneObject());
    if (!obj) {
        engine::Log::Error("EventMouseManager: the mouse template {} is not installed", mousePrefab);
        return false;
    }
    obj->SetName(Mouse_Name);
    obj->transform().SetPosition(MousePosition(posList[static_cast<size_t>(index)]));
    LayerUtils::CalAndSetupObjectOrder(obj);
    mouse = obj;
    DressMouse(obj);
    if (engine::SkeletonAnimation* art = SkeletonOf(obj)) {
        art->SetAnimation(0, "Up", false);
        // Queued behind "Up" on the same track, so the mouse idles only after it has come up.
        art->AddAnimation(0, "Idle", true);
    }
    if (engine::SceneObject* child = obj->Find("Button"))
        if (auto* button = child->GetComponent<engine::Button>()) {
            // The listener holds a Ref and checks it at each tap, rather than relying on a raw
            // this pointer.
            engine::Ref<EventMouseManager> self(this);
            button->onClick.AddListener([self] {
                if (EventMouseManager* manager = self.get()) manager->OnClickMouse();
            });
        }
    PlaySound(AudioConstant::Mouse);
    return true;
}

void EventMouseManager::HideMouse() {
    if (engine::SkeletonAnimation* art = SkeletonOf(mouse.get())) art->SetAnimation(0, "Down", false);
    // Set even when the mouse has no skeleton, since the hide clock depends on this flag and not
    // on the animation.
    isHiding = true;
}

void EventMouseManager::OnClickMouse() {
    // CatchMouse sets isHiding and the line after it isCatching, so a second tap on the same mouse
    // cannot count twice.
    if (isCatching || !isMouseAppeared || isHiding) return;
    CatchMouse();
    isCatching = true;
}

void EventMouseManager::CatchMouse() {
    isHiding = true;
    // Raised before ShowWordObj, which reads the count to choose the digits.
    ++catchMouseCount;
    if (engine::SkeletonAnimation* art = SkeletonOf(mouse.get())) art->SetAnimation(0, "Hit", false);
    ShowWordObj();
    if (EventCenter* hub = EventCenter::instance.get()) {
        if (GameAimTipManager* tips = hub->gameAimTipManager.get()) tips->ShowStartAimTip(AimType());
        hub->EnterChallengeAim(ChallengeType());
    }
    PlaySound(AudioConstant::Customer_1);
}

// Works with no mouse up as well; the reference is emptied so that nothing reaches the destroyed
// object through it.
void EventMouseManager::DestoryMouse() {
    if (engine::SceneObject* obj = mouse.get()) engine::Destroy(obj);
    mouse.Reset();
}

// Plays the counter in three stages: up to 0.7 while fading in (0.1 s), a hold (0.5 s), then up to
// 1.1 while fading out (0.2 s). That makes 0.8 s, which fits in the 1.2 s a caught mouse stays;
// the word is a child of the mouse and goes with it.
void EventMouseManager::ShowWordObj() {
    engine::SceneObject* word = mouse ? mouse->Find("ComboWord") : nullptr;
    if (!word) return;
    word->transform().SetLocalPosition({-0.15f, 0.3f, 0});
    ChangeMouseCount(word->Find("Num_1"), word->Find("Num_2"));
    engine::Sequence rise = engine::Sequence::Create();
    rise.Append(engine::LocalMoveYTo(word->transform(), 0.7f, 0.1f));
    // Join runs each fade alongside the move appended just before, so the order of Append and Join
    // sets the stages.
    for (const char* part : Word_Parts)
        if (engine::SceneObject* piece = word->Find(part))
            if (auto* art = piece->GetComponent<engine::SpriteRenderer>()) rise.Join(engine::FadeTo(*art, 1, 0.1f));
    rise.AppendInterval(0.5f);
    rise.Append(engine::LocalMoveYTo(word->transform(), 1.1f, 0.2f));
    for (const char* part : Word_Parts)
        if (engine::SceneObject* piece = word->Find(part))
            if (auto* art = piece->GetComponent<engine::SpriteRenderer>()) rise.Join(engine::FadeTo(*art, 0, 0.2f));
    // Ties the sequence to the word, so the tweens do not outlive the object they move.
    rise.SetLink(word);
    word->SetActive(true);
}

void EventMouseManager::ChangeMouseCount(engine::SceneObject* numObj_1, engine::SceneObject* numObj_2) {
    const int n = catchMouseCount;
    // A digit without a picture in the template gives a null sprite instead of reading past the
    // list.
    auto digit = [this](int d) -> engine::SpritePtr {
        return d >= 0 && d < static_cast<int>(catchMouseNumSprite.size()) ? catchMouseNumSprite[static_cast<size_t>(d)]
                                                                          : nullptr;
    };
    // A single digit goes in the first place and the second is emptied: 7 shows as "7", 42 as "4"
    // and "2", 105 as "0" and "5".
    if (n >= 0 && n < 10) {
        CommonUtils::ChangeSprite(numObj_1, digit(n));
        CommonUtils::ChangeSprite(numObj_2, engine::SpritePtr{});
        return;
    }
    // From 100 on only the last two digits show.
    CommonUtils::ChangeSprite(numObj_1, digit(n / 10 % 10));
    CommonUtils::ChangeSprite(numObj_2, digit(n % 10));
}

// ---- Double mice ----

void EventDoubleMouseManager::InitData(SmallEventDataPtr passEventData) {
    // Must come before the base call, which starts the event; the first mouse then wears skin "1".
    skinIndex = 0;
    EventMouseManager::InitData(std::move(passEventData));
}

uint8_t EventDoubleMouseManager::AimType() const { return GameAimTipConstant::Double_Mouse_Type; }
int EventDoubleMouseManager::ChallengeType() const { return GameAimTipConstant::Challenge_Double_Mouse; }

void EventDoubleMouseManager::DressMouse(engine::SceneObject* mouseObj) {
    // Indexes 0, 1, 2, 3 give the skins "1", "2", "1", "2".
    if (engine::SkeletonAnimation* art = SkeletonOf(mouseObj)) art->SetSkin(std::to_string(skinIndex % 2 + 1));
    ++skinIndex;
}

}  // namespace bistro
