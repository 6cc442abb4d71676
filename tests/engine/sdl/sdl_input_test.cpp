// Window placement and input of the SDL backend: the letterboxed screen inside the window, and SDL
// events (pushed with SDL_PushEvent) arriving as input events in logical screen pixels.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/input.h"
#include "engine/sdl/sdl_backend.h"

namespace {

using engine::InputEvent;
using engine::InputKind;

// The driver is set before Create because SDL reads the variable when its video part starts.
// "dummy" needs no display, and the last argument replaces any value the environment already has.
// A failed start is only recorded here, with its reason, and null is returned, so a test has to
// check the result with ASSERT_TRUE before it uses it.
std::unique_ptr<engine::SdlBackend> MakeBackend(int w, int h) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlOptions options;
    options.offscreen = true;
    options.audio = false;
    options.windowWidth = w;
    options.windowHeight = h;
    std::string why;
    auto b = engine::SdlBackend::Create(options, &why);
    EXPECT_TRUE(b) << why;
    return b;
}

// Each call starts from an empty vector, so a test sees just the events that came in since its
// previous poll.
std::vector<InputEvent> Poll(engine::SdlBackend& b) {
    std::vector<InputEvent> out;
    b.PollEvents(out);
    return out;
}

// SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative value
// on an error. The ASSERT ends only this helper, not the test that calls it. A `which` of
// SDL_TOUCH_MOUSEID marks the event as one SDL made from a touch.
void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushMouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Only the key code is filled in. The scancode stays 0 from the initialiser, so the backend has to
// find the key by its code.
void PushKey(SDL_Keycode key, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Touch positions are fractions of the window from 0 to 1, origin upper left, not window points.
// The touch device is the same for each finger, so only fingerId tells them apart.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The 1080 x 1920 screen is scaled by the smaller of windowW / 1080 and windowH / 1920 and
// centred, and the mapping undoes that. In an 800 x 800 window the scale is 800 / 1920 = 0.4167,
// so the mouse at (100, 400) gives x = (100 - 175) / 0.4167 = -180 and y = 1920 - 400 / 0.4167 =
// 960.
struct MappingCase {
    const char* name;
    int windowW, windowH;
    int mouseX, mouseY;    // window points, origin upper left
    float screenX, screenY;  // logical screen, origin lower left
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class MouseMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(MouseMappingTest, PressArrivesAtTheLogicalPoint) {
    const MappingCase& c = GetParam();
    auto b = MakeBackend(c.windowW, c.windowH);
    ASSERT_TRUE(b);
    // Left in the queue, they would add to the one event expected below.
    Poll(*b);  // window events of the start
    PushMouseButton(SDL_MOUSEBUTTONDOWN, c.mouseX, c.mouseY);
    std::vector<InputEvent> events = Poll(*b);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputKind::PointerDown);
    EXPECT_NEAR(events[0].position.x, c.screenX, 0.5);
    EXPECT_NEAR(events[0].position.y, c.screenY, 0.5);
    EXPECT_EQ(events[0].pointerId, 0);
}

// A point in a bar is not clamped to the screen, hence the negative x of square_in_left_bar. In
// landscape_centre the height decides the scale, 540 / 1920 = 0.28125, which makes the screen
// 303.75 wide and leaves 808.125 on either side: (960 - 808.125) / 0.28125 = 540. The case names
// become test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, MouseMappingTest,
    ::testing::Values(
        // The default window: half the logical size, no bars.
        MappingCase{"centre", 540, 960, 270, 480, 540, 960},
        MappingCase{"upper_left", 540, 960, 0, 0, 0, 1920},
        MappingCase{"lower_right", 540, 960, 540, 960, 1080, 0},
        MappingCase{"full_size_window", 1080, 1920, 100, 1820, 100, 100},
        // A square window: the screen is 450 wide, with bars of 175 on both sides.
        MappingCase{"square_left_edge", 800, 800, 175, 0, 0, 1920},
        MappingCase{"square_centre", 800, 800, 400, 400, 540, 960},
        MappingCase{"square_bottom_right", 800, 800, 625, 800, 1080, 0},
        MappingCase{"square_in_left_bar", 800, 800, 100, 400, -180, 960},
        // A wide-and-short window: bars above and below.
        MappingCase{"landscape_centre", 1920, 540, 960, 270, 540, 960},
        MappingCase{"landscape_top", 2000, 960, 1000, 0, 540, 1920}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlWindow, ScreenIsLetterboxedInTheWindow) {
    auto b = MakeBackend(800, 800);
    ASSERT_TRUE(b);
    engine::Rect area = b->ScreenArea();
    EXPECT_NEAR(area.x, 175, 0.01);
    EXPECT_NEAR(area.y, 0, 0.01);
    EXPECT_NEAR(area.width, 450, 0.01);
    EXPECT_NEAR(area.height, 800, 0.01);

    engine::DrawList frame;
    // With no commands in the frame, the clear colour alone marks the screen: a red pixel belongs
    // to it, any other to a bar.
    frame.clearColor = {1, 0, 0, 1};
    b->Present(frame);
    engine::PixelImage win;
    ASSERT_TRUE(b->ReadWindowPixels(win));
    ASSERT_EQ(win.width, 800);
    ASSERT_EQ(win.height, 800);
    // Four bytes per pixel, rows from the top, and the first byte is red. The width of 800 is
    // written in, so the size checks above have to come first.
    auto red = [&](int x, int y) { return win.rgba[(static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4] > 200; };
    EXPECT_FALSE(red(50, 400));   // left bar
    EXPECT_FALSE(red(760, 400));  // right bar
    // The screen spans x 175 to 625, so these points lie 5 pixels inside its left, top and lower
    // right edges. Rows 5 and 795 also show that there is no bar above or below.
    EXPECT_TRUE(red(180, 400));
    EXPECT_TRUE(red(400, 5));
    EXPECT_TRUE(red(620, 795));
    // The logical screen itself stays the full 1080 x 1920.
    engine::PixelImage screen;
    ASSERT_TRUE(b->ReadPixels({0, 0, 1080, 1920}, screen));
    EXPECT_EQ(screen.width, 1080);
    EXPECT_EQ(screen.height, 1920);
}

// Two triangles, a-b-c2 and a-c2-d, share the diagonal from a to c2. Positions are logical with
// the origin lower left, and texture coordinate (0, 0) goes with the lower left corner. The kind
// is not set, so the command keeps the default of DrawCommand.
engine::DrawCommand Quad(engine::Rect r, engine::Color c, engine::SpritePtr sprite = nullptr) {
    engine::DrawCommand cmd;
    cmd.color = c;
    cmd.sprite = std::move(sprite);
    const engine::Vec2 a{r.x, r.y}, b{r.xMax(), r.y}, c2{r.xMax(), r.yMax()}, d{r.x, r.yMax()};
    cmd.vertices = {{a, {0, 0}}, {b, {1, 0}}, {c2, {1, 1}}, {a, {0, 0}}, {c2, {1, 1}}, {d, {0, 1}}};
    return cmd;
}

// RGB of a picture's pixel (column, row from the top).
std::array<int, 3> Pixel(const engine::PixelImage& img, int x, int y) {
    // There is no bounds check: x and y must lie inside the picture. The casts make the offset a
    // size_t product instead of an int one.
    const uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                                          static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2]};
}

