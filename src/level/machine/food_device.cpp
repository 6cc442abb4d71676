/*
 * Runs one machine through its cycle: a tap claims the single item slot and plays a punch, then
 * the clock clip or a plain timer measures the production time, and FinishFood puts a pooled item
 * beside the machine. The slot frees again through ReduceNum, or through the check in Update when
 * the item has vanished. A separate tip timer makes an idle machine pulse while an order waits.
 * Awake finds the children that InitData dresses, so it has to come first.
 */
#include "level/machine/food_device.h"

#include <cmath>
#include <utility>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "level/kitchen/cook_position.h"
#include "level/machine/machine_food_item.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"

namespace bistro {

namespace {

// Accepts null, so a template without one of the named children simply has no skeleton there.
engine::SkeletonAnimation* SkeletonOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

float GoldBuff() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameWaiterManager* waiters = hub->gameWaiterManager.get()) return waiters->GetWaiterSuiteBuff(1);
    return 0.0f;
}

}  // namespace

void FoodDevice::Awake() {
    machineObj = sceneObject()->Find(Machine_Child);
    itemObj = sceneObject()->Find(Item_Child);
    clockObj = sceneObject()->Find(Clock_Child);
    foodTransform = sceneObject()->Find(Food_Child);
    if (engine::SceneObject* child = sceneObject()->Find(Button_Child))
        if (auto* button = child->GetComponent<engine::Button>()) {
            engine::Ref<FoodDevice> self(this);
            button->onClick.AddListener([self] {
                if (FoodDevice* machine = self.get()) machine->OnClick();
            });
        }
}

// Only wires up the timers and the pulse; production length comes from InitData, and nothing runs
// until a tap or an open order starts it.
void FoodDevice::Start() {
    tipTimer.ResetTriggerTime(Tip_Time, false);
    tipTimer.tick.Add([this] { StartShake(); });
    shakeSequence = engine::Sequence::Create();
    shakeSequence.Append(engine::ScaleTo(transform(), 1.3f, 0.4f))
        .Append(engine::ScaleTo(transform(), 1.0f, 0.4f));
    // One pulse lasts 0.8 s and repeats without end. Auto-kill is off because the same sequence is
    // paused, rewound and played again for later orders.
    shakeSequence.SetLoops(-1).SetAutoKill(false).SetLink(sceneObject());
    shakeSequence.Pause();
    productionTimer_.tick.Add([this] {
        // The tick counts only when this timer drives the current item; otherwise the clock's
        // completion would deliver it too. Clearing isStart first lets one production finish once.
        if (clockDriven_ || !isStart) return;
        isStart = false;
        FinishFood();
    });
}

void FoodDevice::Update() {
    tipTimer.UpdateDeltaTime();
    productionTimer_.UpdateDeltaTime();
    CheckHeldItemGone();
}

void FoodDevice::InitData(DeviceDataPtr data, int level) {
    isStart = false;
    deviceData = std::move(data);
    crtLevel = level;
    foodId = deviceData ? deviceData->foodMenuId : 0;
    if (!deviceData) {
        engine::Log::Error("FoodDevice: {} set up without a device record", name());
        return;
    }
    // Drawn among the floor's objects by its height; the item window over the machine's body.
    const int order = LayerUtils::CalOrderInLayer(transform().position().y);
    if (machineObj) LayerUtils::SetupObjectOrder(machineObj.get(), order);
    if (itemObj) LayerUtils::SetupObjectOrder(itemObj.get(), order + 1);
    SetSkin(machineObj.get(), deviceData->refId + "_" + std::to_string(level));
    SetSkin(itemObj.get(), std::to_string(foodId) + SpecialFoodConstant::Empty_Skin);
    const float cd = GetProductionTime();
    engine::SkeletonAnimation* clock = SkeletonOf(clockObj.get());
    // The clip is stretched or squeezed so that it lasts the production time.
    if (clock && clock->HasAnimation(Clock_Animation) && cd > 0)
        AnimationUtils::ReduceTimeByName(clockObj.get(), Clock_Animation, deviceData->initCD,
                                         static_cast<float>(GetReduceCD(level)));
    // Set even when a clock exists, because ShowClock chooses between the two anew for every item.
    productionTimer_.ResetTriggerTime(cd, false);
    // The clock shows only while the machine works.
    if (clock) clock->rendererEnabled = false;
}

