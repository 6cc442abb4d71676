/*
 * Picks the engine backend for a run and reports the outcome in a BackendChoice: the backend
 * itself, a line to show the user, and an error when a window was wanted but cannot be had. SDL is
 * tried first where it is built in; off screen, the headless backend stands in when SDL cannot be
 * created. The on-demand variant puts off creating SDL by handing the same choice to
 * PaintOnDemandBackend as a factory.
 */
#include "app/backend_choice.h"

#include <cstdio>

#include "app/paint_on_demand_backend.h"

#ifdef BISTRO_HAVE_SDL
#include "engine/sdl/sdl_backend.h"
#endif

namespace bistro_app {

BackendChoice ChooseBackend(bool offscreen, bool audio, bool startAside) {
    BackendChoice c;
#ifdef BISTRO_HAVE_SDL
    engine::SdlOptions options;
    options.offscreen = offscreen;
    options.audio = audio;
    options.audioAfterFirstFrame = true;
    options.startAside = startAside;
    std::string why;
    if (std::unique_ptr<engine::SdlBackend> sdl = engine::SdlBackend::Create(options, &why)) {
        // Takes the choice as a parameter rather than capturing c, because with startAside it runs
        // after this function has returned its result.
        auto tell = [offscreen](BackendChoice& choice, engine::SdlBackend& b) {
            std::string why;
            if (!b.WaitStarted(&why)) {
                choice.error = "cannot open the game window: " + why;
                return false;
            }
            choice.says = (offscreen ? "drawing off screen (SDL " : "playing in a window (SDL ") + b.RendererName() +
                          " renderer)";
            return true;
        };
        c.drawsPictures = true;
        if (startAside) {
            engine::SdlBackend* b = sdl.get();
            // The raw pointer stays valid when the unique_ptr is moved into c.backend, but finish
            // must be called while that backend is still alive.
            c.finish = [tell, b](BackendChoice& choice) { return tell(choice, *b); };
        } else {
            tell(c, *sdl);
        }
        c.backend = std::move(sdl);
        return c;
    }
    if (!offscreen) {
        c.error = "cannot open the game window: " + why;
        return c;
    }
    c.says = "SDL cannot draw off screen (" + why + "); using the headless backend, screenshots show only the background";
#else
    if (!offscreen) {
        c.error = "this build has no window (built without SDL); use --headless";
        return c;
    }
    (void)audio;
    c.says = "this build has no SDL; using the headless backend, screenshots show only the background";
#endif
    c.backend = std::make_unique<engine::HeadlessBackend>();
    return c;
}

BackendChoice ChooseOffscreenOnDemand() {
    BackendChoice c;
    const engine::Vec2 screen{1080, 1920};
#ifdef BISTRO_HAVE_SDL
    c.says = "running off screen; a frame is painted (SDL, off screen) only when it is read back";
    c.drawsPictures = true;
    c.backend = std::make_unique<PaintOnDemandBackend>(
        []() -> std::unique_ptr<engine::Backend> {
            BackendChoice sdl = ChooseBackend(/*offscreen=*/true, /*audio=*/false);
            // Here says holds the reason for falling back to headless; it is printed because the
            // outer choice has already been returned with its own text.
            if (!sdl.drawsPictures) std::printf("bistro: %s\n", sdl.says.c_str());
            return std::move(sdl.backend);
        },
        screen);
#else
    c.says = "this build has no SDL; using the headless backend, screenshots show only the background";
    c.backend = std::make_unique<engine::HeadlessBackend>(screen);
#endif
    return c;
}

}  // namespace bistro_app