// Each channel may be off by up to 6 of 255, which leaves room for rounding in colours and
// scaling.
bool Near(std::array<int, 3> got, std::array<int, 3> want) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[static_cast<std::size_t>(i)] - want[static_cast<std::size_t>(i)]) > 6) return false;
    return true;
}

// The window is painted straight at its own scale: the frame's quads and clips land where the
// scaled screen puts them, inside the bars.
TEST(SdlWindow, FrameIsPaintedAtTheWindowsScaleInsideTheBars) {
    auto b = MakeBackend(800, 800);  // the screen is 450 x 800 from x = 175
    ASSERT_TRUE(b);
    engine::DrawList frame;
    frame.clearColor = {0, 0, 1, 1};
    // In the window this covers x 175 to 400 and y 400 to 800, as 540 x 0.4167 = 225 and 960 x
    // 0.4167 = 400.
    frame.commands.push_back(Quad({0, 0, 540, 960}, {1, 0, 0, 1}));  // the lower left quarter
    engine::DrawCommand clip;
    clip.kind = engine::DrawCommand::Kind::ClipPush;
    clip.box = {540, 960, 540, 960};  // the upper right quarter
    frame.commands.push_back(clip);
    // The quad is as large as the whole screen, so only the clip keeps green out of the other
    // three quarters.
    frame.commands.push_back(Quad({0, 0, 1080, 1920}, {0, 1, 0, 1}));
    engine::DrawCommand unclip;
    unclip.kind = engine::DrawCommand::Kind::ClipPop;
    frame.commands.push_back(unclip);
    b->Present(frame);
    engine::PixelImage win;
    ASSERT_TRUE(b->ReadWindowPixels(win));
    const std::array<int, 3> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};
    // The samples sit 5 pixels inside the corners of the screen and on both sides of its centre at
    // (400, 400), so an edge that is off by more than that shows up. The two quarters without a
    // quad keep the blue clear colour, and the bars stay black although the frame is cleared to
    // blue.
    EXPECT_TRUE(Near(Pixel(win, 180, 795), red));
    EXPECT_TRUE(Near(Pixel(win, 395, 405), red));
    EXPECT_TRUE(Near(Pixel(win, 405, 395), green));
    EXPECT_TRUE(Near(Pixel(win, 620, 5), green));
    EXPECT_TRUE(Near(Pixel(win, 180, 5), blue));
    EXPECT_TRUE(Near(Pixel(win, 620, 795), blue));
    EXPECT_TRUE(Near(Pixel(win, 170, 400), black));
    EXPECT_TRUE(Near(Pixel(win, 630, 400), black));
    // A read back gets the frame at the screen's own size.
    engine::PixelImage screen;
    ASSERT_TRUE(b->ReadPixels({0, 0, 1080, 1920}, screen));
    EXPECT_TRUE(Near(Pixel(screen, 5, 1915), red));
    EXPECT_TRUE(Near(Pixel(screen, 535, 965), red));
    EXPECT_TRUE(Near(Pixel(screen, 545, 955), green));
    EXPECT_TRUE(Near(Pixel(screen, 5, 5), blue));
}

