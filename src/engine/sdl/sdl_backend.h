// The backend of the windowed game: an SDL2 window that shows the logical portrait screen
// letterboxed, painted from each frame's draw list, with mouse, touch and keyboard input, the
// clipboard and SDL_mixer sound. Off screen it runs on SDL's dummy video driver with a software
// renderer, so a run without a display still paints real pictures for screen captures.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/backend.h"

namespace engine {

struct SdlOptions {
    bool offscreen = false;       // SDL's dummy video driver: nothing is shown, everything is painted
    int windowWidth = 540;        // window size in window points
    int windowHeight = 960;
    std::string title = "Bistro";
    Vec2 screenSize{1080, 1920};  // the logical screen the game draws on
    bool audio = true;            // open the sound device; when it fails the game plays silently
    // Open it when the next frame starts after one was shown, rather than before the window
    // shows anything: the mixer's libraries and the sound server take as long as the rest of a
    // launch. Sounds started meanwhile keep their clocks and reach the device once it is open.
    bool audioAfterFirstFrame = false;
    // Start SDL's video and open the window on a thread of its own while the caller goes on
    // (loading the game's tables meanwhile); the first call that needs the window waits for it,
    // and WaitStarted tells whether it opened. Only for SDL's own renderer (no GPU, see
    // NoGpu in the source); else the window opens in Create as usual.
    bool startAside = false;
};

class SdlBackend : public Backend {
public:
    // Starts SDL and opens the window; null, with the reason in *error, when SDL cannot. Started
    // aside, it answers at once and WaitStarted says later whether the window opened.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string* error = nullptr);
    // Waits for a start aside to end; false, with the reason in *error, when the window did not
    // open (the backend then paints and reads nothing). True at once for a backend started in Create.
    bool WaitStarted(std::string* error = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* Name() const override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present(const DrawList& frame) override;
    bool ReadPixels(const Rect& area, PixelImage& out) override;
    Vec2 ScreenSize() const override;
    AudioOutput* Audio() override;
    std::string GetClipboard() const override;
    bool SetClipboard(const std::string& text) override;

    bool offscreen() const;
    // Where the logical screen is shown in the window's output pixels (origin upper left): the
    // largest centred rectangle of the screen's shape, with black bars around it.
    Rect ScreenArea() const;
    // A window point (as SDL reports the mouse) as a logical screen point (origin lower left).
    Vec2 WindowToScreen(float x, float y) const;
    // What the window shows, bars included: RGBA rows from the top at the window's output size.
    bool ReadWindowPixels(PixelImage& out);
    std::string RendererName() const;
    // Textures held for sprites' pictures, and their pixels.
    std::size_t SpriteTextureCount() const;
    long long SpriteTexturePixels() const;

private:
    SdlBackend();
    // The last frame painted into the window's back buffer at the window's scale, bars around it.
    void PaintWindow();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
