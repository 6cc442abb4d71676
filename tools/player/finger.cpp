/*
 * Turns gestures into input events and runs the app frame by frame. Each event is followed by its
 * own frame, so a press and its release never share one; after every frame the watchers are
 * called.
 */
#include "finger.h"

#include <vector>

#include "engine/core/input.h"

namespace bistro_player {

void Finger::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app_->Tick(kFrame);
        ++frames_;
        // A watcher may add or remove watchers: run over a copy of the tokens.
        std::vector<int> tokens;
        tokens.reserve(watchers_.size());
        for (const auto& [token, fn] : watchers_) tokens.push_back(token);
        for (int token : tokens) {
            // Looked up again because an earlier watcher may have removed this one; one added
            // meanwhile waits for the next frame.
            auto it = watchers_.find(token);
            if (it != watchers_.end() && it->second) {
                // Runs a copy, so a watcher can unwatch itself without destroying the function
                // being executed.
                std::function<void()> fn = it->second;
                fn();
            }
        }
    }
}

void Finger::StepSeconds(float seconds) {
    const double end = app_->clock().unscaledTime + seconds - 1e-6;
    while (app_->clock().unscaledTime < end) Step();
}

void Finger::Press(engine::Vec2 screen) {
    app_->InjectInput(engine::InputEvent::Down(screen));
    Step();
}

void Finger::MoveTo(engine::Vec2 screen) {
    app_->InjectInput(engine::InputEvent::Move(screen));
    Step();
}

void Finger::Release(engine::Vec2 screen) {
    app_->InjectInput(engine::InputEvent::Up(screen));
    Step();
}

void Finger::Tap(engine::Vec2 screen) {
    Press(screen);
    Release(screen);
}

// Takes steps + 2 frames: 10 steps make 12.
void Finger::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

int Finger::Watch(std::function<void()> afterFrame) {
    const int token = ++nextToken_;
    watchers_[token] = std::move(afterFrame);
    return token;
}

void Finger::Unwatch(int token) { watchers_.erase(token); }

}  // namespace bistro_player