// Placeholder pictures are painted at the size the window shows them, and again at the screen's
// size once a read back needs them there; a flat rectangle needs no picture at all.
TEST(SdlWindow, PlaceholdersArePaintedAtTheSizeTheyAreShown) {
    auto b = MakeBackend(540, 960);  // half the screen's size
    ASSERT_TRUE(b);
    auto circle = std::make_shared<engine::Sprite>();
    circle->shape = engine::SpriteShape::Circle;
    circle->color = {0, 1, 0, 1};
    circle->size = {400, 400};
    auto flat = std::make_shared<engine::Sprite>();
    flat->shape = engine::SpriteShape::Rect;
    flat->color = {1, 0, 1, 1};
    flat->size = {300, 100};
    engine::DrawList frame;
    frame.commands.push_back(Quad({0, 0, 400, 400}, engine::Color::White(), circle));
    frame.commands.push_back(Quad({600, 0, 300, 100}, {1, 1, 0, 1}, flat));  // magenta times yellow: red
    b->Present(frame);
    engine::PixelImage win;
    ASSERT_TRUE(b->ReadWindowPixels(win));
    // Only the circle has a texture, 400 x 400 logical pixels at half scale, which is 200 x 200.
    EXPECT_EQ(b->SpriteTextureCount(), 1u);
    EXPECT_EQ(b->SpriteTexturePixels(), 200 * 200);
    // The circle's centre is at (200, 200) from the lower left, so it shows at x 100 and row 960 -
    // 100 = 860. The frame sets no clear colour, so {31, 26, 23} is the default one showing
    // through.
    EXPECT_TRUE(Near(Pixel(win, 100, 860), {0, 255, 0}));
    EXPECT_TRUE(Near(Pixel(win, 3, 957), {31, 26, 23}));  // the circle leaves its corner alone
    EXPECT_TRUE(Near(Pixel(win, 375, 935), {255, 0, 0}));

    engine::PixelImage screen;
    ASSERT_TRUE(b->ReadPixels({0, 0, 1080, 1920}, screen));
    // The count is still 1: the 400 x 400 picture takes the place of the smaller one and is not
    // kept beside it.
    EXPECT_EQ(b->SpriteTextureCount(), 1u);
    EXPECT_EQ(b->SpriteTexturePixels(), 400 * 400);
    EXPECT_TRUE(Near(Pixel(screen, 200, 1720), {0, 255, 0}));
    EXPECT_TRUE(Near(Pixel(screen, 6, 1913), {31, 26, 23}));
    // The flat quad spans x 600 to 900 and the lowest 100 rows, 1820 to 1919. Two samples lie just
    // inside opposite corners, the third just past the right edge.
    EXPECT_TRUE(Near(Pixel(screen, 601, 1919), {255, 0, 0}));
    EXPECT_TRUE(Near(Pixel(screen, 899, 1821), {255, 0, 0}));
    EXPECT_TRUE(Near(Pixel(screen, 901, 1870), {31, 26, 23}));
}

