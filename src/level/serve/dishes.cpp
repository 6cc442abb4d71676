/*
 * Turns a chef's finished dish into an item that can be served, and settles what follows when it
 * leaves. InitData first fixes the food, chef, state, payout and skin, then starts the tip, the
 * effect and the number from them and puts the dish in its home place. Serving a customer,
 * binning, feeding an angel and a successful hand-over to the take-out boy all go through
 * ReduceNumForSkullButton, which reports the chef id through onLeaveChef. The big-success effect
 * is closed separately by CheckFoodEffectEnd, which for a customer is called from
 * PlaceFoodOnDishes and not from OnPointerUpSuccess.
 */
#include "level/serve/dishes.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/utils/animation_utils.h"
#include "level/customer/customer_id.h"
#include "level/floor/seat.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "level/hub/scene_object_manager.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/order/customer_food_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"
#include "level/wallet/gold.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/fever/fever_controller.h"
#include "levelplay/takeout/take_out_boy.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

namespace {

GameBinTipManager* Bin() {
    EventCenter* hub = EventCenter::instance.get();
    return hub ? hub->gameBinTipManager.get() : nullptr;
}

// The failed dish has the fixed skin "0". Other ids take their skin from the player's menu data,
// and an id not found there, say 12, falls back to "12_1".
std::string DishSkin(int foodId) {
    if (foodId == CookConstant::Default_Food) return "0";
    if (GameManager* core = GameManager::instance.get())
        if (PlayerChefData* chefs = core->GetPlayerChefData())
            if (FoodMenuInfoPtr info = chefs->GetFoodMenuInfo(foodId)) return info->GetSkin();
    engine::Log::Debug("Dishes: dish {} is not one of the player's dishes", foodId);
    return std::to_string(foodId) + "_1";
}

}  // namespace

void Dishes::Awake() {
    CommonFood::Awake();
    // References that are already set are kept, and only empty ones are looked up by child path.
    // Each use checks for null, so a dish lacking one of these children just skips that part.
    if (!makeMealTips) makeMealTips = sceneObject()->Find("MakeMealTips");
    if (!foodEffect) foodEffect = sceneObject()->Find("Animator/FoodEffect");
    if (!numSprite) numSprite = sceneObject()->Find("Animator/Num");
}

// With a gold of 50, a failed dish gives 0, a big success 100 and any other state 50.
int Dishes::CalGold(int state, int gold) {
    if (state == CookConstant::FoodState_Failed) return 0;
    if (state == CookConstant::FoodState_Big_Succeed) return gold * 2;
    return gold;
}

