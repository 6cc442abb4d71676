/*
 * Keeps a customer's open dishes, the bubble that shows them and the gold they earn. The number of
 * open dishes selects the bubble "OrderStyle_k", so each dish served removes an entry, refills the
 * next smaller bubble and swaps it in. Shakes act on the common root and growing or shrinking on
 * the single bubbles, so the two can run side by side. Gold adds up in allGold until RewardGold
 * pays it once; InitData makes the object ready for its next customer.
 */
#include "level/order/food_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_tweens.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/scene_object_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "level/hub/game_scene_manager.h"
#include "level/machine/food_device.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"
#include "level/wallet/gold.h"

namespace bistro {

namespace {

// The loops over bubbles cover "OrderStyle_1" to "OrderStyle_4".
constexpr int Max_Order_Style = 4;

void SetScale(engine::SceneObject* obj, float s) {
    if (obj) obj->transform().SetLocalScale({s, s, s});
}

}  // namespace

void FoodManager::InitData() {
    allGold = 0;
    // Must be cleared together with the tally, or RewardGold would refuse to pay for the next
    // customer of a reused object.
    goldPaid = false;
    orderFoodList.clear();
    tempOrderFoodIdList.clear();
}

// Null without a bubble root, so callers check the result before use.
engine::SceneObject* FoodManager::GetOrderStyle(int count) const {
    if (!orderStyleObj) return nullptr;
    return orderStyleObj->Find("OrderStyle_" + std::to_string(count));
}

// A device food takes a fixed picture, 103 giving "103_2". A dish looks first at the menu entry
// attached to the order, then at the player's own dishes, and last falls back to "_1".
std::string FoodManager::GetFoodFullSkin(const OrderFoodInfo& order) {
    if (order.foodId > OrderFoodInfo::Device_Food_Id_Base) return std::to_string(order.foodId) + "_2";
    if (auto chef = std::dynamic_pointer_cast<const ChefCookPosition>(order.cookPositionInfo))
        if (chef->foodMenuInfo) return chef->foodMenuInfo->GetSkin();
    if (GameManager* core = GameManager::instance.get())
        if (PlayerChefData* chefs = core->GetPlayerChefData())
            if (FoodMenuInfoPtr info = chefs->GetFoodMenuInfo(order.foodId)) return info->GetSkin();
    // A dish the player does not have: its first level's picture.
    return std::to_string(order.foodId) + "_1";
}

engine::SpritePtr FoodManager::GetFoodNumSprite(const OrderFoodInfo& order) {
    // Positions count from 1 and the number pictures from 0, so position 3 asks for picture 2.
    // Devices and unset positions have no number.
    if (order.IsDevice() || order.position < 1) return nullptr;
    EventCenter* hub = EventCenter::instance.get();
    SceneObjectManager* scene = hub ? hub->sceneObjectManager.get() : nullptr;
    return scene ? scene->GetFoodNumSprite(order.position - 1) : nullptr;
}

// Fills the places from the open list in order, so after a dish is served the remaining ones move
// up. With a dish count that has no bubble it does nothing.
void FoodManager::SetupFoodTipSkin() {
    const int k = static_cast<int>(tempOrderFoodIdList.size());
    engine::SceneObject* style = GetOrderStyle(k);
    if (!style) return;
    for (int i = 1; i <= k; ++i) {
        engine::SceneObject* node = style->Find("OrderFood_" + std::to_string(i));
        if (!node) continue;
        const OrderFoodInfo& order = tempOrderFoodIdList[static_cast<std::size_t>(i - 1)];
        const bool chefDish = order.foodId <= OrderFoodInfo::Device_Food_Id_Base;
        if (engine::SceneObject* tips = node->Find("DishesTips")) {
            const std::string skin = GetFoodFullSkin(order);
            // A skin that does not exist is not applied; the place keeps its former picture and
            // the name is logged.
            if (AnimationUtils::IsExistSkin(tips, skin)) AnimationUtils::ChangeSkin(tips, skin);
            else engine::Log::Debug("FoodManager: the order bubble has no picture {}", skin);
            if (engine::SceneObject* plate = tips->Find("Dishes")) plate->SetActive(chefDish);
            engine::Vec3 p = tips->transform().localPosition();
            // Device food is drawn without the plate and sits 0.1 to the left. Only x is changed.
            p.x = chefDish ? 0.0f : -0.1f;
            tips->transform().SetLocalPosition(p);
        }
        if (engine::SceneObject* num = node->Find("Num")) {
            num->SetActive(chefDish);
            if (auto* art = num->GetComponent<engine::SpriteRenderer>()) art->sprite = GetFoodNumSprite(order);
        }
    }
}

void FoodManager::StopShakeOrderStyle() {
    if (!orderStyleObj) return;
    engine::KillTweensOf(orderStyleObj->transform(), true);
    // Killing a shake may leave the root at an uneven size, so it is put back to 1.
    orderStyleObj->transform().SetLocalScale({1, 1, 1});
}

void FoodManager::HideAllOrderStyle() {
    for (int k = 1; k <= Max_Order_Style; ++k) {
        if (engine::SceneObject* style = GetOrderStyle(k)) {
            // The tween is killed before the scale is set, otherwise a bubble still growing would
            // overwrite the 0.
            engine::KillTweensOf(style->transform());
            SetScale(style, 0);
            style->SetActive(false);
        }
    }
}

void FoodManager::HideAllOrderStyleByEase() {
    for (int k = 1; k <= Max_Order_Style; ++k) {
        engine::SceneObject* style = GetOrderStyle(k);
        // Inactive bubbles are skipped. The others are switched off only when the shrinking is
        // done, through a reference that is checked because the bubble may be gone by then.
        if (!style || !style->activeSelf()) continue;
        engine::Ref<engine::SceneObject> ref(style);
        engine::ScaleTo(style->transform(), 0.0f, ShowTipTime).SetEase(engine::Ease::InOutCubic).OnComplete([ref] {
            if (engine::SceneObject* s = ref.get()) s->SetActive(false);
        });
    }
}

// Opening first closes all bubbles at once, so a single one grows from 0. Closing shrinks them
// over ShowTipTime.
void FoodManager::ShowTip(bool show) {
    const int open = static_cast<int>(tempOrderFoodIdList.size());
    if (show) {
        HideAllOrderStyle();
        if (engine::SceneObject* style = GetOrderStyle(open)) {
            style->SetActive(true);
            engine::ScaleTo(style->transform(), 1.0f, ShowTipTime).SetEase(engine::Ease::InOutCubic);
        }
        return;
    }
    StopShakeOrderStyle();
    // After the last dish the open list is empty but the one-dish bubble is still on screen, so 0
    // is raised to 1 to find it.
    if (engine::SceneObject* style = GetOrderStyle(std::max(open, 1))) {
        engine::KillTweensOf(style->transform());
        engine::ScaleTo(style->transform(), 0.0f, ShowTipTime).SetEase(engine::Ease::InOutCubic);
    }
    HideAllOrderStyleByEase();
}

// Replays the opening: ShowTip hides the bubbles and lets the current one grow again.
void FoodManager::ResetShowTip() {
    StopShakeOrderStyle();
    SetScale(GetOrderStyle(std::max(static_cast<int>(tempOrderFoodIdList.size()), 1)), 0);
    ShowTip(true);
}

void FoodManager::PrepareOrderStyle() {
    for (int k = 1; k <= Max_Order_Style; ++k)
        if (engine::SceneObject* style = GetOrderStyle(k)) {
            // Scaled to 0 before it is activated, so no bubble flashes up. All of them end
            // inactive and the root is back at scale 1.
            SetScale(style, 0);
            style->SetActive(true);
        }
    StopShakeOrderStyle();
    HideAllOrderStyle();
}

bool FoodManager::IsOrderFood(int foodId) const {
    // Food 0, the failed dish, is accepted whatever the customer ordered.
    if (foodId == 0) return true;
    return GetOrderFoodNum(foodId) > 0;
}

// Counts open dishes only: with 3, 3 and 101 open, food 3 gives 2, and 1 after one of them is
// served.
int FoodManager::GetOrderFoodNum(int foodId) const {
    return static_cast<int>(std::count_if(tempOrderFoodIdList.begin(), tempOrderFoodIdList.end(),
                                          [foodId](const OrderFoodInfo& o) { return o.foodId == foodId; }));
}

// Reads the whole order, so the answer stays the same while dishes are served. Without an order it
// is 0, the same id as the failed dish.
int FoodManager::GetCustomerFirstOrderFoodId() const { return orderFoodList.empty() ? 0 : orderFoodList.front().foodId; }

// Judged by the whole order: a customer who ordered a dish and a device food does not count, even
// when only the device food is still open.
bool FoodManager::IsShowBigGlass() const {
    return orderFoodList.size() == 1 && orderFoodList.front().foodId > OrderFoodInfo::Device_Food_Id_Base;
}

// The gold is added even when the food matches no open dish, as with the failed dish. Serving one
// of three dishes leaves k = 2: OrderStyle_2 is refilled, OrderStyle_3 is hidden and OrderStyle_2
// is shown at full size without growing.
void FoodManager::ReduceFood(int foodId, int gold) {
    RemoveCookFoodInfo(foodId);
    allGold += gold;
    const int k = static_cast<int>(tempOrderFoodIdList.size());
    if (k == 0) {
        // The last dish keeps its picture while the bubble closes, since nothing is refilled here.
        ShowTip(false);
        return;
    }
    SetupFoodTipSkin();
    ShakeOrderStyle();
    // A bubble still growing in (served right after it showed) must not grow on once swapped.
    if (engine::SceneObject* bigger = GetOrderStyle(k + 1)) {
        engine::KillTweensOf(bigger->transform());
        SetScale(bigger, 0);
        bigger->SetActive(false);
    }
    if (engine::SceneObject* style = GetOrderStyle(k)) {
        engine::KillTweensOf(style->transform());
        style->SetActive(true);
        SetScale(style, 1);
    }
}

// Removes one entry at most, so a second order of the same food stays open. An unknown id changes
// nothing.
void FoodManager::RemoveCookFoodInfo(int foodId) {
    auto it = std::find_if(tempOrderFoodIdList.begin(), tempOrderFoodIdList.end(),
                           [foodId](const OrderFoodInfo& o) { return o.foodId == foodId; });
    if (it != tempOrderFoodIdList.end()) tempOrderFoodIdList.erase(it);
}

OrderFoodInfo FoodManager::GetCookFoodInfo(int index) const {
    // An index outside the open list yields a default entry instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(tempOrderFoodIdList.size())) return {};
    return tempOrderFoodIdList[static_cast<std::size_t>(index)];
}

// Repeated foods stay repeated, which lets the callers count one unit per ordered item.
std::vector<int> FoodManager::GetDeviceFoodIdList() const {
    std::vector<int> out;
    for (const OrderFoodInfo& o : tempOrderFoodIdList)
        if (o.foodId > OrderFoodInfo::Device_Food_Id_Base) out.push_back(o.foodId);
    return out;
}

namespace {

FoodDevice* MachineOf(int foodId) {
    EventCenter* hub = EventCenter::instance.get();
    GameSceneManager* scene = hub ? hub->gameSceneManager.get() : nullptr;
    return scene ? scene->GetDevice(foodId) : nullptr;
}

}  // namespace

// Two open orders of food 101 raise that machine's count by two. Foods whose machine is not found
// are passed over.
void FoodManager::CheckAddOrderNum() {
    for (int foodId : GetDeviceFoodIdList())
        if (FoodDevice* machine = MachineOf(foodId)) machine->AddOrderNum();
}

// Has to run before ReduceFood removes the item; afterwards the food may no longer be open and the
// machine's count would stay too high.
void FoodManager::ReduceOrderNum(int foodId) {
    if (GetOrderFoodNum(foodId) == 0) return;
    if (FoodDevice* machine = MachineOf(foodId)) machine->ReduceOrderNum();
}

// Gives back the count of each device food still open. The open list itself is unchanged, so a
// second call would lower the counts again.
void FoodManager::CheckDeviceReduceOrderNum() {
    for (int foodId : GetDeviceFoodIdList()) ReduceOrderNum(foodId);
}

void FoodManager::ShakeOrderStyle() {
    if (!orderStyleObj) return;
    engine::ShakeScale(orderStyleObj->transform(), 0.1f, {1, 1, 1}, 10, 90);
}

void FoodManager::ShakeLoopOrderStyle() {
    if (!orderStyleObj) return;
    // The running shake is ended first so that shakes do not pile up. The new one repeats until
    // StopShakeOrderStyle ends it.
    StopShakeOrderStyle();
    engine::ShakeScale(orderStyleObj->transform(), 0.5f, {0.3f, -0.3f, 0}, 0, 0).SetLoops(-1, engine::LoopType::Yoyo);
}

void FoodManager::RewardGold(engine::SceneObject* who) {
    // One customer's tally is paid once, in one coin, however often its end is reported.
    if (goldPaid) {
        engine::Log::Debug("FoodManager: the tally of {} was paid already", allGold);
        return;
    }
    // Set before the payout; only InitData clears it.
    goldPaid = true;
    ShowGoldRandomPosition(who, allGold);
    ShowGoldEffect(allGold);
}

void FoodManager::ShowGoldRandomPosition(engine::SceneObject* who, int gold) {
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    if (!pool || !who) return;
    engine::SceneObject* coin = pool->SpawnPrefabObj("GoldPrefab");
    if (!coin) return;
    const engine::Vec3 at = who->transform().position();
    // The coin appears up to 4 units from the customer on each axis, at depth 0.
    coin->transform().SetPosition({at.x + engine::Random::Range(-4.0f, 4.0f), at.y + engine::Random::Range(-4.0f, 4.0f), 0});
    engine::SceneObject* target = nullptr;
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameWalletManager* wallet = hub->gameWalletManager.get()) target = wallet->GetScaleTargetObj();
    // The target stays null when there is no wallet, and the coin is still animated with its
    // amount.
    if (Gold* g = coin->GetComponent<Gold>()) g->ShowAnimation(target, gold);
}