TEST(SdlInput, MouseDragIsPressMovesAndRelease) {
    auto b = MakeBackend(540, 960);
    ASSERT_TRUE(b);
    Poll(*b);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    PushMouseMotion(150, 120);
    PushMouseButton(SDL_MOUSEBUTTONUP, 200, 140);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT);  // not the finger
    std::vector<InputEvent> e = Poll(*b);
    // Four events went in; the right button gives none.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, InputKind::PointerDown);
    EXPECT_EQ(e[1].kind, InputKind::PointerMove);
    EXPECT_EQ(e[2].kind, InputKind::PointerUp);
    // This window has no bars and a scale of 0.5, so each window point counts for two logical
    // pixels and y is turned over: (150, 120) becomes (300, 1680).
    EXPECT_NEAR(e[1].position.x, 300, 0.5);
    EXPECT_NEAR(e[1].position.y, 1920 - 240, 0.5);
    EXPECT_NEAR(e[2].position.x, 400, 0.5);
    EXPECT_NEAR(e[2].position.y, 1920 - 280, 0.5);
}

TEST(SdlInput, TouchesGetPointerIdsAndTheirMouseCopiesAreDropped) {
    auto b = MakeBackend(540, 960);
    ASSERT_TRUE(b);
    Poll(*b);
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    PushFinger(SDL_FINGERDOWN, 78, 0.25f, 0.75f);
    PushFinger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 79, 1.0f, 1.0f);  // takes the freed id
    std::vector<InputEvent> e = Poll(*b);
    // Six events went in, and the mouse copy is the one missing. Finger 77 has id 0 and finger 78
    // id 1. Once 77 is lifted, finger 79 gets 0 while 78 still holds 1.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].kind, InputKind::PointerDown);
    EXPECT_EQ(e[0].pointerId, 0);
    EXPECT_NEAR(e[0].position.x, 540, 0.5);
    EXPECT_NEAR(e[0].position.y, 960, 0.5);
    EXPECT_EQ(e[1].pointerId, 1);
    // The window has the screen's proportions, so the fractions scale directly: 0.25 x 1080 = 270
    // and (1 - 0.75) x 1920 = 480.
    EXPECT_NEAR(e[1].position.x, 270, 0.5);
    EXPECT_NEAR(e[1].position.y, 480, 0.5);
    EXPECT_EQ(e[2].kind, InputKind::PointerMove);
    EXPECT_EQ(e[2].pointerId, 0);
    EXPECT_NEAR(e[2].position.y, 1440, 0.5);
    EXPECT_EQ(e[3].kind, InputKind::PointerUp);
    EXPECT_EQ(e[3].pointerId, 0);
    EXPECT_EQ(e[4].kind, InputKind::PointerDown);
    EXPECT_EQ(e[4].pointerId, 0);
    EXPECT_NEAR(e[4].position.x, 1080, 0.5);
    EXPECT_NEAR(e[4].position.y, 0, 0.5);
}

