// The frame clocks, as game code reads them. Two things are both called "the fixed step":
//  - physics steps (FixedUpdate, Body2D moves) run on scaled time and stop at time scale 0;
//  - pause-proof work advances by PauseProofStep() once per rendered frame, whatever the time scale.
#pragma once

#include <cstdint>

#include "engine/core/application.h"

namespace engine {

struct Time {
    static float timeScale() { return Application::Current().clock().timeScale; }
    static void SetTimeScale(float s) { Application::Current().clock().timeScale = s < 0 ? 0 : s; }
    // Scaled seconds of this frame (inside a physics step: the fixed step).
    static float deltaTime() {
        const Clock& c = Application::Current().clock();
        return c.inPhysicsStep ? c.fixedDeltaTime : c.deltaTime;
    }
    static float unscaledDeltaTime() { return Application::Current().clock().unscaledDeltaTime; }
    // The physics step length, a setting (1/60 s).
    static float fixedDeltaTime() { return Application::Current().clock().fixedDeltaTime; }
    static void SetFixedDeltaTime(float s) { Application::Current().clock().fixedDeltaTime = s; }
    // The step that pause-proof work advances by once per frame: the fixed step, even at time scale 0.
    static float PauseProofStep() { return Application::Current().clock().fixedDeltaTime; }
    static float time() { return static_cast<float>(Application::Current().clock().time); }
    static double timeAsDouble() { return Application::Current().clock().time; }
    static float unscaledTime() { return static_cast<float>(Application::Current().clock().unscaledTime); }
    static double unscaledTimeAsDouble() { return Application::Current().clock().unscaledTime; }
    static float fixedTime() { return static_cast<float>(Application::Current().clock().fixedTime); }
    static int32_t frameCount() { return Application::Current().clock().frameCount; }
    static bool inPhysicsStep() { return Application::Current().clock().inPhysicsStep; }
    static int physicsStepsThisFrame() { return Application::Current().clock().physicsStepsThisFrame; }
};

}  // namespace engine
