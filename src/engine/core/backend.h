// The seam between the engine and the machine: input, painting, sound output and screen capture.
// The headless backend runs the same frames with injected input and paints nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/input.h"

namespace engine {

// Pixels read back from a frame: RGBA, 8 bits a channel, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class AudioOutput;

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;

    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;

    // Paints the frame. Called once per frame after the late hooks, or, where the engine collects
    // a frame's list only when it is read (NeedsEveryFrame false), when the frame is read.
    virtual void Present(const DrawList& frame) = 0;
    // Whether every frame's draw list must be collected and presented (a window paints each one).
    // A backend that answers false reads the current frame only after FrameWanted().
    virtual bool NeedsEveryFrame() const { return true; }
    // Set by the engine: called by FrameWanted to collect and present a frame left uncollected.
    void SetFrameSource(std::function<void()> source) { frameSource_ = std::move(source); }

    // Reads back the last painted frame; the rectangle is in screen pixels (origin lower left).
    // Answers false when this backend cannot.
    virtual bool ReadPixels(const Rect& area, PixelImage& out) = 0;

    // The logical screen size in pixels that input positions and drawing use.
    virtual Vec2 ScreenSize() const = 0;

    // Sound output; null plays nothing.
    virtual AudioOutput* Audio() { return nullptr; }

    virtual std::string GetClipboard() const { return clipboard_; }
    // False when the text did not reach the desktop's clipboard (it is still kept for pasting
    // inside the game).
    virtual bool SetClipboard(const std::string& text) {
        clipboard_ = text;
        return true;
    }

protected:
    // Brings the presented frame up to date before it is read.
    void FrameWanted() const {
        if (frameSource_) frameSource_();
    }
    std::string clipboard_;

private:
    std::function<void()> frameSource_;
};

// Runs frames without a window: input comes from Inject, nothing is painted. ReadPixels gives the
// frame's clear colour, since there is no picture to read. Nothing is painted, so an engine that
// collects draw lists only when they are read need not hand it the others.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2 screen = {1080, 1920}) : screen_(screen) {}
    const char* Name() const override { return "headless"; }
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present(const DrawList& frame) override;
    bool ReadPixels(const Rect& area, PixelImage& out) override;
    Vec2 ScreenSize() const override { return screen_; }
    bool NeedsEveryFrame() const override { return false; }

    void Inject(const InputEvent& e) { pending_.push_back(e); }
    // Tests of a desktop whose clipboard refuses text switch this off.
    bool clipboardWorks = true;
    bool SetClipboard(const std::string& text) override {
        Backend::SetClipboard(text);
        return clipboardWorks;
    }
    // The last frame's draw list, so tests can see what would have been painted: the engine's own
    // list, which holds it until the next frame is collected.
    const DrawList& lastFrame() const {
        FrameWanted();
        return last_ ? *last_ : none_;
    }

private:
    Vec2 screen_;
    std::vector<InputEvent> pending_;
    const DrawList* last_ = nullptr;
    DrawList none_;
};

}  // namespace engine