void Dishes::InitData(int food, int chef, int state, int pos, int gold) {
    foodId = food;
    chefId = chef;
    foodState = state;
    position = pos;
    // The state's factor is already inside goldNum, so the serving methods pass it on unchanged.
    // Applying CalGold to it again would pay a big success four times the base gold.
    goldNum = CalGold(state, gold);
    skinName = DishSkin(food);
    // The handlers are added on the first call only. Dishes are pooled and InitData runs again on
    // reuse, so adding them each time would make one completion fire several handlers.
    if (IsFirstInit) {
        IsFirstInit = false;
        engine::Ref<Dishes> self(this);
        // The big-success effect settles into its loop after its start; the meal tip goes when done.
        if (engine::SceneObject* effect = foodEffect.get())
            if (auto* skeleton = effect->GetComponent<engine::SkeletonAnimation>())
                skeleton->state().onComplete.Add([self](engine::TrackEntry& entry) {
                    Dishes* d = self.get();
                    // A looping animation also completes at the end of each pass. Without the name
                    // check every pass of "Idle" would start it afresh, and "End" would be
                    // followed by "Idle".
                    if (!d || entry.animationName() != "Start") return;
                    engine::Ref<engine::SceneObject> fx(d->foodEffect.get());
                    engine::DelayedCall(d, 0.1f, [fx] {
                        if (engine::SceneObject* e = fx.get()) AnimationUtils::PlayAnimation(e, "Idle", true);
                    });
                });
        if (engine::SceneObject* tip = makeMealTips.get()) {
            if (auto* skeleton = tip->GetComponent<engine::SkeletonAnimation>()) {
                engine::Ref<engine::SceneObject> tipRef(tip);
                skeleton->state().onComplete.Add([tipRef](engine::TrackEntry&) {
                    if (engine::SceneObject* t = tipRef.get()) t->SetActive(false);
                });
            }
            tip->SetActive(false);
        }
    }
    if (engine::SceneObject* tip = makeMealTips.get()) {
        const int language = GameManager::instance ? static_cast<int>(GameManager::instance->GetLanguageType()) : 0;
        // Language 0 and state 2 give the skin "0-2" and the animation "2". Without a game manager
        // the language is taken as 0, and a skin the tip does not have leaves its current one in
        // place.
        const std::string skin = std::to_string(language) + "-" + std::to_string(state);
        if (AnimationUtils::IsExistSkin(tip, skin)) AnimationUtils::ChangeSkin(tip, skin);
        // The completion handler switches the tip off after each play, so it must be switched on
        // again before the next one.
        tip->SetActive(true);
        AnimationUtils::PlayAnimation(tip, std::to_string(state), false);
    }
    if (engine::SceneObject* effect = foodEffect.get()) {
        effect->SetActive(state == CookConstant::FoodState_Big_Succeed);
        if (state == CookConstant::FoodState_Big_Succeed) {
            engine::Ref<engine::SceneObject> ref(effect);
            // The effect runs as a chain: "Start" plays once after 0.5 s, and its completion
            // brings in the "Idle" loop 0.1 s later.
            engine::DelayedCall(this, 0.5f, [ref] {
                if (engine::SceneObject* e = ref.get()) AnimationUtils::PlayAnimation(e, "Start", false);
            });
        }
    }
    if (engine::SceneObject* picture = animatorObj.get())
        if (AnimationUtils::IsExistSkin(picture, skinName)) AnimationUtils::ChangeSkin(picture, skinName);
    if (engine::SceneObject* num = numSprite.get()) {
        auto* art = num->GetComponent<engine::SpriteRenderer>();
        // The failed dish carries no number. Its sprite is cleared because a reused object may
        // still hold the one from an earlier dish.
        if (food == CookConstant::Default_Food) {
            if (art) art->sprite = nullptr;
        } else {
            EventCenter* hub = EventCenter::instance.get();
            // The sprite index is one less than the cook position, so position 3 asks for index 2.
            if (art && hub && hub->sceneObjectManager) art->sprite = hub->sceneObjectManager->GetFoodNumSprite(pos - 1);
            // DoOtherEnable hides the number, and this call brings it back 0.2 s after setup.
            engine::Ref<engine::SceneObject> ref(num);
            engine::DelayedCall(this, 0.2f, [ref] {
                if (engine::SceneObject* n = ref.get()) n->SetActive(true);
            }, true);
        }
    }
    // This method does not set initPosition, so the home position has to be in place before it is
    // called.
    ResetStateByInit();
}

void Dishes::CheckFoodEffectEnd() {
    if (foodState != CookConstant::FoodState_Big_Succeed) return;
    if (engine::SceneObject* effect = foodEffect.get()) AnimationUtils::PlayAnimation(effect, "End", false);
}

void Dishes::ReduceNumForSkullButton() {
    if (onLeaveChef) onLeaveChef(chefId);
}

void Dishes::OnPointerDownSuccess() {
    EventCenter* hub = EventCenter::instance.get();
    const bool fever = hub && hub->topbarController && hub->topbarController->IsInFever();
    // During fever neither the bin nor the chef info is touched, so picking up a dish then does
    // not slide the bin in.
    if (fever) return;
    if (GameBinTipManager* bin = Bin()) bin->ShowWindow();
    if (hub && hub->gameChefManager) hub->gameChefManager->CancelCrtChefInfoObj();
}

