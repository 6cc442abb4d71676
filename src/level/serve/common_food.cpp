/*
 * Runs a dish the player serves by tap or drag. A press records the item's rectangle; a release
 * inside it makes the item the selected one of DishesSelectManager, and a release outside passes
 * the first fitting collider to DoHitLogic. DoFlyToTarget ends in the same DoHitLogic, so both
 * ways of serving obey the same checks. An accepted item leaves through BackToPool, a refused one
 * returns to initPosition. The shared flag locks input once the dish lies on the table, until
 * OnEnable clears it. FixedUpdate plays the combo word as a small state machine.
 */
#include "level/serve/common_food.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics2d.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "level/chef/chef_tap.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/customer_talk_utils.h"
#include "level/customer/patient_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_area.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_combo_manager.h"
#include "level/order/customer_food_manager.h"
#include "level/pause/game_time_manager.h"
#include "level/serve/dishes_select_manager.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/takeout/take_out_boy.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"

namespace bistro {

namespace {

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

bool NameHas(const engine::SceneObject* obj, const char* part) {
    return obj && obj->name().find(part) != std::string::npos;
}

// Null when there is no hub or the hub has no tutorial manager; both callers test for it.
GameTutorialManager* Tutorial() {
    EventCenter* hub = EventCenter::instance.get();
    return hub ? hub->gameTutorialManager.get() : nullptr;
}

// The running step of tutorial type 1, or -1.
int TutorialStep() {
    GameTutorialManager* t = Tutorial();
    if (!t || static_cast<int>(t->tutorialType) != 1) return -1;
    return t->tutorialID;
}

// During these three steps the tutorial waits for a dish to be served, so DoHitLogic sends a dish
// dropped on the bin back to its place instead of discarding it.
bool IsBinRefusedByTutorial() {
    const int step = TutorialStep();
    return step == TutorialConstant::TUTORIAL_FIRST_POST_FOOD || step == TutorialConstant::TUTORIAL_SECOND_POST_FOOD ||
           step == TutorialConstant::TUTORIAL_POST_SECOND_FOOD;
}

// Is obj the item's own object or one of its children?
bool IsWithin(const engine::SceneObject* obj, const engine::SceneObject* root) {
    for (const engine::SceneObject* o = obj; o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

void CommonFood::Awake() {
    engine::SceneObject* self = sceneObject();
    comboWordObj = self->Find("ComboWord");
    mainObj = self->Find("ComboWord/ComboWord-Main");
    numObj_1 = self->Find("ComboWord/Num_1");
    numObj_2 = self->Find("ComboWord/Num_2");
    // The word's effect is its "Effect" child when the template gives it one, else the word itself.
    if (!comboWordEffectObj) comboWordEffectObj = self->Find("ComboWord/Effect");
    if (!comboWordEffectObj) comboWordEffectObj = comboWordObj.get();
    // A picture already assigned is kept; the child lookup is only the fallback.
    if (!animatorObj) animatorObj = self->Find("Animator");
}

void CommonFood::SetCollidersEnabled(bool on) {
    for (engine::Collider2D* c : sceneObject()->GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

// Undoes what MakeCustomerToEat leaves behind (flag set, colliders off, picture hidden) and clears
// the combo word, so an object that is enabled again starts like a new one. DoOtherEnable comes
// last and therefore sees the finished reset.
void CommonFood::OnEnable() {
    flag = false;
    SetCollidersEnabled(true);
    pressed_ = false;
    transform().SetLocalScale(Scale_Lager);
    if (engine::SceneObject* picture = animatorObj.get()) picture->SetActive(true);
    ResetWord();
    SetPictureLayer(GetInitLayer());
    DoOtherEnable();
}

void CommonFood::Start() { Init(); }

// Either pointer may stay null when the hub is not there yet. That is why the serving code falls
// back to EventCenter::instance when comboManager is empty.
void CommonFood::Init() {
    eventCenter = EventCenter::instance.get();
    comboManager = eventCenter ? eventCenter->gameComboManager.get() : nullptr;
}

bool CommonFood::IsFeverPaused() const {
    EventCenter* hub = EventCenter::instance.get();
    GameTimeManager* time = hub ? hub->gameTimeManager.get() : nullptr;
    return time && time->IsPauseFever();
}

void CommonFood::SetPictureLayer(const std::string& layer) {
    if (engine::SceneObject* picture = animatorObj.get()) LayerUtils::SetupObjectSortingLayerName(picture, layer);
}

void CommonFood::OnPointerDown(engine::PointerEventData& e) {
    engine::Log::Debug("CommonFood: press on {}", sceneObject()->name());
    if (flag || !touchEnabled || IsFeverPaused()) return;
    // The rectangle the item has now, before it shrinks: a release inside it is a tap.
    const engine::Vec3 at = transform().position();
    pressCentre_ = {at.x, at.y};
    const engine::Vec3 scale = transform().localScale();
    // Without a box collider the item counts as 1 by 1 before scaling. The half extents include
    // the scale: a box 2 wide at scale 1.5 gives 2 * 1.5 / 2 = 1.5 to each side of the centre.
    engine::Vec2 size{1, 1};
    if (auto* box = sceneObject()->GetComponent<engine::BoxCollider2D>()) {
        size = box->size;
        pressCentre_ = pressCentre_ + box->offset;
    }
    pressHalf_ = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
    pressed_ = true;
    (void)e;
    // The hook runs before the layer and scale change, and only for a press that was accepted.
    OnPointerDownSuccess();
    SetPictureLayer(GetOnUpLayer());
    transform().SetLocalScale(Scale_Small);
    PlaySound("ChefClick");
}

void CommonFood::OnDrag(engine::PointerEventData& e) {
    if (flag || !touchEnabled || IsFeverPaused()) return;
    const engine::Vec3 p = e.worldPosition();
    // The item's centre jumps to the pointer and z is set to 0; pressCentre_ stays where the press
    // began, so the tap test is not affected by dragging.
    transform().SetPosition({p.x, p.y, 0});
}

// The edges belong to the rectangle, so a release exactly on the border is still a tap.
bool CommonFood::IsInsidePressRect(engine::Vec2 world) const {
    return std::abs(world.x - pressCentre_.x) <= pressHalf_.x && std::abs(world.y - pressCentre_.y) <= pressHalf_.y;
}

void CommonFood::OnPointerUp(engine::PointerEventData& e) {
    engine::Log::Debug("CommonFood: release on {}", sceneObject()->name());
    if (flag || !touchEnabled) return;
    transform().SetLocalScale(Scale_Lager);
    // Reading and clearing pressed_ together makes one press count for one release. A release
    // without an accepted press, or during a fever pause, neither selects nor drops; it only puts
    // the item back.
    const bool wasPressed = std::exchange(pressed_, false);
    if (!IsFeverPaused() && wasPressed) {
        const engine::Vec3 p = e.worldPosition();
        const engine::Vec2 at{p.x, p.y};
        if (IsInsidePressRect(at)) {
            DishesSelectManager::Instance().SetCommonFood(this);
        } else {
            DishesSelectManager::Instance().SetCommonFood(nullptr);
            // The first collider under the release point that is not the item itself. The backdrop
            // behind an open dish menu only catches taps: a drop goes through it.
            for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(at, {0, -1})) {
                engine::SceneObject* obj = hit.gameObject();
                if (!obj || IsWithin(obj, sceneObject()) || obj->GetComponent<BlackBGTap>()) continue;
                // A customer's tap area stands over its seat and, made later, ranks above the table
                // slot beside it: a dish released on a seated customer goes to that customer's slot;
                // on one still walking it falls through to what lies below.
                if (CustomerID* customer = obj->GetComponentInParent<CustomerID>()) {
                    if (engine::SceneObject* slot = SlotOfSeated(customer)) {
                        DoHitLogic(slot);
                        return;
                    }
                    continue;
                }
                // Only the first eligible collider counts. DoHitLogic itself returns a refused
                // item to its place, so the search does not go on to what lies below.
                DoHitLogic(obj);
                return;
            }
        }
    }
    // Reached after a tap, after a drop that found no target and after a release that was not
    // accepted.
    ResetStateByInit();
    ResetStateDoOtherThing();
}

void CommonFood::ResetStateByInit() {
    transform().SetPosition({initPosition.x, initPosition.y, 0});
    SetPictureLayer(GetInitLayer());
}

void CommonFood::ResetState() {
    ResetStateByInit();
    ResetStateDoOtherThing();
}

void CommonFood::DoSelect() { transform().SetLocalScale(Scale_Big); }

void CommonFood::DoUnSelect() { transform().SetLocalScale(Scale_Lager); }

// Answers the object that holds the seat's plate, the same kind of target a direct drop on the
// table hits, so DoHitLogic needs no separate path for customers. Null without a seat, before the
// customer has arrived, or when the seat has no plate.
engine::SceneObject* CommonFood::SlotOfSeated(CustomerID* customer) {
    EventCenter* hub = EventCenter::instance.get();
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    Seat* seat = seats && customer->GetMySeatId() > 0 ? seats->GetSeat(customer->GetMySeatId()) : nullptr;
    if (!seat || !seat->IsCustomerArrived()) return nullptr;
    engine::SceneObject* plate = seat->GetDishObject();
    return plate ? plate->parent() : nullptr;
}

// Reads the seat number from the digits after the last underscore of the slot's name, then asks
// the table above the slot who sits there. "DishObject_12" gives 1, then 1 * 10 + 2 = 12. A name
// with no underscore, nothing after it or any other character there answers null.
CustomerID* CommonFood::GetCustomer(engine::SceneObject* dishSlot) {
    if (!dishSlot) return nullptr;
    const std::string& name = dishSlot->name();
    const std::size_t cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return nullptr;
    int seat = 0;
    for (std::size_t i = cut + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return nullptr;
        seat = seat * 10 + (name[i] - '0');
        // Stops a long run of digits before the number can overflow an int; 1000 itself still
        // passes.
        if (seat > 1000) return nullptr;
    }
    SeatArea* table = dishSlot->GetComponentInParent<SeatArea>();
    if (!table) {
        engine::Log::Debug("CommonFood: the dish slot {} is on no table", name);
        return nullptr;
    }
    return table->GetCustomer(seat);
}

TakeOutBoy* CommonFood::GetTakeOutBoy(engine::SceneObject* target) {
    if (!target) return nullptr;
    TakeOutBoy* boy = target->GetComponentInParent<TakeOutBoy>();
    if (!boy) engine::Log::Debug("CommonFood: {} is no take-out boy", target->name());
    return boy;
}

// CheckOtherCondition is asked only about a customer who is waiting for food, so an override may
// rely on a non-null customer in that state.
bool CommonFood::CheckCustomer(CustomerID* customer) {
    return customer && customer->IsState(CustomerConstant::State_Wait_Food) && CheckOtherCondition(customer);
}

// Asks whether a target would take the item, without giving it. Only take-out boys and dish slots
// are really tested; any other non-null target answers true, and the bin's tutorial and range
// conditions are left to DoHitLogic.
bool CommonFood::CheckCanFeed(engine::SceneObject* target) {
    if (!target) return false;
    if (NameHas(target, TakeOutBoy::Name_Part)) {
        TakeOutBoy* boy = GetTakeOutBoy(target);
        return boy && TryFeedTakeOutBoy(boy);
    }
    if (NameHas(target, "Angel") || NameHas(target, "BinTips") || !NameHas(target, "DishObject")) return true;
    return CheckCustomer(GetCustomer(target));
}

// Chooses the action by a part of the target's name, in fixed order: angel, bin, take-out boy,
// dish slot. Each path ends with the item either handed over or reset, so callers must not reset
// it again afterwards. An unknown name, an empty seat or an unsuitable customer falls through to
// the reset at the end.
void CommonFood::DoHitLogic(engine::SceneObject* target) {
    if (!target) {
        ResetState();
        return;
    }
    if (NameHas(target, "Angel")) {
        FeedAngel(target, goldNum);
        BackToPool();
        return;
    }
    if (NameHas(target, "BinTips")) {
        // Touching the bin's collider is not enough: the item itself must also be within
        // Bin_Range_X and Bin_Range_Y of the target.
        if (IsBinRefusedByTutorial() || !CommonUtils::IsInRange(sceneObject(), target, Bin_Range_X, Bin_Range_Y)) {
            ResetState();
            return;
        }
        PlaySound("BinClose");
        EnterGarbage();
        BackToPool();
        return;
    }
    if (NameHas(target, TakeOutBoy::Name_Part)) {
        TakeOutBoy* boy = GetTakeOutBoy(target);
        if (boy && FeedTakeOutBoy(boy)) {
            BackToPool();
            return;
        }
        ResetState();
        return;
    }
    if (NameHas(target, "DishObject")) {
        CustomerID* customer = GetCustomer(target);
        if (customer && CheckCustomer(customer)) {
            // The hook runs before MakeCustomerToEat, so whatever it changes on the customer is in
            // place when the failed and finished states are read there.
            OnPointerUpSuccess(customer);
            MakeCustomerToEat(customer, target);
            PlaySound("ChefClick");
            if (GameTutorialManager* t = Tutorial()) {
                // The step is read afresh before each comparison, because RunTutorial may have
                // moved it on in the meantime.
                if (TutorialStep() == TutorialConstant::TUTORIAL_FIRST_POST_FOOD)
                    t->RunTutorial(1, TutorialConstant::TUTORIAL_FIRST_POST_FOOD_END);
                if (TutorialStep() == TutorialConstant::TUTORIAL_SECOND_POST_FOOD)
                    t->RunTutorial(1, TutorialConstant::TUTORIAL_SECOND_POST_FOOD_COMPLETED);
                if (TutorialStep() == TutorialConstant::TUTORIAL_POST_SECOND_FOOD)
                    t->RunTutorial(1, TutorialConstant::TUTORIAL_POST_SECOND_FOOD_END);
            }
            return;
        }
    }
    ResetState();
}

void CommonFood::DoFlyToTarget(engine::SceneObject* target) {
    if (!target) return;
    // Item and target can both be destroyed during the flight, so the callback holds refs. A
    // vanished target sends the item home; a vanished item ends the matter. Whether the target
    // accepts the dish is decided on arrival, not at take-off.
    engine::Ref<CommonFood> self(this);
    engine::Ref<engine::SceneObject> aim(target);
    const engine::Vec3 to = target->transform().position();
    const float z = transform().position().z;
    engine::MoveTo(transform(), {to.x, to.y, z}, Fly_Time).SetEase(engine::Ease::InCubic).OnComplete([self, aim] {
        CommonFood* food = self.get();
        if (!food) return;
        if (engine::SceneObject* t = aim.get()) food->DoHitLogic(t);
        else food->ResetState();
    });
}

// Lays the dish on the table and settles what it means for the customer. A failed order makes the
// customer leave, an unfinished one changes nothing more and the customer goes on waiting, and a
// finished one ends the wait and moves the customer to the next state. A customer without a food
// manager is treated as finished.
void CommonFood::MakeCustomerToEat(CustomerID* customer, engine::SceneObject* target) {
    flag = true;
    // Lying on the table it takes no input, so it must not catch the next drop on that slot either.
    SetCollidersEnabled(false);
    const engine::Vec2 aim = GetAimPosition(customer, target);
    transform().SetPosition({aim.x, aim.y, 0});
    if (engine::SceneObject* picture = animatorObj.get()) picture->SetActive(false);
    // Scheduled before the outcome is known, so the early returns below also give the item back.
    // Until the delay runs out the object stays active with its picture hidden, which lets the
    // combo word, its child, go on playing.
    BackToPool(Back_To_Pool_Time);

    CustomerFoodManager* food = customer->GetCustomerFoodManager();
    PatientManager* patience = customer->GetPatientManager();
    GameComboManager* combo = comboManager ? comboManager.get()
                              : (EventCenter::instance ? EventCenter::instance->gameComboManager.get() : nullptr);
    if (food && food->IsFailedFoodState()) {
        if (patience) patience->leaveDiningRoom();
        if (combo) combo->CheckCombo(customer);
        CustomerTalkUtils::CheckEatBad(customer);
        return;
    }
    if (food && !food->IsEatFinish()) return;
    // The combo must be updated first, since CheckAndShowComboWord reads the count that results
    // from this dish.
    if (combo) combo->CheckCombo(customer);
    CheckAndShowComboWord();
    if (patience) patience->ExitWaitProcess();
    PlaceFoodOnDishes(customer);
    customer->SwiftMyStateToNext();
    customer->ShowSpeicalEffect(false);
    CustomerTalkUtils::CheckEatGood(customer);
}

// Without a delay the item goes at once, otherwise after a delayed call. Only an item parented to
// the pool object is despawned; one that belongs elsewhere is just switched off.
void CommonFood::BackToPool(float delay) {
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    engine::Ref<engine::SceneObject> obj(sceneObject());
    if (delay <= 0) {
        if (pool && sceneObject()->parent() == pool->sceneObject()) pool->DespawnPrefab(sceneObject());
        else sceneObject()->SetActive(false);
        return;
    }
    engine::Ref<engine::SceneObject> poolObj(pool ? pool->sceneObject() : nullptr);
    engine::Ref<GameOtherObjectManager> poolRef(pool);
    // The owner of the delayed call must stay enabled: the hub outlives the item's flight.
    engine::Component* owner = EventCenter::instance ? static_cast<engine::Component*>(EventCenter::instance.get()) : this;
    // The parent is tested when the call runs, not when it is scheduled, because the item may have
    // been destroyed or moved to another parent by then.
    engine::DelayedCall(owner, delay, [obj, poolRef] {
        engine::SceneObject* o = obj.get();
        if (!o) return;
        GameOtherObjectManager* p = poolRef.get();
        if (p && o->parent() == p->sceneObject()) p->DespawnPrefab(o);
        else o->SetActive(false);
    });
}

// ---- The combo word ----

void CommonFood::CheckAndShowComboWord() {
    GameComboManager* combo = comboManager.get();
    if (!combo) combo = EventCenter::instance ? EventCenter::instance->gameComboManager.get() : nullptr;
    if (!combo) return;
    const int count = combo->GetComboCount();
    if (count == 0) return;
    if (comboWordEffectObj) AnimationUtils::PlayAnimation(comboWordEffectObj.get(), "Play", false);
    // The word has room for two digits, so the hundreds are dropped: 123 shows 2 and 3, and 107
    // shows 0 and 7. A count below 10 uses the first place alone, so 7 shows just 7.
    const int shown = count % 100;
    auto setDigit = [combo](engine::SceneObject* obj, int digit) {
        if (!obj) return;
        auto* art = obj->GetComponent<engine::SpriteRenderer>();
        if (!art) return;
        // Digit -1 empties the picture, so a second digit left from an earlier, longer count does
        // not stay visible.
        art->sprite = digit < 0 ? nullptr : combo->GetComboWordSprite(digit);
    };
    if (count < 10) {
        setDigit(numObj_1.get(), shown);
        setDigit(numObj_2.get(), -1);
    } else {
        setDigit(numObj_1.get(), shown / 10);
        setDigit(numObj_2.get(), shown % 10);
    }
    shownCombo = count;
    if (engine::SceneObject* word = comboWordObj.get()) {
        word->transform().SetLocalPosition({0, 0, 0});
        word->SetActive(true);
    }
    comboflag = true;
    comboState = FoodComboState::Up1;
}

// The word must start hidden at alpha 0 with distance and timer at 0, because the fade in
// FixedUpdate adds to the current alpha and the states change on those two sums.
void CommonFood::ResetWord() {
    if (engine::SceneObject* word = comboWordObj.get()) {
        word->SetActive(false);
        word->transform().SetLocalPosition({0, 0, 0});
    }
    comboflag = false;
    distance = 0;
    timer = 0;
    comboState = FoodComboState::None;
    shownCombo = 0;
    SetWordAlpha(0);
}

void CommonFood::SetWordAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (engine::SceneObject* obj : {mainObj.get(), numObj_1.get(), numObj_2.get()})
        if (obj)
            if (auto* art = obj->GetComponent<engine::SpriteRenderer>()) art->color.a = alpha;
}

// The main picture stands for all three, since SetWordAlpha gives them the same value.
float CommonFood::WordAlpha() const {
    if (engine::SceneObject* obj = mainObj.get())
        if (auto* art = obj->GetComponent<engine::SpriteRenderer>()) return art->color.a;
    return 0;
}

// Plays the word in three phases: Up1 rises 2 units while fading in, Idle holds for 1 second, Up2
// rises 2 more while fading out. The state is tested before the movement, so a limit reached in
// one step takes effect in the next.
void CommonFood::FixedUpdate() {
    if (!comboflag) return;
    if (distance >= 2 && comboState == FoodComboState::Up1) {
        comboState = FoodComboState::Idle;
        distance = 0;
        SetWordAlpha(1);
    } else if (timer >= 1 && comboState == FoodComboState::Idle) {
        timer = 0;
        comboState = FoodComboState::Up2;
    } else if (distance >= 2 && comboState == FoodComboState::Up2) {
        comboState = FoodComboState::None;
        comboflag = false;
        SetWordAlpha(0);
    }
    const float step = engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    if (comboState == FoodComboState::Up1 || comboState == FoodComboState::Up2) {
        // With a step of 0.02 the word rises 0.132 each time and passes 2 after 16 steps (2.112).
        // Alpha has then gained 16 * 0.06 = 0.96, which is why the state changes above set it to
        // exactly 1 or 0. A time scale of 0 makes the step 0 and freezes the word.
        const float b = step * 6.6f;
        if (engine::SceneObject* word = comboWordObj.get()) {
            engine::Vec3 p = word->transform().localPosition();
            p.y += b;
            word->transform().SetLocalPosition(p);
        }
        distance += b;
        SetWordAlpha(WordAlpha() + (comboState == FoodComboState::Up1 ? step * 3 : -step * 3));
    } else if (comboState == FoodComboState::Idle) {
        timer += step;
    }
}

}  // namespace bistro
