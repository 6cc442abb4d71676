// The take-out boy: a delivery boy who walks in from the street's left end, waits at his spot with
// an order of the level's dishes and machine items and a patience bar, and walks off again. The
// player drops or sends serving items onto him (his object's name holds "TakeOutBoy"); when his
// whole order is served he pays once and walks off content; the failed dish or the end of his
// patience sends him off angry. The take-out event brings him in (EventTakeOutManager).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "engine/tween/tween.h"
#include "framework/base/timer_manager.h"
#include "levelplay/takeout/take_out_food_manager.h"

namespace engine {
class Canvas;
class Image;
class Slider;
}  // namespace engine

namespace bistro {

class EventTakeOutManager;
struct TakeOutEventData;

class TakeOutBoy : public engine::Component {
public:
    // The part of his object's name a drop target is recognised by.
    static constexpr const char* Name_Part = "TakeOutBoy";
    // His patience timer's type, length and the moment he turns angry, in seconds of game time.
    static constexpr uint8_t All_Impatient_Time_Timer_Type = 1;
    static constexpr float All_Impatient_Time = 37.0f;
    static constexpr float Anger_Time = 25.0f;
    // Seconds of the bar's refill after the fever stage.
    static constexpr float Recover_Time = 2.0f;
    // Where he walks in from and off to (world x), and his spot; the walks take Walk_Time.
    static constexpr float Walk_Out_X = -4.0f;
    static constexpr float Walk_Time = 3.0f;
    // "Get" plays this long before he walks off content.
    static constexpr float Get_Time = 1.0f;
    // Named children of his template.
    static constexpr const char* Order_Style_Child = "OrderStyle";
    static constexpr const char* Animation_Child = "Animation";
    static constexpr const char* Coin_Word_Child = "CoinWord";
    static constexpr const char* Impatient_Time_Child = "ImpatientTime";
    static constexpr const char* Yellow_Sprite = "GUI-EmoLoadingBar1";
    static constexpr const char* Red_Sprite = "GUI-EmoLoadingBar3";

    engine::Ref<EventTakeOutManager> eventTakeOutManager;
    TakeOutFoodManager takeOutFoodManager;
    engine::Ref<engine::SceneObject> orderStyleObj;
    engine::Ref<engine::SceneObject> animationObj;
    engine::Ref<engine::SceneObject> coinWordOBj;
    engine::Ref<engine::Slider> impatientTimeSlider;
    TimerManager timerManager;
    // He stands at his spot and takes items.
    bool isEntryWaitProcess = false;
    engine::SpritePtr yellowColor;
    engine::SpritePtr redColor;

    // Finds his children and makes his patience timer; his collider starts switched off (no drops
    // until he waits).
    void FirstInit();
    // A new visit for the manager's row: "Walk1", at his start in the street, a fresh order, not
    // waiting, the bar hidden.
    void InitData(EventTakeOutManager* manager, const TakeOutEventData& data);
    // A new visit of an order of foodNum items (the visit's set-up without the walk's start).
    void InitData(int foodNum);
    // Shows him and walks him to his spot; on arrival he waits.
    void StartMove();
    // He has arrived: patience starts, he takes drops and shows the bubble of his open orders.
    void EntryWaitProcess();
    // He stops waiting: bubble and bar hidden, collider off, patience stopped at 0, the bar yellow.
    // Nothing when he is not waiting.
    void ExitWaitProcess();
    // Patience reached Anger_Time: the bubble shakes without end, the bar turns red, "Angry".
    void ChangeAngerAnimation();
    // After the fever stage, while he waits: the bar refills over Recover_Time, then a full
    // patience starts again.
    void RecoverPatient();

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
    // Angry (patience ran out, or the failed dish): the walk off at once, counted against a
    // take-out patience challenge; then hidden.
    void AngerWalkWay();
    // Hidden; the manager plays a start owed while he was out.
    void HideTakeOutBoy();
    // Switches his 2D colliders off (true) or on.
    void CloseBoxCollider(bool isClose);
    void ChangePatientColor(const engine::SpritePtr& sprite);
    // Plays on his skeleton when he has one.
    void PlayerAnimation(const std::string& name, bool isLoop);
    // A looped animation, facing left (the way off).
    void CommonAwayAnimation(const std::string& name);
    engine::SceneObject* GetOrderStyleObj() const { return orderStyleObj.get(); }

    // He is on the floor (walking in, waiting or walking off).
    bool IsOut() const;
    // He is walking off (content or angry).
    bool IsLeaving() const { return leaving_; }
    // Seconds of patience left while he waits (All_Impatient_Time at the start), else 0.
    float GetPatienceLeft() const;
    TakeOutFoodManager* GetTakeOutFoodManager() { return &takeOutFoodManager; }

protected:
    void Awake() override;
    void Update() override;

private:
    void WalkOff();
    void OnWalkedOff();
    void ShowBar(bool show);
    Timer* PatienceTimer() const { return timerManager.GetTimer(All_Impatient_Time_Timer_Type); }

    bool firstInitDone_ = false;
    bool leaving_ = false;
    engine::Tween walk_;
    engine::Tween refill_;
    engine::Ref<engine::Canvas> barCanvas_;
    engine::Ref<engine::Image> barFill_;
};

}  // namespace bistro
