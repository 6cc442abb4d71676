// The title scene's start-up loader: makes the application core and the menu music player when they
// do not exist yet. The scene creates it after the title screen's controller, which must already
// listen when the core's start-up raises the SDK's init answer.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class Loader : public engine::Component {
public:
    static constexpr int Target_Frame_Rate = 60;

protected:
    void Awake() override;
};

}  // namespace bistro
