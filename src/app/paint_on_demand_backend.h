// A backend that paints a frame only when someone reads it back: an off-screen run that captures a
// few frames of thousands need not paint the others (nobody sees them). Everything else (input,
// screen size, sound, clipboard) is the wrapped backend's.
#pragma once

#include <memory>

#include "engine/core/backend.h"

namespace bistro_app {

class PaintOnDemandBackend : public engine::Backend {
public:
    explicit PaintOnDemandBackend(std::unique_ptr<engine::Backend> inner) : inner_(std::move(inner)) {}

    const char* Name() const override { return inner_->Name(); }
    void PollEvents(std::vector<engine::InputEvent>& out) override { inner_->PollEvents(out); }
    // Remembers the frame. The engine keeps one draw list and refills it just before the next
    // Present, so the list stays what this frame draws until then.
    void Present(const engine::DrawList& frame) override {
        pending_ = &frame;
        ++presented_;
    }
    // Paints the last frame first when it has not been painted yet.
    bool ReadPixels(const engine::Rect& area, engine::PixelImage& out) override;
    engine::Vec2 ScreenSize() const override { return inner_->ScreenSize(); }
    engine::AudioOutput* Audio() override { return inner_->Audio(); }
    std::string GetClipboard() const override { return inner_->GetClipboard(); }
    bool SetClipboard(const std::string& text) override { return inner_->SetClipboard(text); }

    engine::Backend& inner() { return *inner_; }
    // Frames handed over, and of those painted.
    long presented() const { return presented_; }
    long painted() const { return painted_; }

private:
    std::unique_ptr<engine::Backend> inner_;
    const engine::DrawList* pending_ = nullptr;
    long presented_ = 0;
    long painted_ = 0;
    long paintedFrame_ = 0;  // the value of presented_ when the inner backend last painted
};

}  // namespace bistro_app