void FoodManager::ShowGoldEffect(int gold) {
    engine::SceneObject* word = coinWordOBj.get();
    if (!word) return;
    // Two kills are needed: the first reaches tweens on the transform, the second those bound to
    // the object by SetTarget below. A word still rising then starts afresh from its first
    // position.
    engine::KillTweensOf(word->transform(), true);
    engine::KillTweensOf(word);  // the fades of a word still showing
    word->transform().SetLocalPosition({-1.6f, 0.9f, 0});
    // There are two digit places, so 45 shows 4 and 5, while 7 shows 7 and leaves the second place
    // empty.
    const int value = std::abs(gold) % 100;
    EventCenter* hub = EventCenter::instance.get();
    SceneObjectManager* scene = hub ? hub->sceneObjectManager.get() : nullptr;
    auto digit = [scene](engine::SceneObject* obj, int d) {
        if (!obj) return;
        if (auto* art = obj->GetComponent<engine::SpriteRenderer>())
            art->sprite = d < 0 || !scene ? nullptr : scene->GetCustomerCoinSprite(d);
    };
    engine::SceneObject* first = word->Find("CoinWord_1");
    engine::SceneObject* second = word->Find("CoinWord_2");
    if (gold < 10) {
        digit(first, value);
        digit(second, -1);
    } else {
        digit(first, value / 10);
        digit(second, value % 10);
    }
    // The icon, "+" and both digits fade in while the word rises and out on its second rise.
    std::vector<engine::SpriteRenderer*> parts;
    for (const char* name : {"CoinWord_Icon", "CoinWord_Add", "CoinWord_1", "CoinWord_2"})
        if (engine::SceneObject* obj = word->Find(name))
            if (auto* art = obj->GetComponent<engine::SpriteRenderer>()) {
                // Made transparent before the word is activated, so the old text does not flash.
                art->color.a = 0;
                parts.push_back(art);
            }
    word->SetActive(true);
    engine::Ref<engine::SceneObject> ref(word);
    for (engine::SpriteRenderer* art : parts)
        engine::Sequence::Create()
            .Append(engine::FadeTo(*art, 1.0f, upTime))
            .AppendInterval(intervalTime)
            .Append(engine::FadeTo(*art, 0.0f, downTime))
            .SetTarget(word);
    // Uses the same three times as the fades, so both stay in step: the word rises from 0.9 to 2.5
    // while fading in, rests, then rises to 4 while fading out and is switched off.
    engine::Sequence::Create()
        .Append(engine::LocalMoveYTo(word->transform(), 2.5f, upTime))
        .AppendInterval(intervalTime)
        .Append(engine::LocalMoveYTo(word->transform(), 4.0f, downTime))
        .AppendCallback([ref] {
            if (engine::SceneObject* w = ref.get()) w->SetActive(false);
        })
        .SetLink(word);
}

// Lets the current bubble grow again from 0 in 0.8 s. It does not activate the bubble, so one that
// is switched off stays hidden, and a customer with nothing open is left alone.
void FoodManager::OnFeverEndRestOrderStyle() {
    const int open = static_cast<int>(tempOrderFoodIdList.size());
    if (open == 0) return;
    if (engine::SceneObject* style = GetOrderStyle(open)) {
        SetScale(style, 0);
        engine::ScaleTo(style->transform(), 1.0f, 0.8f).SetEase(engine::Ease::InOutCubic);
    }
}

}  // namespace bistro
