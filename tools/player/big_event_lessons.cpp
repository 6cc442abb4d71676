/*
 * Plays the big events of a level, the thief, the cola game and the parade, by moving a simulated
 * finger, and reports moments of these and of the take-out boy. Managers are looked up afresh on
 * each call through BigEvent, so nothing is kept of a level that has ended. Act tries the lessons
 * in turn and stops at the first that does something. Waiting is measured in the finger's frames,
 * and counters record the taps and what came of them.
 */
#include "big_event_lessons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/camera.h"
#include "shell/config/event_cola_loader.h"
#include "level/hub/event_center.h"
#include "levelplay/events/cola/event_cola_constant.h"
#include "levelplay/events/cola/event_cola_manager.h"
#include "levelplay/events/cola/event_cola_window.h"
#include "levelplay/events/event_parade_manager.h"
#include "levelplay/events/event_take_out_manager.h"
#include "levelplay/events/thief/event_car.h"
#include "levelplay/takeout/take_out_boy.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/events/thief/event_thief_manager.h"
#include "levelplay/events/thief/event_thief_open.h"
#include "levelplay/events/thief/rope_drag_and_drop.h"
#include "levelplay/events/thief/thief.h"
#include "levelplay/events/thief/thief_constant.h"
#include "levelplay/events/thief/thief_drag_and_drop.h"
#include "screen.h"