TEST(SdlInput, KeysTextAndQuit) {
    auto b = MakeBackend(540, 960);
    ASSERT_TRUE(b);
    Poll(*b);
    // Both Enter keys give the same Return, while letters and digits arrive as their character
    // codes.
    const std::vector<std::pair<SDL_Keycode, int>> keys = {
        {SDLK_ESCAPE, engine::Key::Escape}, {SDLK_BACKSPACE, engine::Key::Backspace}, {SDLK_RETURN, engine::Key::Return},
        {SDLK_KP_ENTER, engine::Key::Return}, {SDLK_LEFT, engine::Key::Left}, {SDLK_RIGHT, engine::Key::Right},
        {SDLK_UP, engine::Key::Up}, {SDLK_DOWN, engine::Key::Down}, {SDLK_F1, engine::Key::F1},
        {SDLK_SPACE, engine::Key::Space}, {SDLK_a, 'a'}, {SDLK_5, '5'}};
    // Polling after each key ties a wrong or missing event to the key that caused it.
    for (auto [sdl, want] : keys) {
        PushKey(sdl);
        std::vector<InputEvent> e = Poll(*b);
        ASSERT_EQ(e.size(), 1u) << "key " << sdl;
        EXPECT_EQ(e[0].kind, InputKind::KeyDown);
        EXPECT_EQ(e[0].key, want) << "key " << sdl;
    }
    PushKey(SDLK_ESCAPE, false);
    PushKey(SDLK_LSHIFT);  // no key of ours
    std::vector<InputEvent> e = Poll(*b);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, InputKind::KeyUp);
    EXPECT_EQ(e[0].key, engine::Key::Escape);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text is one character of three UTF-8 bytes and has to arrive unchanged. SDL_strlcpy
    // keeps within the event's fixed buffer and ends it with a zero.
    SDL_strlcpy(text.text.text, "\xe4\xbd\xa0", sizeof(text.text.text));
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    e = Poll(*b);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, InputKind::TextInput);
    EXPECT_EQ(e[0].text, "\xe4\xbd\xa0");
    EXPECT_EQ(e[1].kind, InputKind::Quit);
}

// The last three bytes are one UTF-8 character, so the round trip covers more than ASCII.
TEST(SdlInput, ClipboardKeepsText) {
    auto b = MakeBackend(540, 960);
    ASSERT_TRUE(b);
    b->SetClipboard("invite code \xe9\x87\x91");
    EXPECT_EQ(b->GetClipboard(), "invite code \xe9\x87\x91");
}

TEST(SdlBackendStart, NothingToReadBeforeTheFirstFrame) {
    auto b = MakeBackend(540, 960);
    ASSERT_TRUE(b);
    engine::PixelImage img;
    // No frame has been presented yet, so the read has to report failure.
    EXPECT_FALSE(b->ReadPixels({0, 0, 10, 10}, img));
    EXPECT_STREQ(b->Name(), "sdl-offscreen");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(b->ScreenSize(), (engine::Vec2{1080, 1920}));
}

// MakeBackend expects a start that works, so Create is called directly here. A width of 0 must
// give a null pointer and a reason in `why`.
TEST(SdlBackendStart, BadSizesAreRefused) {
    engine::SdlOptions options;
    options.offscreen = true;
    options.windowWidth = 0;
    std::string why;
    EXPECT_FALSE(engine::SdlBackend::Create(options, &why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
