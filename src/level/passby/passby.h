// A street figure that walks left and right past the restaurant forever, between two turning points,
// with a new random speed and look at each turn. It takes no part in the level; a tap makes it shout.
#pragma once

#include <string>

#include "framework/base/base_base_behavior.h"

namespace bistro {

class Passby : public BaseBaseBehavior {
public:
    static constexpr float Left_Turn_X = -12.0f;
    static constexpr float Right_Turn_X = 45.0f;
    static constexpr float Figure_Scale = 1.3f;

    float speed = 0;  // world units per second
    bool way = false;  // false: towards smaller x; true: towards larger x
    bool yellSwitch = false;
    // The shout the last tap played (empty before the first).
    std::string lastYell;

    void Init();
    // A whole number of units per second from 2 to 5.
    void randomSpeed();
    void randomSkin();
    // Which shout the next tap plays: "Customer_2" first, then alternately.
    void Yell();

protected:
    void Awake() override;
    void Start() override;
    void BaseUpdate() override;
    void IntervalUpdate() override {}
};

}  // namespace bistro