namespace bistro_player {

namespace {

// The gap between the cola runners the player aims its tap at (world units).
constexpr float Cola_Aim_Gap = 1.2f;

// Null when there is no level, no event manager or no manager of this kind, so callers need just
// one test.
template <class M>
M* BigEvent() {
    bistro::EventCenter* level = bistro::EventCenter::instance.get();
    bistro::GameEventManager* events = level ? level->gameEventManager.get() : nullptr;
    return events ? events->GetBigManager<M>() : nullptr;
}

// The world point in the middle of an object's 2D box.
engine::Vec3 BoxMiddle(const engine::SceneObject* obj) {
    // The box's offset is in the object's own units and is scaled to world units first: at x 10
    // with offset 0.5 and scale 2 the middle is at 11. Rotation is not taken into account, and an
    // object without a box gives its own position.
    engine::Vec3 at = obj->transform().position();
    if (const auto* box = obj->GetComponent<engine::BoxCollider2D>()) {
        const engine::Vec3 scale = obj->transform().lossyScale();
        at.x += box->offset.x * scale.x;
        at.y += box->offset.y * scale.y;
    }
    return at;
}

// The rope waiting (not held, not sliding) for a thief who yells or runs.
bool ThiefWantsTying(bistro::EventThiefManager* thieves) {
    // Takes a null manager, so callers can pass BigEvent's answer straight on.
    if (!thieves || !thieves->thiefObj || !thieves->thiefObj->activeSelf()) return false;
    auto* thief = thieves->thiefObj->GetComponent<bistro::Thief>();
    auto* tied = thieves->thiefObj->GetComponent<bistro::ThiefDragAndDrop>();
    const int state = thief ? thief->GetMyState() : 0;
    // IsCanDrag means he is already tied and can be dragged. States are compared by order, so
    // those numbered after State_Yell count as well.
    if (!tied || tied->IsCanDrag || state < bistro::ThiefConstant::State_Yell || !thieves->ropeObj ||
        !thieves->ropeObj->activeSelf())
        return false;
    // It slides in from off the screen; a player takes it once it has come to rest.
    auto* rope = thieves->ropeObj->GetComponent<bistro::RopeDragAndDrop>();
    // Only x is compared, as the rope slides in sideways; within 0.05 units counts as at rest.
    return rope && std::fabs(thieves->ropeObj->transform().position().x - rope->Aim_Position.x) < 0.05f;
}

}  // namespace

// Aims at the middle of the collider, which may lie away from the object's own position. Without
// an active object, a level or a camera the answer is left to ScreenOf, so callers must be ready
// for an empty result.
std::optional<engine::Vec2> BigEventLessons::BoxMiddleOnScreen(const engine::SceneObject* obj) {
    bistro::EventCenter* level = bistro::EventCenter::instance.get();
    if (!obj || !obj->activeInHierarchy() || !level || !level->mainCamera) return ScreenOf(obj);
    return level->mainCamera->WorldToScreenPoint(BoxMiddle(obj));
}

// Meant to be called again and again: each moment is passed to note the first time its condition
// holds, and noted_ remembers it until there is no level.
void BigEventLessons::NoteMoments(const std::function<void(const std::string&)>& note) {
    bistro::EventCenter* level = bistro::EventCenter::instance.get();
    if (!level) {
        // Forgetting here lets the next level report the same moments again.
        noted_.clear();
        return;
    }
    // The key joins name and appearance, as in "thief#2", so a new appearance number reports the
    // moment anew. The key is stored even when note is empty, so the moment is then used up
    // silently.
    auto once = [&](bool now, const std::string& what, int appearance) {
        if (!now || !noted_.insert(what + "#" + std::to_string(appearance)).second) return;
        if (note) note(what);
    };
    if (auto* thieves = BigEvent<bistro::EventThiefManager>()) {
        auto* tied = thieves->thiefObj ? thieves->thiefObj->GetComponent<bistro::ThiefDragAndDrop>() : nullptr;
        const int n = thieves->crtTimes;
        // The number is fixed at 0, so the warning is noted once until noted_ is cleared, while
        // the thief's other moments follow crtTimes.
        if (bistro::EventThiefOpen* open = thieves->GetEventThiefOpen())
            once(open->IsPlaying() && open->openingTipObj && open->openingTipObj->transform().localScale().x > 0.99f,
                 "thief warning", 0);
        once(ThiefWantsTying(thieves), "thief", n);
        once(tied && tied->IsCanDrag, "thief tied", n);
        if (auto* car = thieves->eventCarObj ? thieves->eventCarObj->GetComponent<bistro::EventCar>() : nullptr)
            // Once the car, driving up from off the screen's left, is well in view.
            once(car->somebody && car->IsDriving() && thieves->eventCarObj->transform().position().x > 8,
                 "thief handed over", n);
    }
    if (auto* cola = BigEvent<bistro::EventColaManager>()) {
        bistro::EventColaWindow* game = cola->eventColaWindow.get();
        // Waits until the left runner is more than 3 units from its starting mark, so the game is
        // visibly under way. The times number makes each round a moment of its own.
        once(game && cola->IsEventShowing() && game->CanTap() && game->leftObj &&
                 std::fabs(game->leftObj->transform().position().x -
                           game->MarkWorldPosition(bistro::EventColaConstant::Left_Position).x) > 3,
             "cola game", game ? game->times : 0);
    }
    if (auto* takeOut = BigEvent<bistro::EventTakeOutManager>()) {
        bistro::TakeOutBoy* boy = takeOut->takeOutBoy.get();
        // Once his bubble has grown.
        const bool waiting = boy && boy->isEntryWaitProcess;
        // Half a second's worth of patience must be used up before he is noted.
        once(waiting && boy->GetPatienceLeft() < bistro::TakeOutBoy::All_Impatient_Time - 0.5f, "take-out boy", waiting ? 1 : 0);
    }
    // Can be noted twice, once before the first hit (number 0) and once after it (number 1),
    // whatever the hit count then grows to.
    if (auto* parade = BigEvent<bistro::EventParadeManager>())
        once(parade->IsShowing() && parade->bunnyGirlObj->transform().position().x < 25, "parade", parade->hitCount > 0 ? 1 : 0);
}

// True while the cola game is showing or the thief's opening is playing. If there is a cola
// manager its answer is final, and the thief is not asked.
bool BigEventLessons::Holding() const {
    if (auto* cola = BigEvent<bistro::EventColaManager>()) return cola->IsEventShowing();
    if (auto* thieves = BigEvent<bistro::EventThiefManager>())
        if (bistro::EventThiefOpen* open = thieves->GetEventThiefOpen()) return open->IsPlaying();
    return false;
}

// At most one lesson acts per call, because || stops at the first true. The later ones are then
// not run at all, so TieThief's waiting time is not updated in that call.
bool BigEventLessons::Act() { return PlayCola() || HandOverThief() || TieThief() || TapParade(); }

bool BigEventLessons::PlayCola() {
    auto* cola = BigEvent<bistro::EventColaManager>();
    bistro::EventColaWindow* game = cola && cola->IsEventShowing() ? cola->eventColaWindow.get() : nullptr;
    if (!game || !game->CanTap()) return false;
    // The runners close in at one speed each; a tap lands on the next frame, so it goes when the
    // gap, a frame from now, will be within the best grade.
    const float gap = std::fabs(game->leftObj->transform().position().x - game->rightObj->transform().position().x);
    const float run = std::fabs(game->MarkWorldPosition(bistro::EventColaConstant::Center_Position).x -
                                game->MarkWorldPosition(bistro::EventColaConstant::Left_Position).x);
    // Without a loader the time is 0, which selects the fixed step of 0.5 below and avoids
    // dividing by zero.
    const float moveTime = game->eventColaLoader ? game->eventColaLoader->GetEventColaMoveTime(game->times) : 0.0f;
    // Both runners move, so the gap shrinks by twice one runner's way. With a run of 9 and a time
    // of 1.5 seconds that is 18 / 90 = 0.2 per frame, and the tap goes once the gap is 1.6 or
    // less.
    const float perFrame = moveTime > 0 ? 2 * run / (moveTime * 60) : 0.5f;
    // The tap's click lands two frames after the press: aim a little inside the best grade.
    if (gap > Cola_Aim_Gap + 2 * perFrame) return false;
    engine::SceneObject* area = game->sceneObject()->Find("TapArea");
    const auto at = ScreenOf(area);
    if (!at) return false;
    finger_.Tap(*at);
    ++colaTaps;
    ++taps;
    return true;
}

bool BigEventLessons::TieThief() {
    auto* thieves = BigEvent<bistro::EventThiefManager>();
    if (!ThiefWantsTying(thieves)) {
        // Starts the wait over whenever he cannot be tied, so the delay is counted from one
        // unbroken sight of him; -1 means not seen.
        thiefSeenAt_ = -1;
        return false;
    }
    if (thiefSeenAt_ < 0) thiefSeenAt_ = finger_.frames();
    // The delay is turned into frames at 60 a second: 1.5 seconds is 90 frames. Until then the
    // answer is false, which leaves Act free to try the parade.
    if (finger_.frames() - thiefSeenAt_ < static_cast<long>(tieAfterSeconds * 60)) return false;
    engine::SceneObject* rope = thieves->ropeObj.get();
    engine::SceneObject* thiefObj = thieves->thiefObj.get();
    const auto from = ScreenOf(rope);
    if (!from || !CanTap(finger_.app(), rope)) return false;
    // Held, the rope sends him running: the finger follows him and lets go once it is on him.
    finger_.Press(*from);
    engine::Vec2 at = *from;
    engine::Ref<engine::SceneObject> thief(thiefObj);
    // The limit keeps the finger from following him forever, and the thief is tested again on each
    // turn before he is read.
    for (int frame = 0; frame < 240 && thief && thief->activeSelf(); ++frame) {
        const auto target = BoxMiddleOnScreen(thief.get());
        if (!target) break;
        const engine::Vec2 step = *target - at;
        const float length = std::sqrt(step.x * step.x + step.y * step.y);
        // Close enough to let go. Stopping here also keeps the division by length below away from
        // zero.
        if (length < 8) break;
        // At most 40 pixels a move: a thief standing 100 pixels off is reached in moves of 40, 40
        // and 20.
        const float reach = std::min(length, 40.0f);
        at = at + step * (reach / length);
        finger_.MoveTo(at);
    }
    // He is looked up once more for the release; if he has no place on the screen, the finger lets
    // go where it last was.
    const auto onHim = BoxMiddleOnScreen(thief.get());
    if (onHim) finger_.MoveTo(*onHim);
    finger_.Release(onHim.value_or(at));
    // The step comes before IsCanDrag is read, so the game has a frame to act on the release.
    finger_.Step();
    // Counts the attempt, whether or not the rope caught him; thievesTied grows only when he can
    // now be dragged.
    ++taps;
    if (auto* tied = thief ? thief->GetComponent<bistro::ThiefDragAndDrop>() : nullptr)
        if (tied->IsCanDrag) ++thievesTied;
    return true;
}

bool BigEventLessons::HandOverThief() {
    auto* thieves = BigEvent<bistro::EventThiefManager>();
    engine::SceneObject* thiefObj = thieves ? thieves->thiefObj.get() : nullptr;
    auto* tied = thiefObj ? thiefObj->GetComponent<bistro::ThiefDragAndDrop>() : nullptr;
    if (!tied || !tied->IsCanDrag || !thiefObj->activeSelf() || !thieves->eventArea) return false;
    // The rope is put away a moment after the tie; it lies over him until then.
    if (thieves->ropeObj && thieves->ropeObj->activeSelf()) return false;
    // He is taken by his drag child and not by his own middle.
    engine::SceneObject* handle = thiefObj->Find(bistro::ThiefDragAndDrop::Drag_Area_Child);
    const auto from = BoxMiddleOnScreen(handle);
    const auto to = BoxMiddleOnScreen(thieves->eventArea.get());
    if (!from || !to) return false;
    finger_.Drag(*from, *to, 12);
    ++taps;
    // IsCanDrag was true on entry, so finding it off after the drag is taken as the thief having
    // been handed over. Otherwise he stays tied and a later call tries again.
    if (!tied->IsCanDrag) ++thievesHandedOver;
    return true;
}

bool BigEventLessons::TapParade() {
    auto* parade = BigEvent<bistro::EventParadeManager>();
    // No tap while she is still entering, nor before the frame set by the last tap.
    if (!parade || parade->isEnter || !parade->IsShowing() || finger_.frames() < nextParadeTap_) return false;
    engine::SceneObject* button = parade->bunnyGirlObj->Find("Button");
    if (!button || !CanTap(finger_.app(), button)) return false;
    const auto at = BoxMiddleOnScreen(button);
    if (!at) return false;
    finger_.Tap(*at);
    // Spaces the taps: after one at frame 300 the next comes at 312 or later.
    nextParadeTap_ = finger_.frames() + 12;
    ++paradeTaps;
    ++taps;
    return true;
}

}  // namespace bistro_player
