/*
 * Runs one customer's visit as a state machine: BaseUpdate picks a step by myState, from the
 * street through the door to a seat, the meal and the way out. InitCustomerData loads the data and
 * ends in Reset, which puts the customer at its start. The steps share a few fields: arrived lets
 * ordering and leaving go on, timeR holds a start time with 0 meaning unset, and mySeat leads to
 * the seat until leaving sets it to -1. Seat release, the call for the next customer and removal
 * from the dining flow are separate steps whose order matters.
 */
#include "level/customer/customer_id.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/common_constant.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/scene_move_utils.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_talk_utils.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/path_finding.h"
#include "level/floor/seat.h"
#include "level/floor/seat_area.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/scene_object_show.h"
#include "level/hub/scene_object_manager.h"
#include "level/order/customer_food_manager.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/events/event_fix_desk_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/events/power_event_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "shell/config/language_type.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "level/topbar/topbar_controller.h"

namespace bistro {

namespace {

constexpr int First_Pass_Level = 10101;
constexpr int Challenge_Customer_UnLeave = 48;

EventCenter* HubNow() { return EventCenter::instance.get(); }

GameDiningFlowManager* DiningFlow() {
    EventCenter* hub = HubNow();
    return hub ? hub->gameDiningFlowManager.get() : nullptr;
}

GameTutorialManager* Tutorial() {
    EventCenter* hub = HubNow();
    return hub ? hub->gameTutorialManager.get() : nullptr;
}

// Gives the current step of a type 1 tutorial, or -1 when there is no tutorial manager or the type
// differs. Callers that match a positive step can therefore use Tutorial() without a null test.
int TutorialType1Step() {
    GameTutorialManager* t = Tutorial();
    if (!t || static_cast<int>(t->tutorialType) != 1) return -1;
    return t->tutorialID;
}

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

// The level's aim table is a challenge whose first aim forbids any customer to leave.
bool IsUnleaveChallenge() {
    EventCenter* hub = HubNow();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    // The conditional yields a temporary pointer; binding it to a const reference keeps it, and
    // the level data it holds, alive until the function returns.
    const PassLevelDataPtr& level = waves ? waves->GetPassLevelData() : PassLevelDataPtr();
    if (!level || !level->aimTipData) return false;
    const AimTipData& aims = *level->aimTipData;
    return aims.IsChallengeAim() && aims.allAimDataDict.Contains(Challenge_Customer_UnLeave);
}

// Leaves a moment after the power-cut check instead of inside it, so UpdateMakeOrder has returned
// before the state changes. The Ref is tested after the wait because the customer may be gone by
// then.
engine::Routine PowerCutLeave(engine::Ref<CustomerID> self) {
    co_await engine::WaitSeconds(0.001f);
    if (CustomerID* c = self.get())
        if (PatientManager* p = c->GetPatientManager()) p->leaveDiningRoom();
}

}  // namespace

// The food manager exists from construction on, which is why the methods below use it without a
// null test, unlike patientManager.
CustomerID::CustomerID() : customerFoodManager(std::make_unique<CustomerFoodManager>()) {}
CustomerID::~CustomerID() = default;

void CustomerID::Awake() {
    InitData();
    patientManager = GetComponent<PatientManager>();
    engine::SceneObject* self = sceneObject();
    shadow = self->Find("Shadow");
    specialEffect = self->Find("SpecialEffect");
    comboEffectObj = self->Find("ComboEffect");
    coinWordOBj = self->Find("CoinWord");
    orderStyleObj = self->Find("OrderStyle");
    talkObj = self->Find("Talk");
}

void CustomerID::OnEnable() {
    // The id is the key under which the dining flow is asked to order for, remove and destroy this
    // customer, so each enabling gets a new one.
    id = CommonUtils::GetGuid();
    makeDishesSwitch = false;
    timeR = 0;
}

void CustomerID::Start() {
    // Built outside a template build, the patience component is added after this one has woken.
    if (!patientManager) patientManager = GetComponent<PatientManager>();
    // A customer set up by wave generation was already reset by InitCustomerData; resetting it again
    // here would undo an entry made in the frame it was spawned (its seat would be lost for good).
    if (customerData) return;
    mySeat = -1;
    myState = CustomerConstant::State_Waiting_OutSide;
}

// Prepares the customer for a wave. Null data is accepted: the speeds then keep their values, and
// the customer counts as special only in a no-leave challenge.
void CustomerID::InitCustomerData(CustomerDataPtr data, const CustomerGroupData& member, int waveNumber) {
    customerData = std::move(data);
    boNumber = waveNumber;
    if (!patientManager) patientManager = GetComponent<PatientManager>();
    // An impatient time of 0 in the data marks a special customer, and
    // GetCustomerDataOfImpatientTime reports the same 0 for everyone in a no-leave challenge.
    isSpecialCustomer = IsUnleaveChallenge() || (customerData && customerData->impatientTime == 0);
    if (customerData) {
        SetInsideSpeed(customerData->speed);
        outSpeed = customerData->outSpeed;
    }
    if (PatientManager* p = patientManager.get()) p->InitData(customerData);
    customerFoodManager->InitData(this, member);
    audioCount = 0;
    powerCutLeave_ = false;
    ShowSpeicalEffect(false);
    // Comes last so that the state, seat and position start afresh after the data and the food
    // manager are in place.
    Reset();
}

// Returns the customer to way point 0 with no seat and the door flag, meal switch and time mark
// cleared. A value left from an earlier visit would skip steps: a set flag would keep the door
// shut on entry, and a set timeR would skip the pause inside it.
void CustomerID::Reset() {
    flag = false;
    mySeat = -1;
    myState = CustomerConstant::State_Waiting_OutSide;
    ResetRoleState();
    SwiftAnimaition(CustomerConstant::Animation_Idle);
    makeDishesSwitch = false;
    arrived = false;
    waitingNum = 0;
    timeR = 0;
    const engine::Vec2 start = GetWayPointsLocalPosition(0);
    transform().SetLocalPosition({start.x, start.y, 0});
    transform().SetLocalRotation(0);
    if (animatorObj) AnimationUtils::SwiftAnimationFace(animatorObj.get(), false);
    ChangeLayerLevel(CustomerConstant::Layer_Menu);
    CustomerTalkUtils::InitHideTalk(this);
}

// A missing scene, an index out of range or an empty entry is logged and gives (0, 0), so callers
// always receive a usable position but not necessarily a meaningful one.
engine::Vec2 CustomerID::GetWayPointsLocalPosition(int index) const {
    EventCenter* hub = HubNow();
    SceneObjectManager* scene = hub ? hub->sceneObjectManager.get() : nullptr;
    if (!scene || index < 0 || index >= static_cast<int>(scene->wayPoints.size()) || !scene->wayPoints[static_cast<std::size_t>(index)]) {
        engine::Log::Debug("customer {}: no way point {}", id, index);
        return {};
    }
    const engine::Vec3 p = scene->wayPoints[static_cast<std::size_t>(index)]->transform().localPosition();
    return {p.x, p.y};
}

// Moves one step, or returns true without moving when the customer already stands at the point.
// Arrival is thus reported on the call after the last step.
bool CustomerID::WalkTo(int wayPoint, float speed) {
    const engine::Vec2 target = GetWayPointsLocalPosition(wayPoint);
    if (SceneMoveUtils::IsArrived(this, target)) return true;
    SceneMoveUtils::Move(this, target, speed);
    return false;
}

// The shadow, the special effect and the patience slider's canvas are given the layer separately
// from the body. Were one left behind, it would be drawn on the old layer while the customer
// passes the door.
void CustomerID::ChangeLayerLevel(const std::string& layerName) {
    ChangeSortingLayer(layerName);
    for (engine::SceneObject* part : {shadow.get(), specialEffect.get()})
        if (part)
            for (engine::SpriteRenderer* r : part->GetComponentsInChildren<engine::SpriteRenderer>(true))
                r->sortingLayerName = layerName;
    if (PatientManager* p = patientManager.get())
        if (engine::Canvas* canvas = p->GetImpatientTimeSliderCanvas()) canvas->sortingLayerName = layerName;
}

void CustomerID::MyOnClick() {
    // The count alternates the two voices: click 0 plays the first, click 1 the second, click 2
    // the first again.
    PlaySound(audioCount % 2 == 0 ? AudioConstant::Customer_1 : AudioConstant::Customer_2);
    audioCount += 1;
}

// Advances the timers and then runs the step of the current state. A value without a case, such as
// the fever states 20 and 21, is logged on each update and moves nothing.
void CustomerID::BaseUpdate() {
    // In flight the tweens move the customer, so neither the timers nor a walking step may run.
    if (myState == CustomerConstant::State_Fly) return;
    timerManager.UpdateAllTimerDeltaTime();
    switch (myState) {
        case CustomerConstant::State_Waiting_OutSide: UpdateWaitingOutSide(); break;
        case CustomerConstant::State_Enter_Scene: UpdateEnterScene(); break;
        // Nothing to do while standing in line; the state has to be changed by a call from
        // elsewhere, as with Wait_Food below.
        case CustomerConstant::State_Waiting_Line: break;
        case CustomerConstant::State_Enter_Map: UpdateEnterMap(); break;
        case CustomerConstant::State_In_Map: UpdateInMap(); break;
        case CustomerConstant::State_Get_To_Seat: UpdateGetToSeat(); break;
        case CustomerConstant::State_Make_Order: UpdateMakeOrder(); break;
        case CustomerConstant::State_Wait_Food: break;
        case CustomerConstant::State_Eat_Food: UpdateEatFood(); break;
        case CustomerConstant::State_Exit_Map: UpdateExitMap(); break;
        case CustomerConstant::State_Exit_Door: UpdateExitDoor(); break;
        case CustomerConstant::State_Exit_Scene: UpdateExitScene(); break;
        default:
            engine::Log::Error("customer state is error，error customerId is ={} ，state = {}", id, myState);
            break;
    }
}

// Holds the customer at way point 0 and snaps it back, with an error in the log, if it is found
// anywhere else.
void CustomerID::UpdateWaitingOutSide() {
    const engine::Vec2 start = GetWayPointsLocalPosition(0);
    if (!SceneMoveUtils::IsArrived(this, start)) {
        engine::Log::Error("customerId = {}，初始位置错误！", id);
        transform().SetLocalPosition({start.x, start.y, 0});
    }
}

// Walks to the place in line. waitingNum is used directly as the way point index, so 2 sends the
// customer to point 2; it is cleared on arrival.
void CustomerID::UpdateEnterScene() {
    SwiftAnimaition(CustomerConstant::Animation_Walk);
    if (WalkTo(waitingNum, outSpeed)) {
        SwiftAnimaition(CustomerConstant::Animation_Idle);
        waitingNum = 0;
        myState = CustomerConstant::State_Waiting_Line;
    }
}

void CustomerID::OpenDoor() {
    EventCenter* hub = HubNow();
    GameSceneManager* scene = hub ? hub->gameSceneManager.get() : nullptr;
    if (SceneObjectShowManager* show = scene ? scene->sceneObjectShowManager.get() : nullptr) show->OpenDoorAnimation();
    PlaySound(AudioConstant::Door);
}

// Goes through the door in stages, one update at a time: line up with the outside point by x, open
// the door once, walk to the inside point, pause until the next update, then move to the Info
// layer and enter the hall.
void CustomerID::UpdateEnterMap() {
    SwiftAnimaition(CustomerConstant::Animation_Walk);
    const engine::Vec2 outside = GetWayPointsLocalPosition(SceneObjectManager::Door_Outside_Point);
    if (!SceneMoveUtils::IsArrivedPosiontOfX(this, outside)) {
        SceneMoveUtils::Move(this, outside, outSpeed);
        return;
    }
    // This part runs again on every update until the inside point is reached, so flag keeps the
    // door and its sound from starting over. UpdateExitDoor uses the set flag for the way out.
    if (!flag) {
        flag = true;
        OpenDoor();
    }
    if (!WalkTo(SceneObjectManager::Door_Inside_Point, outSpeed)) return;
    if (timeR == 0) {
        timeR = engine::Time::time();
        // A zero mark would read as unset; the next frame goes on.
        if (timeR == 0) timeR = 1e-6f;
        return;
    }
    ChangeLayerLevel(CustomerConstant::Layer_Info);
    // The mark must be cleared here because UpdateEatFood reads 0 as a meal not yet begun.
    timeR = 0;
    if (isSpecialCustomer) {
        ShowSpeicalEffect(true);
        SwiftAnimaition(CustomerConstant::Animation_SpecialAngle);
    }
    myState = CustomerConstant::State_In_Map;
}

void CustomerID::UpdateInMap() {
    SwiftAnimaition(CustomerConstant::Animation_Walk);
    if (WalkTo(SceneObjectManager::Hall_Point, CustomerConstant::Across_Door_Speed)) {
        // Cleared before the path is started, so that UpdateMakeOrder waits for the arrival at the
        // seat and not for an older one.
        arrived = false;
        myState = CustomerConstant::State_Get_To_Seat;
    }
}

// Runs for a single update: it starts the path and moves straight on to Make_Order, where the
// customer waits until arrived is set.
void CustomerID::UpdateGetToSeat() {
    Seat* seat = GetSeat();
    PathFinding* walker = GetPathFinding();
    std::vector<engine::Vec2> path;
    if (seat && walker) {
        const engine::Vec3 p = seat->transform().position();
        // The path ends one unit right of and above the seat's position: a seat at (3, 2) gives
        // the target (4, 3). The last argument is the seat's facing.
        path = seat->RunCachedPath(Seat::Enter_Path, walker, {p.x + 1, p.y + 1}, seat->GetFace());
    }
    if (path.empty()) {
        // Without a path the walker never reports arrival: the customer would never order and the
        // level would never end. It orders where it stands instead.
        engine::Log::Error("customer {}: no path to seat {}; it orders where it stands", id, mySeat);
        arrived = true;
    }
    myState = CustomerConstant::State_Make_Order;
}

// Does nothing until the customer has reached its seat, then places the order once. Clearing
// arrived at the end stops the order from being repeated while the state is still Make_Order;
// EnterWaitForFood makes the change to Wait_Food.
void CustomerID::UpdateMakeOrder() {
    if (!arrived) return;
    if (IsPowerCut()) {
        // The leave routine is started once per visit; InitCustomerData clears this mark.
        if (powerCutLeave_) return;
        powerCutLeave_ = true;
        SwiftAnimaition(CustomerConstant::Animation_Idle);
        arrived = false;
        engine::StartRoutine(this, PowerCutLeave(engine::Ref<CustomerID>(this)));
        return;
    }
    CheckOrderStyle();
    PlaceOrderBubbles();
    if (IsFirstPassLevel()) {
        if (GameTutorialManager* t = Tutorial(); t && static_cast<int>(t->tutorialType) == 1) {
            if (boNumber == 1) t->RunTutorial(1, 6);
            if (t->tutorialID == 15) t->RunTutorial(1, 16);
        }
    }
    SwiftAnimaition(CustomerConstant::Animation_Order);
    // The seat is marked as occupied before the dining flow is asked for the order.
    if (EventCenter* h = HubNow())
        if (SeatManager* seats = h->seatManager.get()) seats->SetCustomerArrived(mySeat, SeatState::CustomerOnSeat);
    if (PatientManager* p = patientManager.get()) p->EntryWaitProcess();
    if (GameDiningFlowManager* flow = DiningFlow()) flow->MakeOrder(id, mySeat);
    arrived = false;
}

// Second half of ordering: shows the bubble and the dish and starts the wait for food. A special
// customer keeps its order animation and shakes the bubble, while others go idle.
void CustomerID::EnterWaitForFood() {
    customerFoodManager->ShowTip(true);
    ShowDishObject();
    customerFoodManager->CheckAddOrderNum();
    myState = CustomerConstant::State_Wait_Food;
    if (PatientManager* p = patientManager.get()) p->EntryWaitProcess();
    if (isSpecialCustomer)
        customerFoodManager->ShakeLoopOrderStyle();
    else
        SwiftAnimaition(CustomerConstant::Animation_Idle);
}

// The first update starts the clock and the eating animation; later ones compare the time passed.
// With the common times the meal is settled at 8 seconds and the customer gets up at 10.5.
void CustomerID::UpdateEatFood() {
    if (PatientManager* p = patientManager.get()) p->ExitWaitProcess();
    const float now = engine::Time::time();
    if (timeR == 0) {
        timeR = now == 0 ? 1e-6f : now;
        if (patientManager && patientManager->IsCombo()) {
            if (comboEffectObj) {
                comboEffectObj->SetActive(true);
                AnimationUtils::PlayAnimation(comboEffectObj.get());
            }
            SwiftAnimaition(CustomerConstant::Animation_Eat_2);
        } else {
            SwiftAnimaition(CustomerConstant::Animation_Eat);
        }
        return;
    }
    const float t = GetEatFoodTime();
    const float passed = now - timeR;
    if (passed < t) return;
    // The update goes on through the happy time, so the switch keeps the meal from being settled
    // and paid twice.
    if (!makeDishesSwitch) FinishMeal();
    if (myState != CustomerConstant::State_Eat_Food) return;  // left angry or flew off
    if (passed >= t + GetEatHappyExtraTime()) LeaveDiningRoom();
}

// Clears the dishes and settles the meal in one of three ways. Failed food earns no reward and
// passes the leaving to the patience component; a big success pays and flies off; a normal success
// pays, frees the seat and stays for the happy time.
void CustomerID::FinishMeal() {
    makeDishesSwitch = true;
    if (EventCenter* hub = HubNow())
        if (SceneObjectManager* scene = hub->sceneObjectManager.get()) scene->CleanDishesFood(mySeat, this);
    HideDishObject();
    if (customerFoodManager->IsFailedFoodState()) {
        SwiftAnimaition(CustomerConstant::Animation_Anger);
        if (PatientManager* p = patientManager.get()) p->leaveDiningRoom();
        return;
    }
    if (customerFoodManager->IsBigSucceedFoodState()) {
        if (TutorialType1Step() == 22) Tutorial()->RunTutorial(1, 23);
        SucceedReward();
        // Sets State_Fly, which makes UpdateEatFood return before its walk-out. The seat is not
        // freed here but in FlyUp.
        FlyDueBigFood();
        return;
    }
    SucceedReward();
    SwiftAnimaition(CustomerConstant::Animation_Happy);
    if (TutorialType1Step() == 11) Tutorial()->RunTutorial(1, 14);
    // The seat is freed while the customer still celebrates on it. mySeat is kept, since
    // LeaveDiningRoom needs the seat for the path out.
    ReleaseAndCallNextCustomer();
}

// Follows the path to the hall point and switches to the Info layer once the local y is 6 or
// lower.
void CustomerID::UpdateExitMap() {
    if (transform().localPosition().y <= 6.0f) ChangeLayerLevel(CustomerConstant::Layer_Info);
    // The path's last cell is the hall point's; arrival is the walker's report or the position itself.
    if (arrived || SceneMoveUtils::IsArrived(this, GetWayPointsLocalPosition(SceneObjectManager::Hall_Point))) {
        arrived = false;
        ResetRoleState();
        myState = CustomerConstant::State_Exit_Door;
    }
}

// Walks down to the inside point judging by height alone, opens the door, then walks to the
// outside point. The change to the Menu layer happens with the door, once.
void CustomerID::UpdateExitDoor() {
    SwiftAnimaition(CustomerConstant::Animation_Walk);
    const engine::Vec2 inside = GetWayPointsLocalPosition(SceneObjectManager::Door_Inside_Point);
    if (transform().localPosition().y > inside.y + SceneMoveUtils::kArrivalTolerance) {
        SceneMoveUtils::Move(this, inside, GetInsideSpeed());
        return;
    }
    // The door opens once on the way out (flag was set on the way in).
    if (flag) {
        flag = false;
        OpenDoor();
        ChangeLayerLevel(CustomerConstant::Layer_Menu);
    }
    if (WalkTo(SceneObjectManager::Door_Outside_Point, outSpeed)) myState = CustomerConstant::State_Exit_Scene;
}

// Walks to the end of the street and then has the dining flow destroy the customer by id, the last
// step of a visit on foot.
void CustomerID::UpdateExitScene() {
    const engine::Vec2 end = GetWayPointsLocalPosition(SceneObjectManager::Street_End_Point);
    if (transform().position().y < CustomerConstant::Street_Turn_Y && animatorObj)
        AnimationUtils::SwiftAnimationFace(animatorObj.get(), false);
    if (transform().localPosition().x > end.x + SceneMoveUtils::kArrivalTolerance || !SceneMoveUtils::IsArrived(this, end)) {
        SwiftAnimaition(CustomerConstant::Animation_Walk);
        if (!WalkTo(SceneObjectManager::Street_End_Point, outSpeed)) return;
    }
    if (GameDiningFlowManager* flow = DiningFlow()) flow->DestoryCustomerInScene(id);
}

// Starts the walk out and takes the customer off the dining flow's list. It does not free the
// seat; that is the job of ReleaseAndCallNextCustomer, which has to run earlier because mySeat is
// lost here.
void CustomerID::LeaveDiningRoom() {
    myState = CustomerConstant::State_Exit_Map;
    Seat* seat = GetSeat();
    PathFinding* walker = GetPathFinding();
    // An arrival left over from before would end the exit path on its first update.
    arrived = false;
    std::vector<engine::Vec2> path;
    if (seat && walker) {
        const engine::Vec2 hall = GetWayPointsLocalPosition(SceneObjectManager::Hall_Point);
        path = seat->RunCachedPath(Seat::Leave_Path, walker, hall, 1);
    }
    // No path out (no seat any more, or none found): it heads for the door from where it stands.
    if (path.empty()) {
        ResetRoleState();
        myState = CustomerConstant::State_Exit_Door;
    }
    customerFoodManager->ShowTip(false);
    ReleaseResource();
    // Cleared after the path has been taken from the seat; from here on GetSeat returns null.
    mySeat = -1;
    if (isSpecialCustomer) ShowSpeicalEffect(false);
}

// Leaves without the happy time. The order is fixed: hiding the dish and freeing the seat both
// need mySeat, which LeaveDiningRoom resets.
void CustomerID::LeaveDiningAndCall() {
    HideDishObject();
    ReleaseAndCallNextCustomer();
    LeaveDiningRoom();
}

// Frees the seat first, so that it is available when the next customer is called. Without a seat
// nothing is released and nobody is called.
void CustomerID::ReleaseAndCallNextCustomer() {
    Seat* seat = GetSeat();
    if (!seat) return;
    EventCenter* hub = HubNow();
    if (SeatManager* seats = hub ? hub->seatManager.get() : nullptr) seats->releaseSeat(seat);
    if (IsCanCallNextWave(seat))
        if (GameDiningFlowManager* flow = DiningFlow()) flow->CallWaitingCustomer();
}

// Removes the customer from the flow before the game-over check, so that the check does not run
// with this customer still listed. The object itself lives on until DestoryCustomerInScene.
void CustomerID::ReleaseResource() {
    if (GameDiningFlowManager* flow = DiningFlow()) flow->RemoveCustomer(id);
    if (EventCenter* hub = HubNow())
        if (GameAimManager* aims = hub->gameAimManager.get()) aims->CheckGameOver();
}

// Answers yes when there is no desk-repair event or no seat, so ordinary levels always call the
// next customer.
bool CustomerID::IsCanCallNextWave(Seat* seat) {
    EventCenter* hub = HubNow();
    GameEventManager* events = hub ? hub->gameEventManager.get() : nullptr;
    EventFixDeskManager* fixDesk = events ? events->GetSmallManager<EventFixDeskManager>() : nullptr;
    if (!fixDesk || !seat) return true;
    SeatArea* table = seat->GetSeatArea();
    // A broken table calls the next customer itself once it is repaired.
    return !(table && fixDesk->CheckDeskCanDamage(table->areaId));
}

// Pays for a successful meal. Satisfaction is added only if the customer is not angry and has type
// data; the score, the aim tips and the gold do not depend on that.
void CustomerID::SucceedReward() {
    EventCenter* hub = HubNow();
    const CustomerTypeData* type = customerData ? customerData->customerTypeData.get() : nullptr;
    if (patientManager && !patientManager->IsAnger() && type)
        if (GameManager* core = GameManager::instance.get())
            if (PlayerCollectItemData* collect = core->GetPlayerCollectItemData()) collect->AddSatisfaction(type->refId);
    if (PatientManager* p = patientManager.get()) p->AddFinishScore(mySeat);
    if (GameAimTipManager* tips = hub ? hub->gameAimTipManager.get() : nullptr) {
        tips->ShowStartAimTip(53);
        tips->ShowRoleStartAimTip(54, GetRoleType());
        tips->ShowGenderStartAimTip(55, GetGender());
    }
    customerFoodManager->RewardGold(sceneObject());
    const std::string clothes = customerData ? customerData->GetClothes() : std::string();
    // These clothes also send a letter message carrying the place it came from: clothes Z at x
    // 1.5, y -2.5 give "Z_1.5_-2.5".
    if (clothes == "Z" || clothes == "A" || clothes == "P") {
        const engine::Vec3 p = transform().position();
        if (TopbarController* topbar = hub ? hub->topbarController.get() : nullptr)
            topbar->HandleMessage("GetZappzLetter", fmt::format("{}_{}_{}", clothes, p.x, p.y));
    }
}

void CustomerID::FlyDueBigFood() {
    SwiftAnimaition(CustomerConstant::Animation_Fly);
    // Set before the half-second wait, so BaseUpdate leaves the customer alone from now on.
    myState = CustomerConstant::State_Fly;
    Fly();
}

void CustomerID::Fly() {
    if (Seat* seat = GetSeat()) seat->PlayRocketEffect();
    engine::Ref<CustomerID> self(this);
    // A scale tween to the same scale used as a game-time timer.
    engine::ScaleTo(transform(), transform().localScale(), CustomerConstant::Fly_Wait_Time).OnComplete([self] {
        if (CustomerID* c = self.get()) c->FlyUp();
    });
}

// Gives 1 left of the world's centre and -1 at the centre or right of it. It reads the live
// position, so FlyUp takes the value before the movement starts.
int CustomerID::GetFlyDirection() const {
    return transform().position().x < CommonConstant::World_Center_X_Position ? 1 : -1;
}

// The customer flies to the edge on its own side: direction 1 goes to the left edge, -1 to the
// right.
float CustomerID::GetFlyX() const {
    return GetFlyDirection() == 1 ? CommonConstant::World_Left_X_Position : CommonConstant::World_Right_X_Position;
}

// Moves and tilts at the same time towards a point 8 units higher at the side edge, by 20 degrees
// times the direction. FlyOver runs when both are done.
void CustomerID::FlyUp() {
    ChangeLayerLevel(CustomerConstant::Layer_SubScene);
    const int d = GetFlyDirection();
    const float x = GetFlyX();
    const float y = transform().position().y + CustomerConstant::Fly_Height;
    const float duration = std::sqrt(x * x + y * y) * CommonConstant::Fly_Rate;
    if (d == 1 && animatorObj) AnimationUtils::SwiftAnimationFace(animatorObj.get(), false);
    engine::Ref<CustomerID> self(this);
    engine::Sequence::Create()
        .Append(engine::MoveTo(transform(), {x, y, 0}, duration))
        .Join(engine::RotateTo(transform(), static_cast<float>(d) * CustomerConstant::Fly_Angle, duration))
        .AppendCallback([self] {
            if (CustomerID* c = self.get()) c->FlyOver();
        });
    ShowFlyWord();
    // Seat and list entry are given up at take-off, so the next customer and the game-over check
    // need not wait for the flight. The seat comes first, while mySeat is still valid.
    ReleaseAndCallNextCustomer();
    ReleaseResource();
}

// Shows the flying word in the player's language; the skin is named by the language's number.
// English is used when there is no game manager, and a customer without the word object shows
// none.
void CustomerID::ShowFlyWord() {
    engine::SceneObject* word = sceneObject()->FindDeep("FlyWordEffect");
    if (!word) return;
    int language = static_cast<int>(LanguageType::en_US);
    if (GameManager* core = GameManager::instance.get()) language = static_cast<int>(core->GetLanguageType());
    word->SetActive(true);
    AnimationUtils::ChangeSkin(word, std::to_string(language));
    AnimationUtils::PlayAnimation(word, "Fly2", false);
}

void CustomerID::FlyOver() {
    mySeat = -1;
    if (GameDiningFlowManager* flow = DiningFlow()) flow->DestoryCustomerInScene(id);
}

// Also hides the big glass, which ShowDishObject does not bring back.
void CustomerID::HideDishObject() {
    if (Seat* seat = GetSeat()) {
        seat->ShowDishObject(false);
        seat->ShowBigGlassObj(false);
    }
}

void CustomerID::ShowDishObject() {
    if (Seat* seat = GetSeat()) seat->ShowDishObject(true);
}

void CustomerID::ShowSpeicalEffect(bool show) {
    if (specialEffect) specialEffect->SetActive(show);
}

// Moves the bubble 0.3 towards the middle: right at or below the left bound, left at or above the
// right bound. Between the bounds its position is not touched.
void CustomerID::CheckOrderStyle() {
    const float x = transform().position().x;
    if (x <= positonX[0])
        customerFoodManager->SetupOrderStylePosition(CustomerConstant::Order_Style_Offset);
    else if (x >= positonX[1])
        customerFoodManager->SetupOrderStylePosition(-CustomerConstant::Order_Style_Offset);
}

// Tells the food manager how much room the bubble has beside the nearest neighbour. For a seat at
// x 1.0 with others at 2.2 and -1.0, the distances are -1.2 and 2.0; -1.2 is nearer, so the side
// is -1 and the room 0.6 - 0.15 = 0.45.
void CustomerID::PlaceOrderBubbles() {
    Seat* seat = GetSeat();
    SeatArea* table = seat ? seat->GetSeatArea() : nullptr;
    if (!table) return;
    // The nearest other seat of the table, by its distance across.
    const float mine = seat->transform().position().x;
    float across = 0;
    for (Seat* other : table->GetSeatList()) {
        if (!other || other == seat) continue;
        const float d = mine - other->transform().position().x;
        if (across == 0 || std::abs(d) < std::abs(across)) across = d;
    }
    // No neighbour, or one straight above or below, leaves the bubble's room unchanged.
    if (std::abs(across) < 0.01f) return;
    // Half the way to the neighbour, less a small gap between the two bubbles.
    constexpr float Gap = 0.3f;
    customerFoodManager->SetBubbleRoom(across > 0 ? 1 : -1, std::abs(across) / 2 - Gap / 2);
}

// Null stands for no seat (a negative number), no hub or no seat manager. Callers have to test it,
// above all after leaving, when mySeat is -1.
Seat* CustomerID::GetSeat() const {
    if (mySeat < 0) return nullptr;
    EventCenter* hub = HubNow();
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    return seats ? seats->GetSeat(mySeat) : nullptr;
}

bool CustomerID::IsFirstLevelTutorial() const { return TutorialType1Step() >= 0; }

bool CustomerID::IsFirstPassLevel() const {
    EventCenter* hub = HubNow();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    return waves && waves->GetCrtPassLevel() == First_Pass_Level;
}

bool CustomerID::IsPowerCut() const {
    EventCenter* hub = HubNow();
    GameEventManager* events = hub ? hub->gameEventManager.get() : nullptr;
    PowerEventManager* power = events ? events->GetSmallManager<PowerEventManager>() : nullptr;
    return power && power->isPowerCut;
}

// The tutorial shortens the eating but not the happy time after it, which depends on the last wave
// alone.
float CustomerID::GetEatFoodTime() const {
    if (IsFirstLevelTutorial() || IsLastBoNumber()) return CustomerConstant::EatFood_Last_Wave_Time;
    return CustomerConstant::EatFood_Common_Time;
}

float CustomerID::GetEatHappyExtraTime() const {
    return IsLastBoNumber() ? CustomerConstant::EatFood_Last_Wave_Happy_Time : CustomerConstant::EatFood_Happy_Time;
}

// Whole stay from the first bite: 8 + 2.5 = 10.5 seconds normally, 4 + 1.25 = 5.25 on the last
// wave, and 4 + 2.5 = 6.5 in the tutorial on an earlier wave.
float CustomerID::GetHappyFoodTime() const { return GetEatFoodTime() + GetEatHappyExtraTime(); }

// Waves count from 1, so with three waves in total the customers of wave 3 are the last ones.
bool CustomerID::IsLastBoNumber() const {
    EventCenter* hub = HubNow();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    return waves && boNumber == waves->GetTotalNumber();
}

bool CustomerID::IsFirstBoNumer() const { return boNumber == 1; }

// 0 may come from the challenge, from the data itself or from missing data; the caller cannot tell
// these apart.
int CustomerID::GetCustomerDataOfImpatientTime() const {
    if (IsUnleaveChallenge()) return 0;
    return customerData ? customerData->impatientTime : 0;
}

uint8_t CustomerID::GetRoleType() const { return customerData ? customerData->GetCustomerType() : 0; }

uint8_t CustomerID::GetGender() const {
    return customerData && customerData->customerTypeData ? customerData->customerTypeData->gender : 0;
}

uint8_t CustomerID::GetAnimationEvent() const { return customerData ? customerData->animationEvent : 0; }

// Ends the visit from outside the update: clears the dishes, adds the score and passes the leaving
// to the patience component. No gold is paid here.
void CustomerID::FinishCustomer() {
    if (EventCenter* hub = HubNow())
        if (SceneObjectManager* scene = hub->sceneObjectManager.get()) scene->CleanDishesFood(mySeat, this);
    // Marks the meal as settled, so UpdateEatFood will not call FinishMeal and reward it again.
    makeDishesSwitch = true;
    if (PatientManager* p = patientManager.get()) {
        p->AddFinishScore(mySeat);
        p->leaveDiningRoom();
    }
}

}  // namespace bistro
