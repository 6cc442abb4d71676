/*
 * Holds what one place at a table knows: its owner, its state, its objects on the table and its
 * cached paths. Walks go through RunCachedPath, which replays a stored path or has the walker
 * search and then stores the result. The display methods write skins and active flags on the table
 * objects, and IsHasFood reads those back, so the seat keeps no separate record of what was
 * served.
 */
#include "level/floor/seat.h"

#include <stdexcept>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "framework/utils/animation_constant.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_string_utils.h"
#include "level/floor/floor_links.h"
#include "level/floor/path_finding.h"
#include "level/floor/seat_area.h"
#include "level/role/face_direction.h"

namespace bistro {

namespace {

// ClearFood writes this name and IsHasFood compares against it, so both must keep using the same
// one.
constexpr const char* Default_Skin = "default";

bool IsActive(const engine::SceneObject* obj) { return obj && obj->activeSelf(); }

}  // namespace

void Seat::InitData(SeatArea* area, uint8_t id) {
    seatArea = area;
    seatId = id;
    if (engine::SceneObject* effect = rocketEffectObj.get()) effect->SetActive(false);
}

SeatArea* Seat::GetSeatArea() const { return seatArea.get(); }

// This also frees a broken seat. The cached paths stay for the next customer, and the glasses are
// not touched.
void Seat::Reset() {
    seatState = SeatState::Init;
    customerId.clear();
    // Nobody eats at a seat without an owner: the next guest must find the table empty.
    ClearFood();
}

std::optional<std::vector<engine::Vec2>> Seat::GetPath(uint8_t kind) const {
    auto it = runPathDict.find(kind);
    if (it == runPathDict.end()) return std::nullopt;
    return it->second;
}

void Seat::AddPath(uint8_t kind, const std::vector<engine::Vec2>& path) {
    if (path.empty()) {
        engine::Log::Debug("Seat {}: no path of kind {} was found; it is not kept", seatId, kind);
        return;
    }
    // A second path of the same kind replaces the first.
    runPathDict[kind] = path;
}

std::vector<engine::Vec2> Seat::RunCachedPath(uint8_t kind, PathFinding* walker, engine::Vec2 target, int facing) {
    if (!walker) {
        engine::Log::Error("Seat {}: no walker to send along path {}", seatId, kind);
        return {};
    }
    // On a hit the target is ignored and the walk begins at the start point of the stored path, so
    // one kind must stand for one start and one goal.
    if (std::optional<std::vector<engine::Vec2>> cached = GetPath(kind)) {
        walker->RunPath(*cached, facing);
        return *cached;
    }
    std::vector<engine::Vec2> path = walker->FindPath(target.x, target.y, facing);
    AddPath(kind, path);
    return path;
}

CustomerID* Seat::GetCustomer() const {
    if (customerId.empty()) return nullptr;
    return FloorLinks::CustomerInScene(customerId);
}

void Seat::ShowDishObject(bool show) {
    // The glass is tried first; the plate is switched only when there is no customer or the call
    // for the glass answers false.
    if (CustomerID* customer = GetCustomer())
        if (FloorLinks::ShowOrderedBigGlass(customer, show)) return;
    FloorLinks::SetRenderersShown(dishObject.get(), show);
}

void Seat::CloseBoxCollider(bool close) {
    engine::SceneObject* plate = dishObject.get();
    // The plate is a child of the table's dish object, and the collider is looked up on that
    // parent.
    engine::SceneObject* target = plate ? plate->parent() : nullptr;
    auto* box = target ? target->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (!box) {
        engine::Log::Debug("Seat {}: no drop target on its dish object", seatId);
        return;
    }
    box->SetEnabled(!close);
}

void Seat::SetFoodObj(engine::SceneObject* obj) {
    foodObj = obj;
    if (obj) AnimationUtils::ChangeSkin(obj, Default_Skin);
}

void Seat::ChangeFoodSkin(const std::string& skinName) {
    if (engine::SceneObject* obj = foodObj.get()) AnimationUtils::ChangeSkin(obj, skinName);
}

void Seat::ClearFood() { ChangeFoodSkin(Default_Skin); }

void Seat::ChangeBigGlass(const std::string& skinName) {
    if (engine::SceneObject* obj = bigGlassObj.get()) AnimationUtils::ChangeSkin(obj, skinName);
}

void Seat::ChangeSmallGlass(const std::string& skinName) {
    if (engine::SceneObject* obj = smallGlassObj.get()) AnimationUtils::ChangeSkin(obj, skinName);
}

void Seat::ChangeFoodSprite(const engine::SpritePtr& sprite) {
    if (engine::SceneObject* obj = foodObj.get()) CommonUtils::ChangeSprite(obj, sprite);
}

void Seat::ShowBigGlassObj(bool show) {
    if (engine::SceneObject* obj = bigGlassObj.get()) obj->SetActive(show);
}

void Seat::ShowSmallGlassObj(bool show) {
    if (engine::SceneObject* obj = smallGlassObj.get()) obj->SetActive(show);
}

engine::Vec2 Seat::GetGlassObjPosition() const {
    const engine::SceneObject* obj = bigGlassObj.get();
    // Without a glass the answer is a default Vec2, which a caller cannot tell from a real
    // position.
    return obj ? obj->transform().position().xy() : engine::Vec2{};
}

void Seat::PlayRocketEffect() {
    engine::SceneObject* effect = rocketEffectObj.get();
    if (!effect) return;
    effect->SetActive(true);
    auto* skeleton = effect->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) return;
    // The play's own completion hides the effect again; a listener on the play survives the
    // skeleton re-initialising (a skin change clears the listeners of its animation state).
    engine::TrackEntryPtr play = skeleton->SetAnimation(0, AnimationConstant::Animation_Play, false);
    // Without a play no completion would come to hide the effect, so it is hidden here.
    if (!play) {
        effect->SetActive(false);
        return;
    }
    engine::Ref<engine::SceneObject> hide(effect);
    // The object may be gone when the play ends, so the listener checks its reference again at
    // that moment.
    play->onComplete.Add([hide](engine::TrackEntry&) {
        if (engine::SceneObject* obj = hide.get()) obj->SetActive(false);
    });
}

bool Seat::IsHasFood() const {
    if (const engine::SceneObject* glass = bigGlassObj.get(); IsActive(glass)) {
        const std::string skin = FloorLinks::CurrentSkin(glass);
        try {
            // A skin ending in _2 answers true at once; another number, such as 1, falls through
            // to the small glass and the food.
            if (!skin.empty() && MyStringUtils::GetLastNumber(skin) == 2) return true;
        } catch (const std::invalid_argument&) {
            // A skin without a trailing number is no full glass.
        }
    }
    if (const engine::SceneObject* glass = smallGlassObj.get(); IsActive(glass))
        if (FloorLinks::CurrentSkin(glass) != Default_Skin) return true;
    // Food counts by its skin alone; unlike the glasses it need not be active.
    if (const engine::SceneObject* food = foodObj.get())
        if (FloorLinks::CurrentSkin(food) != Default_Skin) return true;
    return false;
}

int Seat::GetFace() const { return FaceDirection::GetFaceDirection(sceneObject()); }

}  // namespace bistro
