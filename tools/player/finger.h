// The scripted player's hand and clock: it touches the screen only through the engine's input queue
// (a press, moves, a release, as a finger or the mouse would) and lets time pass in frames of 1/60 s.
// Whatever watches the run (a demo writing screenshots, a test noting moments) hooks in after every
// frame the player runs.
#pragma once

#include <functional>
#include <map>

#include "engine/core/application.h"
#include "engine/core/math.h"

namespace bistro_player {

class Finger {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The player reads no draw list: the frames it runs are collected only when someone reads them
    // (a screenshot, a test looking at the list) or a window paints them.
    explicit Finger(engine::Application& app) : app_(&app) { app.CollectDrawListsOnRead(true); }

    engine::Application& app() { return *app_; }
    // The game is started again (a second launch): the same finger plays the new application.
    void Rebind(engine::Application& app) {
        app_ = &app;
        app.CollectDrawListsOnRead(true);
    }

    // Runs n frames of 1/60 s; every watcher is called after each.
    void Step(int frames = 1);
    // Runs frames until at least that much real (unscaled) time has passed.
    void StepSeconds(float seconds);

    // A press and a release at a screen point, a frame apart.
    void Tap(engine::Vec2 screen);
    // Press at from, move in steps to to (a frame a step), release there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6);
    // The parts of a gesture, for slow drags (the bin slides in while a dish is held).
    void Press(engine::Vec2 screen);
    void MoveTo(engine::Vec2 screen);
    void Release(engine::Vec2 screen);

    // Watchers run after every frame this finger steps; answers a token to remove it with.
    int Watch(std::function<void()> afterFrame);
    void Unwatch(int token);

    // Frames run through this finger so far.
    long frames() const { return frames_; }

private:
    engine::Application* app_;
    std::map<int, std::function<void()>> watchers_;
    int nextToken_ = 0;
    long frames_ = 0;
};

}  // namespace bistro_player
