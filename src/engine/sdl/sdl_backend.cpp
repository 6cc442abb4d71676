#include "engine/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/sdl/sdl_audio_output.h"
#include "engine/sdl/sdl_extra_libraries.h"
#include "engine/sdl/sdl_painter.h"

namespace engine {
namespace {

int g_liveBackends = 0;

int MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F1: return Key::F1;
        default: break;
    }
    // Printable keys report their character (SDL's key codes of ASCII keys are the characters).
    if (k > 32 && k < 127) return static_cast<int>(k);
    return 0;
}

// No GPU the window could draw with: no render node of a graphics driver (nor NVIDIA's own
// device, nor WSL's). OpenGL then runs on the CPU (Mesa's llvmpipe), whose start alone takes
// longer than the whole game's, for 40 MB more; SDL's own software renderer paints the window's
// frame buffer at once. A renderer asked for by name (SDL_RENDER_DRIVER) is left to SDL.
bool NoGpu() {
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) return false;
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidiactl", ec) || std::filesystem::exists("/dev/dxg", ec)) return false;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with("renderD")) return false;
    return true;
}

}  // namespace

struct SdlBackend::Impl {
    SdlOptions options;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The logical screen at its own size, made and painted only when it is read back (a screen
    // capture): the window is painted straight at its own scale.
    SDL_Texture* frame = nullptr;
    std::unique_ptr<SdlPainter> painter;
    std::unique_ptr<SdlAudioOutput> audio;
    // Started aside: the thread starting SDL's video, then whether it did and why not.
    std::thread starting;
    std::atomic<bool> startEnded{false};
    bool startedOk = false;
    std::string startError;
    bool StartVideo(std::string& why);
    void FinishStart();
    // A start aside still running.
    bool Starting() const { return starting.joinable() && !startEnded; }
    // The scale a frame is expected to be shown at in the window being opened.
    float ExpectedScale() const {
        const Vec2 s = options.screenSize;
        return std::min(static_cast<float>(options.windowWidth) / s.x, static_cast<float>(options.windowHeight) / s.y);
    }
    // Waits for a start aside to end; whether SDL's video and the window are there.
    bool Started() {
        if (starting.joinable()) {
            starting.join();
            if (startedOk) FinishStart();
        }
        return startedOk;
    }
    bool audioDue = false;    // the sound device opens at the start of the next frame after one is shown
    bool frameShown = false;
    void OpenAudio();
    // The last frame handed over. The engine keeps one draw list and refills it just before the
    // next Present, so the list stays what this frame draws until then.
    const DrawList* last = nullptr;
    bool frameCurrent = false;  // the screen texture holds the last frame

    // Paints the last frame (there must be one) into the screen texture, made the first time.
    bool PaintScreenTexture();
    std::map<SDL_FingerID, int> fingers;  // active touches and the pointer id each was given

    int FingerPointer(SDL_FingerID id, bool down) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        if (!down) return -1;
        int p = 0;
        for (bool taken = true; taken; ++p) {
            taken = false;
            for (auto& [f, used] : fingers)
                if (used == p) taken = true;
            if (!taken) break;
        }
        fingers[id] = p;
        return p;
    }
};

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<SdlBackend> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (options.screenSize.x < 1 || options.screenSize.y < 1 || options.windowWidth < 1 || options.windowHeight < 1)
        return fail("the screen and window sizes must be positive");

    std::unique_ptr<SdlBackend> b(new SdlBackend());
    Impl& m = *b->impl_;
    m.options = options;
    // An OpenGL context stays with the thread that made it: only SDL's own renderer starts aside.
    if (options.startAside && !options.offscreen && NoGpu()) {
        // The painter is there meanwhile, to paint what it can of the first frame ahead.
        m.painter = std::make_unique<SdlPainter>(nullptr, static_cast<int>(std::lround(options.screenSize.x)),
                                                 static_cast<int>(std::lround(options.screenSize.y)));
        m.starting = std::thread([&m] {
            m.startedOk = m.StartVideo(m.startError);
            m.startEnded = true;
        });
        return b;
    }
    std::string why;
    m.startedOk = m.StartVideo(why);
    if (!m.startedOk) return fail(why);
    m.FinishStart();
    return b;
}

