// The take-out boy: a delivery boy who waits at the counter with an order of the level's dishes and
// machine items. The player drops or sends serving items onto him (his object's name holds
// "TakeOutBoy"); when his whole order is served he pays once and walks off content, and the failed
// dish sends him off angry. The take-out event brings him in and runs his patience; this component
// is what serving needs of him.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "levelplay/takeout/take_out_food_manager.h"

namespace bistro {

class TakeOutBoy : public engine::Component {
public:
    // The part of his object's name a drop target is recognised by.
    static constexpr const char* Name_Part = "TakeOutBoy";
    // Where he walks off to (world x) and how long the walk takes, on game time.
    static constexpr float Walk_Out_X = -4.0f;
    static constexpr float Walk_Time = 3.0f;
    // "Get" plays this long before he walks off content.
    static constexpr float Get_Time = 1.0f;
    // Named children of his template.
    static constexpr const char* Order_Style_Child = "OrderStyle";
    static constexpr const char* Animation_Child = "Animation";
    static constexpr const char* Coin_Word_Child = "CoinWord";

    TakeOutFoodManager takeOutFoodManager;
    engine::Ref<engine::SceneObject> orderStyleObj;
    engine::Ref<engine::SceneObject> animationObj;
    engine::Ref<engine::SceneObject> coinWordOBj;
    // He stands at the counter and takes items.
    bool isEntryWaitProcess = false;

    // Finds his children; his collider starts switched off (no drops until he waits).
    void FirstInit();
    // A new visit: an order of foodNum items, not waiting yet, the coin word hidden.
    void InitData(int foodNum);
    // He has arrived: he waits, takes drops and shows the bubble of his open orders.
    void EntryWaitProcess();
    // He stops waiting: bubble hidden, collider off. Nothing when he is not waiting.
    void ExitWaitProcess();

    // Whether he takes that item now: he is waiting and his open orders hold it (the failed dish,
    // food id 0, always). A boy on his way out takes nothing more, so an item sent to him while he
    // turns away goes back home instead of being lost.
    bool CheckFood(int foodId) const;
    // An item reaches him. False when he does not take it (the item goes back). The failed dish
    // sends him off angry; otherwise his order takes it, and the last open order makes him pay his
    // tally, walk off content and count for the take-out aim.
    bool TakeFood(int foodId, int gold);

    // Content: "Get", then the walk off to the left; then he is hidden.
    void WalkAway();
    // Angry: the walk off at once, counted against a take-out patience challenge; then hidden.
    void AngerWalkWay();
    void HideTakeOutBoy();
    // Switches his 2D colliders off (true) or on.
    void CloseBoxCollider(bool isClose);
    // Plays on his skeleton when he has one.
    void PlayerAnimation(const std::string& name, bool isLoop);

    // He is walking off (content or angry).
    bool IsLeaving() const { return leaving_; }
    TakeOutFoodManager* GetTakeOutFoodManager() { return &takeOutFoodManager; }

protected:
    void Awake() override;

private:
    void WalkOff();
    void OnWalkedOff();

    bool firstInitDone_ = false;
    bool leaving_ = false;
    engine::Tween walk_;
};

}  // namespace bistro