int FoodDevice::GetReduceCD(int level) const {
    if (!deviceData || level <= 1) return 0;
    // The list starts at level 2: level 2 reads entry 0, level 4 entry 2. Levels of 1 or less have
    // already returned, so the subtraction cannot go negative before the cast. A level beyond the
    // list takes the last cut.
    const std::size_t index = static_cast<std::size_t>(level - 2);
    if (index >= deviceData->abilityValue.size()) {
        engine::Log::Error("FoodDevice: {} has no time cut for level {}", deviceData->refId, level);
        return deviceData->abilityValue.empty() ? 0 : deviceData->abilityValue.back();
    }
    return deviceData->abilityValue[index];
}

float FoodDevice::GetProductionTime() const {
    if (!deviceData) return 0;
    return AnimationUtils::CalReduceCD(deviceData->initCD, static_cast<float>(GetReduceCD(crtLevel)));
}

// A tap during production is ignored entirely. A tap while an item is waiting still ends the pulse
// and the tip wait, but makes nothing.
void FoodDevice::OnClick() {
    if (isStart) return;
    StopShake();
    if (num > 0) return;
    isStart = true;
    // The slot is taken at the tap, not at completion, so IsMaxNum already holds while the item is
    // being made.
    ++num;
    // Punch and pulse both drive this object's scale. A leftover punch is killed and the scale set
    // back to 1 so the new one starts from normal size.
    punch_.Kill();
    transform().SetLocalScale({1, 1, 1});
    engine::Ref<FoodDevice> self(this);
    engine::Sequence punch = engine::Sequence::Create();
    // The clock starts only after the 0.4 s punch, so with a production time of 5 s the item
    // appears about 5.4 s after the tap.
    punch.Append(engine::ScaleTo(transform(), 1.5f, 0.2f))
        .Append(engine::ScaleTo(transform(), 1.0f, 0.2f))
        .AppendCallback([self] {
            if (FoodDevice* machine = self.get()) machine->ShowClock();
        });
    punch.SetLink(sceneObject());
    punch_ = punch;
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

void FoodDevice::ShowClock() {
    engine::SkeletonAnimation* clock = SkeletonOf(clockObj.get());
    clockDriven_ = clock && clock->HasAnimation(Clock_Animation);
    if (!clockDriven_) {
        // No clock to watch: the same time runs on the machine's own timer.
        productionTimer_.Restart();
        return;
    }
    clock->rendererEnabled = true;
    engine::TrackEntryPtr entry = clock->SetAnimation(0, Clock_Animation, false);
    if (!entry) return;
    engine::Ref<FoodDevice> self(this);
    entry->onComplete += [self](engine::TrackEntry&) {
        FoodDevice* machine = self.get();
        // InitData clears isStart, so a clip that was still running when the machine was set up
        // again delivers nothing.
        if (!machine || !machine->isStart) return;
        machine->isStart = false;
        if (engine::SkeletonAnimation* face = SkeletonOf(machine->clockObj.get())) face->rendererEnabled = false;
        machine->FinishFood();
    };
}

void FoodDevice::FinishFood() {
    SetSkin(itemObj.get(), std::to_string(foodId) + SpecialFoodConstant::Full_Skin);
    ShowFood();
    // The finished item is now an object of its own, so the machine's window goes back to empty.
    EmptyFood();
}

void FoodDevice::ShowFood() {
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    engine::SceneObject* item = pool ? pool->SpawnPrefabObj(GameOtherConstant::Food) : nullptr;
    if (!item) {
        // Without its item the machine would count one held item for ever and never make another.
        engine::Log::Error("FoodDevice: {} could not take a {} from the level's pool; the machine stays free",
                           deviceData ? deviceData->refId : name(), GameOtherConstant::Food);
        num = 0;
        return;
    }
    // Without a food position child the item lands at the machine itself. Depth is set to 0 either
    // way.
    const engine::Vec3 at = foodTransform ? foodTransform->transform().position() : transform().position();
    item->transform().SetPosition({at.x, at.y, 0});
    heldItem_ = item;
    heldItemPart_.Reset();
    heldItemEpoch_ = 0;
    // The waiter bonus is read when the item is made, not when the machine was tapped or set up.
    const int gold = deviceData ? deviceData->GetGoldByRate(GoldBuff()) : 0;
    for (engine::Component* part : item->GetComponents<engine::Component>()) {
        if (auto* food = dynamic_cast<MachineFoodItem*>(part)) {
            food->InitData(this, at.x, at.y, 0, gold);
            heldItemPart_ = part;
            // Remembers which activation of the pooled part belongs to this machine. It is read
            // after the item's InitData, and CheckHeldItemGone compares against it.
            heldItemEpoch_ = part->activationEpoch();
            break;
        }
    }
    if (!heldItemPart_) engine::Log::Error("FoodDevice: the {} taken has no machine item part", GameOtherConstant::Food);
    // The first item finished during the special food step moves the tutorial on to its done step.
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameTutorialManager* tutorial = hub->gameTutorialManager.get())
            if (tutorial->GetTutorialID() == TutorialConstant::TUTORIAL_SPECIAL_FOOD)
                tutorial->RunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SPECIAL_FOOD_DONE);
}

