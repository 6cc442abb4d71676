// A place a serving item can be dropped on or sent to (a customer's dish slot, the bin, the take-out
// boy, an angel): a tap on it while an item is selected sends the item, and its hint shows while an
// item is selected ("Play") or when it refused the item ("Wrong" for 2.5 s).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "platform/bus/game_event_bus.h"

namespace bistro {

struct DishesTipMessage;

class DishesTargetObj : public engine::Component {
public:
    static constexpr int DISHES_TIP_SHOW_MESSAGE = 10001;
    static constexpr float Wrong_Time = 2.5f;

    // The hint (a skeletal animation); may be absent. Set in the template, else the child "Tip".
    engine::Ref<engine::SceneObject> tipObj;
    // The hint shows only while one of these shows something (empty: always).
    std::vector<engine::Ref<engine::SceneObject>> checkNodeList;

    void OnTipShowMessage(int key, const DishesTipMessage& message);
    void OnButtonClick();
    bool IsTipShown() const;
    bool IsWrongShown() const { return wrong_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool ShowsSomething() const;
    void SetTipRenderer(bool on);

    GameEventBus::Subscription listener_;
    bool shown_ = false;
    bool wrong_ = false;
    int wrongSerial_ = 0;
};

}  // namespace bistro