bool SdlBackend::Impl::StartVideo(std::string& why) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        bool dummy = driver && std::strcmp(driver, "dummy") == 0;
        if (dummy != options.offscreen) {
            why = fmt::format("SDL video already runs on the {} driver", driver ? driver : "unknown");
            return false;
        }
    }
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        why = fmt::format("SDL video did not start: {}", SDL_GetError());
        return false;
    }
    videoStarted = true;
    ++g_liveBackends;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.windowWidth, options.windowHeight, flags);
    if (!window) {
        why = fmt::format("SDL could not open a window: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window, 90, 160);

    if (!options.offscreen) {
        if (NoGpu()) {
            // Shown as it is painted, not through an OpenGL texture as SDL would otherwise do.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        why = fmt::format("SDL could not make a renderer: {}", SDL_GetError());
        return false;
    }
    return true;
}

void SdlBackend::Impl::FinishStart() {
    const int w = static_cast<int>(std::lround(options.screenSize.x));
    const int h = static_cast<int>(std::lround(options.screenSize.y));
    if (painter) painter->Attach(renderer);
    else painter = std::make_unique<SdlPainter>(renderer, w, h);
    if (!painter->fonts().ok()) Log::Warning("sdl: no font found; texts are not drawn");
    if (options.audio && options.audioAfterFirstFrame) audioDue = true;
    else if (options.audio) OpenAudio();
}

bool SdlBackend::WaitStarted(std::string* error) {
    Impl& m = *impl_;
    if (!m.Started() && error) *error = m.startError;
    return m.startedOk;
}

void SdlBackend::Impl::OpenAudio() {
    audioDue = false;
    std::string why;
    audio = SdlAudioOutput::Open(&why);
    if (!audio) Log::Warning("sound: {}; the game plays silently", why);
}

SdlBackend::~SdlBackend() {
    Impl& m = *impl_;
    if (m.starting.joinable()) m.starting.join();
    m.audio.reset();
    m.painter.reset();
    if (m.frame) SDL_DestroyTexture(m.frame);
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
    if (m.videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (--g_liveBackends == 0) {
            if (const sdl_extra::ImageLibrary* images = sdl_extra::ImageIfOpen()) images->Quit();
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }
}

const char* SdlBackend::Name() const { return impl_->options.offscreen ? "sdl-offscreen" : "sdl"; }
bool SdlBackend::offscreen() const { return impl_->options.offscreen; }
Vec2 SdlBackend::ScreenSize() const { return impl_->options.screenSize; }
AudioOutput* SdlBackend::Audio() { return impl_->audio.get(); }

std::string SdlBackend::RendererName() const {
    if (!impl_->Started()) return {};
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return {};
    return info.name ? info.name : "";
}

std::size_t SdlBackend::SpriteTextureCount() const { return impl_->Started() ? impl_->painter->SpriteTextureCount() : 0; }
long long SdlBackend::SpriteTexturePixels() const { return impl_->Started() ? impl_->painter->SpriteTexturePixels() : 0; }

Rect SdlBackend::ScreenArea() const {
    int ow = 0, oh = 0;
    if (impl_->Started()) SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh);
    const Vec2 s = impl_->options.screenSize;
    if (ow <= 0 || oh <= 0) return {0, 0, s.x, s.y};
    const float scale = std::min(static_cast<float>(ow) / s.x, static_cast<float>(oh) / s.y);
    const float w = s.x * scale, h = s.y * scale;
    return {(static_cast<float>(ow) - w) / 2, (static_cast<float>(oh) - h) / 2, w, h};
}

Vec2 SdlBackend::WindowToScreen(float x, float y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (!impl_->Started()) return {x, impl_->options.screenSize.y - y};
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh);
    // High-density displays have more output pixels than window points.
    const float px = ww > 0 ? x * static_cast<float>(ow) / static_cast<float>(ww) : x;
    const float py = wh > 0 ? y * static_cast<float>(oh) / static_cast<float>(wh) : y;
    const Rect area = ScreenArea();
    const Vec2 s = impl_->options.screenSize;
    const float scale = area.width / s.x;
    if (scale <= 0) return {px, s.y - py};
    return {(px - area.x) / scale, s.y - (py - area.y) / scale};
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    Impl& m = *impl_;
    // No window yet: no input either; the frame is made meanwhile.
    if (m.Starting() || !m.Started()) return;
    if (m.audioDue && m.frameShown) m.OpenAudio();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m.window, &ww, &wh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({InputKind::Quit, {}, 0, 0, {}});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events of their own.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                {
                    Vec2 p = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(p) : InputEvent::Up(p));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.push_back(InputEvent::Move(WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = m.FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (id < 0) break;
                Vec2 p = WindowToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                if (e.type == SDL_FINGERDOWN) {
                    out.push_back(InputEvent::Down(p, id));
                } else if (e.type == SDL_FINGERMOTION) {
                    out.push_back(InputEvent::Move(p, id));
                } else {
                    out.push_back(InputEvent::Up(p, id));
                    m.fingers.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if ((e.key.keysym.mod & KMOD_CTRL && e.key.keysym.sym == SDLK_v) ||
                    (e.key.keysym.mod & KMOD_SHIFT && e.key.keysym.sym == SDLK_INSERT))
                    out.push_back(InputEvent::Key(Key::Paste, e.type == SDL_KEYDOWN));
                else if (int k = MapKey(e.key.keysym.sym))
                    out.push_back(InputEvent::Key(k, e.type == SDL_KEYDOWN));
                break;
            case SDL_TEXTINPUT:
                out.push_back(InputEvent::Text(e.text.text));
                break;
            default:
                break;
        }
    }
}

bool SdlBackend::Impl::PaintScreenTexture() {
    const int w = static_cast<int>(std::lround(options.screenSize.x));
    const int h = static_cast<int>(std::lround(options.screenSize.y));
    if (!frame) {
        frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!frame) {
            Log::Warning("sdl: no {}x{} texture to read the screen from: {}", w, h, SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer, frame);
    painter->Paint(*last);
    SDL_SetRenderTarget(renderer, nullptr);
    frameCurrent = true;
    return true;
}

void SdlBackend::PaintWindow() {
    Impl& m = *impl_;
    SDL_SetRenderTarget(m.renderer, nullptr);
    SDL_RenderSetViewport(m.renderer, nullptr);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    if (!m.last) return;
    // The frame is painted in screen points, scaled and moved onto the letterboxed area: SDL's
    // viewport is given in scaled points.
    const Rect a = ScreenArea();
    const Vec2 s = m.options.screenSize;
    const float scale = a.width / s.x;
    if (scale <= 0) return;
    SDL_RenderSetScale(m.renderer, scale, scale);
    const SDL_Rect view{static_cast<int>(std::lround(a.x / scale)), static_cast<int>(std::lround(a.y / scale)),
                        static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    SDL_RenderSetViewport(m.renderer, &view);
    m.painter->Paint(*m.last, scale);
    SDL_RenderSetViewport(m.renderer, nullptr);
    SDL_RenderSetScale(m.renderer, 1, 1);
}

void SdlBackend::Present(const DrawList& frame) {
    Impl& m = *impl_;
    if (m.Starting()) m.painter->PaintAhead(frame, m.ExpectedScale());
    if (!m.Started()) return;
    m.last = &frame;
    m.frameCurrent = false;
    m.frameShown = true;
    // Off screen nobody sees the window; the read backs paint what they need.
    if (m.options.offscreen) return;
    PaintWindow();
    SDL_RenderPresent(m.renderer);
}

bool SdlBackend::ReadPixels(const Rect& area, PixelImage& out) {
    Impl& m = *impl_;
    if (!m.Started() || !m.last) return false;
    if (!m.frameCurrent && !m.PaintScreenTexture()) return false;
    const Vec2 s = m.options.screenSize;
    const int sw = static_cast<int>(std::lround(s.x)), sh = static_cast<int>(std::lround(s.y));
    // Screen rectangle (origin lower left) to texture rows (origin upper left), inside the screen.
    int x0 = std::max(0, static_cast<int>(std::lround(area.x)));
    int x1 = std::min(sw, static_cast<int>(std::lround(area.xMax())));
    int y0 = std::max(0, static_cast<int>(std::lround(s.y - area.yMax())));
    int y1 = std::min(sh, static_cast<int>(std::lround(s.y - area.y)));
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    out.width = r.w;
    out.height = r.h;
    out.rgba.assign(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4, 0);
    SDL_SetRenderTarget(m.renderer, m.frame);
    const int rc = SDL_RenderReadPixels(m.renderer, &r, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), r.w * 4);
    SDL_SetRenderTarget(m.renderer, nullptr);
    if (rc != 0) {
        Log::Warning("sdl: reading the screen failed: {}", SDL_GetError());
        return false;
    }
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

bool SdlBackend::ReadWindowPixels(PixelImage& out) {
    Impl& m = *impl_;
    int ow = 0, oh = 0;
    if (!m.Started() || SDL_GetRendererOutputSize(m.renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
    // Painted again rather than read after presenting: a presented back buffer may be undefined.
    PaintWindow();
    out.width = ow;
    out.height = oh;
    out.rgba.assign(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh) * 4, 0);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), ow * 4) != 0) return false;
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

std::string SdlBackend::GetClipboard() const {
    if (impl_->Started() && SDL_HasClipboardText()) {
        if (char* t = SDL_GetClipboardText()) {
            std::string s = t;
            SDL_free(t);
            return s;
        }
    }
    return clipboard_;
}

bool SdlBackend::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (!impl_->Started()) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Debug("sdl: clipboard not set: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
