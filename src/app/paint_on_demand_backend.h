// A backend that paints a frame only when someone reads it back: an off-screen run that captures a
// few frames of thousands need not paint the others (nobody sees them). Everything else (input,
// screen size, sound, clipboard) is the wrapped backend's. The painting backend may also be opened
// only at the first read, so that a run that reads no frame never starts it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/backend.h"

namespace bistro_app {

class PaintOnDemandBackend : public engine::Backend {
public:
    using Opener = std::function<std::unique_ptr<engine::Backend>()>;

    explicit PaintOnDemandBackend(std::unique_ptr<engine::Backend> inner) : inner_(std::move(inner)) {}
    // The painting backend is opened at the first read. Until then the screen has this size, and
    // there is no input or sound; when it cannot be opened (null), reads answer the clear colour.
    PaintOnDemandBackend(Opener open, engine::Vec2 screen) : open_(std::move(open)), screen_(screen) {}

    const char* Name() const override { return inner_ ? inner_->Name() : "paint-on-demand"; }
    void PollEvents(std::vector<engine::InputEvent>& out) override {
        if (inner_) inner_->PollEvents(out);
    }
    // Remembers the frame. The engine keeps one draw list and refills it just before the next
    // Present, so the list stays what this frame draws until then.
    void Present(const engine::DrawList& frame) override {
        pending_ = &frame;
        ++presented_;
    }
    // Paints the last frame first when it has not been painted yet.
    bool ReadPixels(const engine::Rect& area, engine::PixelImage& out) override;
    engine::Vec2 ScreenSize() const override { return inner_ ? inner_->ScreenSize() : screen_; }
    engine::AudioOutput* Audio() override { return inner_ ? inner_->Audio() : nullptr; }
    std::string GetClipboard() const override { return inner_ ? inner_->GetClipboard() : Backend::GetClipboard(); }
    bool SetClipboard(const std::string& text) override {
        const bool kept = Backend::SetClipboard(text);
        return inner_ ? inner_->SetClipboard(text) : kept;
    }

    // The painting backend: null while it is not open.
    engine::Backend* inner() { return inner_.get(); }
    // Frames handed over, and of those painted.
    long presented() const { return presented_; }
    long painted() const { return painted_; }

private:
    // The backend that paints: opened now when it was left for the first read.
    engine::Backend& Painter();

    Opener open_;
    engine::Vec2 screen_;
    std::unique_ptr<engine::Backend> inner_;
    const engine::DrawList* pending_ = nullptr;
    long presented_ = 0;
    long painted_ = 0;
    long paintedFrame_ = 0;  // the value of presented_ when the inner backend last painted
};

}  // namespace bistro_app