void Dishes::OnPointerUpSuccess(CustomerID* customer) {
    ReduceNumForSkullButton();
    if (GameBinTipManager* bin = Bin()) bin->HideWindow();
    if (CustomerFoodManager* food = customer ? customer->GetCustomerFoodManager() : nullptr) {
        // The state and the last food id are written before ReduceFood, so that call already finds
        // the data of this dish. Food::PlaceFoodOnDishes later reads lastFoodId to choose the
        // plate's picture.
        food->foodState = foodState;
        food->lastFoodId = foodId;
        food->ReduceFood(foodId, goldNum);
    }
}

void Dishes::ResetStateDoOtherThing() {
    if (GameBinTipManager* bin = Bin()) bin->HideWindow();
}

engine::Vec2 Dishes::GetAimPosition(CustomerID* /*customer*/, engine::SceneObject* target) {
    return target ? target->transform().position().xy() : engine::Vec2{};
}

bool Dishes::CheckOtherCondition(CustomerID* customer) {
    CustomerFoodManager* food = customer ? customer->GetCustomerFoodManager() : nullptr;
    return food && food->IsOrderFood(foodId);
}

void Dishes::DoOtherEnable() {
    if (engine::SceneObject* num = numSprite.get()) num->SetActive(false);
}

void Dishes::EnterGarbage() {
    ReduceNumForSkullButton();
    if (GameBinTipManager* bin = Bin()) bin->HideWindow();
    CheckFoodEffectEnd();
}

void Dishes::PlaceFoodOnDishes(CustomerID* customer) {
    if (Seat* seat = customer ? customer->GetSeat() : nullptr) seat->ChangeFoodSkin(skinName);
    CheckFoodEffectEnd();
}

// Pays with a coin spawned near the angel, then frees the chef and reports the feeding. The chef
// is freed even when no coin could be spawned. Unlike the other ways out it does not hide the bin,
// which OnPointerDownSuccess does not open during fever.
void Dishes::FeedAngel(engine::SceneObject* angel, int gold) {
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    if (pool && angel) {
        if (engine::SceneObject* coin = pool->SpawnPrefabObj("GoldPrefab")) {
            const engine::Vec3 at = angel->transform().position();
            // The coin lands up to 4 units from the angel on each axis, so several coins do not
            // all start at one point.
            coin->transform().SetPosition(
                {at.x + engine::Random::Range(-4.0f, 4.0f), at.y + engine::Random::Range(-4.0f, 4.0f), 0});
            if (coin->childCount() > 0) LayerUtils::SetupObjectSortingLayerName(coin->GetChild(0), "Fever");
            engine::SceneObject* target = nullptr;
            if (EventCenter* hub = EventCenter::instance.get())
                if (GameWalletManager* wallet = hub->gameWalletManager.get()) target = wallet->GetScaleTargetObj();
            if (Gold* g = coin->GetComponent<Gold>()) g->ShowAnimation(target, gold);
        }
    }
    ReduceNumForSkullButton();
    if (EventCenter* hub = EventCenter::instance.get()) {
        if (hub->gameAimTipManager) hub->gameAimTipManager->ShowStartAimTip(GameAimTipConstant::Fever_Angle_Type);
        if (FeverController* fever = hub->feverController.get())
            fever->HandleMessage(FeverController::Ate_Done_Message, angel ? angel->name() : std::string());
        else
            engine::Log::Warning("Dishes: an angel was fed with no fever stage to tell");
    }
    CheckFoodEffectEnd();
}

bool Dishes::FeedTakeOutBoy(TakeOutBoy* boy) {
    // TakeFood both asks and hands over. On a refusal the method ends here, with the chef still
    // holding the dish and the bin left as it was.
    if (!boy || !boy->TakeFood(foodId, goldNum)) return false;
    ReduceNumForSkullButton();
    if (GameBinTipManager* bin = Bin()) bin->HideWindow();
    CheckFoodEffectEnd();
    return true;
}

bool Dishes::TryFeedTakeOutBoy(TakeOutBoy* boy) { return boy && boy->CheckFood(foodId); }

}  // namespace bistro