void FoodDevice::EmptyFood() { SetSkin(itemObj.get(), std::to_string(foodId) + SpecialFoodConstant::Empty_Skin); }

// The count stops at 0, so a surplus call does no harm. Dropping the references keeps
// CheckHeldItemGone from reporting a used item as lost.
void FoodDevice::ReduceNum() {
    --num;
    if (num <= 0) {
        num = 0;
        heldItem_.Reset();
        heldItemPart_.Reset();
    }
}

engine::Vec2 FoodDevice::GetFoodPosition() const {
    const engine::Vec3 at = foodTransform ? foodTransform->transform().position() : transform().position();
    return {at.x, at.y};
}

// Null during production as well, although num is already 1, because the item is recorded only in
// ShowFood.
engine::SceneObject* FoodDevice::GetHeldItem() const { return num > 0 ? heldItem_.get() : nullptr; }

// A wait already running is not restarted: with orders at 0 s and 10 s the pulse still comes at 15
// s, not 25 s.
void FoodDevice::CheckShake() {
    if (isTip || tipTimer.IsStart()) return;
    tipTimer.Restart();
}

void FoodDevice::StartShake() {
    tipTimer.Stop();
    // An item that is ready or in production needs no tap, so the wait ends without a pulse. isTip
    // stays false, which lets a later order start a new wait.
    if (num > 0) return;
    isTip = true;
    if (shakeSequence) shakeSequence.Play();
}

void FoodDevice::StopShake() {
    // The scale is reset only if the pulse was really running. This is also called when an order
    // closes, and resetting then would cut into a tap's punch.
    const bool wasPulsing = isTip;
    isTip = false;
    tipTimer.Stop();
    if (shakeSequence && wasPulsing) {
        // Back to the start of the pulse, so the machine is not left standing half grown.
        shakeSequence.Goto(0, false);
        transform().SetLocalScale({1, 1, 1});
    }
}

// Skipped during production, when the slot is taken but there is no item yet.
void FoodDevice::CheckHeldItemGone() {
    if (num <= 0 || isStart || !heldItem_) return;
    engine::SceneObject* item = heldItem_.get();
    engine::Component* part = heldItemPart_.get();
    // Being active is not proof enough: the pool may have taken the object back and handed it out
    // again. A changed activation epoch shows that it now serves another use.
    const bool gone = !item || !item->activeInHierarchy() || (heldItemPart_ && (!part || part->activationEpoch() != heldItemEpoch_));
    if (!gone) return;
    engine::Log::Warning("FoodDevice: the item of {} left the level unused; the machine is free again",
                         deviceData ? deviceData->refId : name());
    num = 0;
    heldItem_.Reset();
    heldItemPart_.Reset();
}

// A missing skeleton or skin leaves the present look as it is and does not stop the machine from
// working.
void FoodDevice::SetSkin(engine::SceneObject* obj, const std::string& skin) {
    engine::SkeletonAnimation* skeleton = SkeletonOf(obj);
    if (!skeleton) return;
    if (skeleton->HasSkin(skin))
        skeleton->SetSkin(skin);
    else
        engine::Log::Debug("FoodDevice: {} has no skin {}", obj->name(), skin);
}

}  // namespace bistro
