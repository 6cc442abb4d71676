// The title screen's start prompt: its picture and its word pulse between faint and full, for ever.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class TmpStartButton : public engine::Component {
public:
    static constexpr float Faint_Alpha = 0.1f;
    // Seconds of one fade, either way.
    static constexpr float Pulse_Seconds = 1.0f;

    // Stops the pulse and holds the prompt fully lit: it has been answered.
    void Hold();

protected:
    void Start() override;

private:
    bool held_ = false;
};

}  // namespace bistro
