// Frames painted off screen by the SDL backend (dummy video driver, software renderer), read back
// from the PNG files Application::CaptureScreen writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/application.h"
#include "engine/core/png.h"
#include "engine/core/scene_object.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/ui/renderer.h"
#include "support/headless_fixture.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Rect;
using engine::Vec2;

// An opaque screen colour, channels 0 to 255. Alpha is left out: At drops the fourth byte of a
// pixel, so the comparisons below judge colour alone.
struct Rgb {
    int r, g, b;
};

// Hands the backend a fixed list of commands each frame.
class FixedItem : public engine::RenderItem {
public:
    // Set by a test before it paints. EmitDraw copies from this list and leaves it as it is, so
    // the same picture comes out on each later frame until the test assigns a new list.
    std::vector<DrawCommand> commands;
    // A default key is enough here, since the fixture registers a single item and nothing else has
    // to be ordered against it, except in the skeleton test, where this item emits nothing.
    engine::SortKey renderSortKey() const override { return {}; }
    // Appends to the list instead of replacing it, so commands that other render items have
    // already put there survive. The order of the vector is kept, which the overpainting and
    // clipping tests depend on.
    void EmitDraw(engine::DrawList& out, const engine::RenderContext&) override {
        out.commands.insert(out.commands.end(), commands.begin(), commands.end());
    }
};

// Builds an axis-aligned rectangle as two triangles that share the diagonal from lower left to
// upper right. Without a sprite the quad is flat colour; with one, the command colour multiplies
// the sprite's.
DrawCommand Quad(Rect r, Color c, engine::SpritePtr sprite = nullptr) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.color = c;
    cmd.sprite = std::move(sprite);
    const Vec2 a{r.x, r.y}, b{r.xMax(), r.y}, c2{r.xMax(), r.yMax()}, d{r.x, r.yMax()};
    // Texture coordinates have v = 0 at the bottom edge and v = 1 at the top, matching the y-up
    // screen. Tests mirror a picture by replacing u with 1 - u or v with 1 - v. The lower left
    // corner must stay first, because one test reads vertices[0] as the quad's origin.
    cmd.vertices = {{a, {0, 0}}, {b, {1, 0}}, {c2, {1, 1}}, {a, {0, 0}}, {c2, {1, 1}}, {d, {0, 1}}};
    return cmd;
}

// Makes a text command with a single run. Colour and size go on the run and not on the command, so
// a test that wants bold or italic changes runs[0], while rotation and outline are set on the
// command itself.
DrawCommand Text(std::string text, Rect box, engine::TextAlign align = engine::TextAlign::MiddleCenter,
                 int size = 80, Color color = Color::White()) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    engine::TextRun run;
    run.text = std::move(text);
    run.fontSize = size;
    run.color = color;
    cmd.runs.push_back(run);
    cmd.box = box;
    cmd.align = align;
    return cmd;
}

// Starts a clip that lasts until the matching Unclip. A push inside another push narrows the area
// further, so pushes and pops in a command list have to balance.
DrawCommand Clip(Rect box) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::ClipPush;
    cmd.box = box;
    return cmd;
}

DrawCommand Unclip() {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::ClipPop;
    return cmd;
}

// Describes a placeholder: a sprite with no imagePath, which the backend paints from its shape,
// colour and size. Tests that need a label, outline or picture set it on their own copy of the
// result.
engine::SpritePtr MakeSprite(engine::SpriteShape shape, Color color, Vec2 size = {200, 200}) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "TestSprite";
    s->shape = shape;
    s->color = color;
    s->size = size;
    return s;
}

// The draw list's default clear colour, as 8-bit values.
constexpr Rgb kClear{31, 26, 23};

// Gives a test its own backend, application and temporary directory. A test fills item_.commands,
// calls Capture for one painted frame, and then probes the image with At or FindInk, both in
// screen coordinates with y up.
class SdlFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the backend is created, since SDL picks its video driver when video
        // starts. The final 1 overwrites a value already in the environment, so a developer's own
        // setting does not open a real window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::SdlOptions options;
        options.offscreen = true;
        options.audio = false;
        std::string why;
        auto backend = engine::SdlBackend::Create(options, &why);
        // A failed assertion here returns from SetUp with app_ still null. GoogleTest still runs
        // TearDown after that, which is why TearDown tests app_ before using it.
        ASSERT_TRUE(backend) << why;
        data_ = std::make_unique<bistro_test::TempDir>();
        engine::AppConfig config;
        config.dataDir = data_->path();
        app_ = std::make_unique<engine::Application>(config, std::move(backend));
        // The renderer is given the address of a fixture member, so item_ has to be unregistered
        // while both it and the application are still alive.
        app_->renderer().Register(&item_);
    }
    // Order matters: the item leaves the renderer first, then the application goes, and the
    // directory it was configured with goes last. One test calls TearDown and SetUp by hand to get
    // a new backend, so the pair has to work more than once on the same fixture object.
    void TearDown() override {
        if (app_) app_->renderer().Unregister(&item_);
        app_.reset();
        data_.reset();
    }

    // Paints one frame of the item's commands and reads the PNG the capture wrote.
    engine::PixelImage Capture() {
        // The same file name is used for each capture in a test, so a later frame overwrites the
        // earlier file. The pixels are already in memory by then, because the file is read before
        // Capture returns.
        const std::string path = data_->File("frame.png");
        bool done = false, ok = false;
        // The request is made before the Tick that paints the frame. The callback writes to locals
        // by reference, so it has to run before this function returns; the check on done shows
        // that it ran during the Tick.
        app_->CaptureScreen(path, [&](bool success) {
            done = true;
            ok = success;
        });
        app_->Tick(1.0f / 60);
        // These are EXPECT checks because the ASSERT macros return without a value and so cannot
        // be used in a function that returns an image.
        EXPECT_TRUE(done);
        EXPECT_TRUE(ok);
        engine::PixelImage img;
        EXPECT_TRUE(engine::ReadPngFile(path, img));
        // The tests' coordinates and FindInk's default area are written for a 1080 x 1920 screen,
        // so a different size would make them probe the wrong places.
        EXPECT_EQ(img.width, 1080);
        EXPECT_EQ(img.height, 1920);
        return img;
    }

    // The pixel covering screen point (x, y), origin lower left.
    static Rgb At(const engine::PixelImage& img, int x, int y) {
        // Image rows run from the top while screen y runs from the bottom. With a height of 1920,
        // y = 0 is row 1919 and y = 1919 is row 0. Nothing is range checked, so x and y must lie
        // within the image.
        const int row = img.height - 1 - y;
        const uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(img.width) +
                                              static_cast<std::size_t>(x)) * 4;
        return {p[0], p[1], p[2]};
    }

    // Compares channel by channel, so a single channel outside the tolerance is enough to fail.
    // With the default 4, (255,0,0) matches (251,4,0) but not (250,0,0).
    static bool Near(Rgb a, Rgb b, int tolerance = 4) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    // Bounds (screen pixels) of pixels whose colour is far from the clear colour; count of them.
    struct Ink {
        // The starting bounds are inverted so that the first ink pixel replaces all four. With no
        // ink, max stays at -1 and below min, so tests check count before they trust the bounds.
        int count = 0;
        int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    };
    // The lower edges of the area are included and the upper ones are not: Rect(0, 0, 1080, 1920)
    // visits x from 0 to 1079. The area must lie on the screen, since At does not check.
    static Ink FindInk(const engine::PixelImage& img, Rect area = Rect(0, 0, 1080, 1920)) {
        Ink ink;
        // The wide tolerance of 40 drops faint antialiased fringes. Against the clear colour
        // (31,26,23), a grey of (60,60,60) differs by at most 37 and is background, while
        // (70,70,70) differs by 44 in green and counts as ink.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
                if (!Near(At(img, x, y), kClear, 40)) {
                    ++ink.count;
                    ink.minX = std::min(ink.minX, x);
                    ink.maxX = std::max(ink.maxX, x);
                    ink.minY = std::min(ink.minY, y);
                    ink.maxY = std::max(ink.maxY, y);
                }
        return ink;
    }

    // Members are destroyed in reverse order, so item_ would go before app_. TearDown has already
    // unregistered it and reset the application by then.
    std::unique_ptr<bistro_test::TempDir> data_;
    std::unique_ptr<engine::Application> app_;
    FixedItem item_;
};

::testing::AssertionResult IsColour(Rgb got, Rgb want, int tolerance = 4) {
    // The same per-channel rule as Near, which a free function cannot reach because it is a
    // protected member of the fixture. Returning an AssertionResult lets a failed EXPECT_TRUE
    // print both colours.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << "), want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

TEST_F(SdlFrameTest, FlatQuadLandsOnItsScreenPixelsWithYUp) {
    // Covers x from 100 to 300 and y from 200 to 500. The probes below sit one or two pixels
    // inside and outside those edges, so a shift of a few pixels fails the test, while exact
    // rounding on the edge itself is not pinned down.
    item_.commands = {Quad({100, 200, 200, 300}, {1, 0, 0, 1})};
    engine::PixelImage img = Capture();
    EXPECT_TRUE(IsColour(At(img, 200, 350), {255, 0, 0}));
    EXPECT_TRUE(IsColour(At(img, 101, 201), {255, 0, 0}));
    EXPECT_TRUE(IsColour(At(img, 298, 498), {255, 0, 0}));
    EXPECT_TRUE(IsColour(At(img, 98, 350), kClear));
    EXPECT_TRUE(IsColour(At(img, 200, 198), kClear));
    EXPECT_TRUE(IsColour(At(img, 200, 502), kClear));
    // Painted with y down, the quad would be here instead.
    EXPECT_TRUE(IsColour(At(img, 200, 1920 - 350), kClear));
}

TEST_F(SdlFrameTest, LaterCommandsPaintOverEarlierOnesAndAlphaBlends) {
    // The white square lies wholly within the blue one, so (200,200) is blue if the list is
    // painted in the wrong order. The half-transparent quad stands apart, over bare background.
    item_.commands = {Quad({0, 0, 400, 400}, {0, 0, 1, 1}), Quad({100, 100, 200, 200}, {1, 1, 1, 1}),
                      Quad({600, 0, 200, 200}, {1, 0, 0, 0.5f})};
    engine::PixelImage img = Capture();
    EXPECT_TRUE(IsColour(At(img, 50, 50), {0, 0, 255}));
    // The next value is the blend at alpha 0.5: red 127.5 + 15.5 = 143, green 26 / 2 = 13, blue 23
    // / 2 = 11.5, taken as 12. The tolerance of 6 leaves room for rounding in the blend.
    EXPECT_TRUE(IsColour(At(img, 200, 200), {255, 255, 255}));
    // Half red over the clear colour.
    EXPECT_TRUE(IsColour(At(img, 700, 100), {143, 13, 12}, 6));
}

TEST_F(SdlFrameTest, PlaceholderSpriteShowsItsShapeTintedByTheCommandColour) {
    // The green comes from the sprite with a white command colour, and the blue below from the
    // command with a white sprite, so each side of the multiplication is tested alone.
    auto circle = MakeSprite(engine::SpriteShape::Circle, {0, 1, 0, 1});
    auto square = MakeSprite(engine::SpriteShape::Rect, Color::White());
    item_.commands = {Quad({100, 100, 200, 200}, Color::White(), circle),
                      Quad({500, 100, 200, 200}, {0, 0, 1, 1}, square)};
    engine::PixelImage img = Capture();
    EXPECT_TRUE(IsColour(At(img, 200, 200), {0, 255, 0}));
    // The circle leaves its quad's corners alone.
    EXPECT_TRUE(IsColour(At(img, 104, 104), kClear));
    // The circle has radius 100 about (200,200). This point is 95 away on both axes, about 134
    // from the centre, so it is inside the quad but outside the circle.
    EXPECT_TRUE(IsColour(At(img, 295, 295), kClear));
    // White sprite times a blue command colour.
    EXPECT_TRUE(IsColour(At(img, 600, 200), {0, 0, 255}));
    // Two pixels in from the corner, where a rectangle still has paint and a circle would not.
    EXPECT_TRUE(IsColour(At(img, 502, 102), {0, 0, 255}));
}

// Paints the same six sprites by two routes, added over several frames and then all at once on a
// new backend, and requires identical bytes. The sprites live in the test's own list, so they
// outlast the first backend.
TEST_F(SdlFrameTest, PlaceholdersNewToAFramePaintTheSameSideBySideAsOneAtATime) {
    // Big enough together to be painted on worker threads when they come in one frame.
    std::vector<DrawCommand> all;
    const engine::SpriteShape shapes[] = {engine::SpriteShape::Circle,   engine::SpriteShape::Star,
                                          engine::SpriteShape::Triangle, engine::SpriteShape::Diamond,
                                          engine::SpriteShape::Ring,     engine::SpriteShape::Ellipse};
    // Lays the sprites out three to a row: i % 3 gives x = 20, 370 or 720 and i / 3 gives y = 300
    // or 1000. At 330 x 250 none overlap, and the rightmost ends at 1050, on the screen. Colour
    // changes with i as well as shape, so two swapped sprites would show.
    for (int i = 0; i < 6; ++i) {
        auto sprite = std::make_shared<engine::Sprite>(*MakeSprite(
            shapes[i], {0.2f * static_cast<float>(i), 0.5f, 1.0f - 0.1f * static_cast<float>(i), 1}, {330, 250}));
        sprite->outline = {0.1f, 0.1f, 0.1f, 1};
        all.push_back(Quad({20.0f + 350.0f * static_cast<float>(i % 3), 300.0f + 700.0f * static_cast<float>(i / 3), 330, 250},
                           Color::White(), sprite));
    }
    // One at a time: each frame brings a single new sprite, painted as it is met.
    for (std::size_t n = 1; n <= all.size(); ++n) {
        item_.commands.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        Capture();
    }
    // Painted once more with nothing new in the list, so this frame shows the six sprites as they
    // were prepared one by one.
    const engine::PixelImage alone = Capture();
    // A new backend, all six new in its first frame.
    TearDown();
    // item_ belongs to the fixture and is not rebuilt here; SetUp only registers it again with the
    // new application. GoogleTest's own TearDown at the end of the test then cleans up this second
    // set.
    SetUp();
    item_.commands = all;
    const engine::PixelImage together = Capture();
    // The comparison has no tolerance: one differing byte fails it. Both images come from the same
    // machine and renderer, so no allowance for fonts or platforms is needed.
    ASSERT_EQ(alone.rgba.size(), together.rgba.size());
    EXPECT_TRUE(alone.rgba == together.rgba);
    // Every shape is there, not an empty frame twice.
    for (const DrawCommand& cmd : all) {
        // Quad stores the lower left corner first, so this is the origin of the sprite's cell. A
        // cell holds 82,500 pixels and the check asks for more than 15,000, a bar low enough for
        // thin shapes such as the ring.
        const Vec2 corner = cmd.vertices[0].position;
        EXPECT_GT(FindInk(together, Rect(corner.x, corner.y, 330, 250)).count, 15000) << corner.x << "," << corner.y;
    }
}

TEST_F(SdlFrameTest, PlaceholderLabelIsDrawnOnTheSprite) {
    auto plain = MakeSprite(engine::SpriteShape::Rect, Color::White(), {300, 200});
    // A copy, so that the label does not also appear on the plain sprite, which serves as the
    // control.
    auto labelled = std::make_shared<engine::Sprite>(*plain);
    labelled->label = "Chef";
    labelled->labelColor = Color::Black();
    item_.commands = {Quad({100, 100, 300, 200}, Color::White(), plain), Quad({500, 100, 300, 200}, Color::White(), labelled)};
    engine::PixelImage img = Capture();
    // Counts dark pixels in a 300 x 200 area that matches the quad exactly. The clear colour has a
    // red of 31 and would count as dark too, so the area must not reach past the quad; the zero
    // expected for the plain sprite confirms that it does not.
    auto dark = [&](int x0) {
        int n = 0;
        for (int y = 100; y < 300; ++y)
            for (int x = x0; x < x0 + 300; ++x)
                if (At(img, x, y).r < 100) ++n;
        return n;
    };
    EXPECT_EQ(dark(100), 0);
    EXPECT_GT(dark(500), 300);
    // The label sits in the middle, the sprite's edges stay white.
    EXPECT_TRUE(IsColour(At(img, 505, 105), {255, 255, 255}));
}

// Labels shrink until their longest word fits on a line: they wrap between words only.
struct LabelCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits and underscores, without spaces.
    const char* name;
    const char* label;
    Vec2 size;
    // Bands of text expected from top to bottom.
    int lines;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

// The frame fixture already derives from ::testing::Test, so only the parameter interface is
// added. The other parameterised fixtures below are built the same way.
class SdlLabelTest : public SdlFrameTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SdlLabelTest, LabelWrapsOnlyBetweenWordsAndStaysOnTheSprite) {
    const LabelCase c = GetParam();
    auto sprite = std::make_shared<engine::Sprite>(*MakeSprite(engine::SpriteShape::Rect, Color::White(), c.size));
    sprite->label = c.label;
    sprite->labelColor = Color::Black();
    // Drawn at its own pixel size, so the screen shows the placeholder's pixels one to one.
    const Rect at{100, 600, c.size.x, c.size.y};
    item_.commands = {Quad(at, Color::White(), sprite)};
    engine::PixelImage img = Capture();
    // Lines of text are bands of rows holding ink, with blank rows between them.
    int lines = 0, minX = 1 << 30, maxX = -1;
    bool inLine = false;
    // Walks the rows from the top of the sprite down. The gap under the dot of an i does not split
    // a line, because taller letters in the same line fill those rows; a new label needs such a
    // letter too if it has dotted ones.
    for (int y = static_cast<int>(at.yMax()) - 1; y >= static_cast<int>(at.y); --y) {
        bool ink = false;
        for (int x = static_cast<int>(at.x); x < static_cast<int>(at.xMax()); ++x)
            if (At(img, x, y).r < 128) {
                ink = true;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        // Counts a line at the change from a blank row to an inked one. Rows marked blank, ink,
        // ink, blank, ink give 2.
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    EXPECT_EQ(lines, c.lines);
    // Guards the width checks below: with no ink the bounds are still at their starting values and
    // the width would be a large negative number.
    ASSERT_GE(maxX, minX) << "no label drawn";
    // Ink may span nine tenths of the sprite, plus one pixel for rounding. A sprite 160 wide
    // allows 145 pixels, and the check after it asks for more than 64.
    EXPECT_LE(maxX - minX + 1, static_cast<int>(c.size.x * 0.9f) + 1);
    // Still a label one can read, not shrunk to nothing.
    EXPECT_GT(maxX - minX + 1, static_cast<int>(c.size.x * 0.4f));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, SdlLabelTest,
    ::testing::Values(LabelCase{"TwoWordsOnTwoLines", "Sizzling Steak", {160, 160}, 2},
                      LabelCase{"OneLongWordOnOneLine", "Extraordinary", {160, 160}, 1},
                      LabelCase{"ShortWordOnASmallSprite", "Stove", {60, 40}, 1},
                      LabelCase{"ShortWordsShareALine", "Ice Tea", {300, 120}, 1},
                      LabelCase{"ThreeWordsInANarrowColumn", "Sweet Potato Pudding", {110, 300}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A label stays inside its shape: on a diamond or a star it is kept to the room in the middle,
// not to the sprite's whole box.
struct ShapeLabelCase {
    const char* name;
    engine::SpriteShape shape;
    const char* label;
    Vec2 size;
};

// Shows the case by name in failure messages, as for the label cases above.
void PrintTo(const ShapeLabelCase& c, std::ostream* os) { *os << c.name; }

class SdlShapeLabelTest : public SdlFrameTest, public ::testing::WithParamInterface<ShapeLabelCase> {};

// Finds the label by comparing a labelled sprite with an unlabelled twin pixel by pixel, then
// looks up each changed pixel on the twin. If the twin is not white there, the label has spilled
// over the edge of the shape.
TEST_P(SdlShapeLabelTest, LabelInkLiesOnTheShape) {
    const ShapeLabelCase c = GetParam();
    auto plain = MakeSprite(c.shape, Color::White(), c.size);
    auto labelled = std::make_shared<engine::Sprite>(*plain);
    labelled->label = c.label;
    labelled->labelColor = Color::Black();
    // Each at its own pixel size, one above the other.
    const Rect a{100, 300, c.size.x, c.size.y}, b{100, 900, c.size.x, c.size.y};
    item_.commands = {Quad(a, Color::White(), plain), Quad(b, Color::White(), labelled)};
    engine::PixelImage img = Capture();
    int ink = 0, off = 0;
    for (int y = 0; y < static_cast<int>(c.size.y); ++y)
        for (int x = 0; x < static_cast<int>(c.size.x); ++x) {
            // The unlabelled twin, used both to detect ink and to tell whether this point is on
            // the shape.
            const Rgb without = At(img, static_cast<int>(a.x) + x, static_cast<int>(a.y) + y);
            // Ink: what the label changed.
            if (Near(At(img, static_cast<int>(b.x) + x, static_cast<int>(b.y) + y), without, 24)) continue;
            // Counted so that the test cannot pass without a label: with no ink at all, off would
            // be 0 as well.
            ++ink;
            // The same point of the shape without its label is the shape's white, well inside.
            if (!Near(without, {255, 255, 255}, 8)) ++off;
        }
    EXPECT_GT(ink, 100) << "the label is drawn";
    EXPECT_EQ(off, 0) << "label pixels off the shape";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SdlShapeLabelTest,
    ::testing::Values(ShapeLabelCase{"Diamond", engine::SpriteShape::Diamond, "Secret", {220, 220}},
                      ShapeLabelCase{"Star", engine::SpriteShape::Star, "Fresh", {220, 220}},
                      ShapeLabelCase{"Circle", engine::SpriteShape::Circle, "Patience", {160, 120}},
                      ShapeLabelCase{"Triangle", engine::SpriteShape::Triangle, "Up", {160, 160}},
                      ShapeLabelCase{"Ellipse", engine::SpriteShape::Ellipse, "Tea Time", {200, 110}}),
    [](const auto& info) { return std::string(info.param.name); });

// Share of the label pixels (near white) of two same-sized screen areas that agree, the second
// read mirrored left to right when asked.
double LabelAgreement(const engine::PixelImage& img, Rect a, Rect b, bool mirrored) {
    // Repeats At's row flip, since a free function cannot call the fixture's protected members.
    // All three channels must be above 200, which keeps out the blue bodies and the skin-coloured
    // face, whose blue is 189.
    auto white = [&](int x, int y) {
        const int row = img.height - 1 - y;
        const uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(img.width) +
                                              static_cast<std::size_t>(x)) * 4;
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    };
    int agree = 0, any = 0;
    // Only the first area's size is used, so the second must be at least as large and on the
    // screen.
    const int w = static_cast<int>(a.width), h = static_cast<int>(a.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool p = white(static_cast<int>(a.x) + x, static_cast<int>(a.y) + y);
            // When mirrored, the second area is read from its right edge inwards: with a width of
            // 160, column 0 is compared with column 159 and column 1 with 158.
            const bool q = white(static_cast<int>(b.x) + (mirrored ? w - 1 - x : x), static_cast<int>(b.y) + y);
            // Points that are white in neither area are ignored. Otherwise the large plain
            // background would push the share close to 1 whatever the label looked like. With 1000
            // points white in either and 900 in both, the result is 0.9.
            if (p || q) {
                ++any;
                agree += p == q;
            }
        }
    // Areas with no white at all give 0. That fails a "greater than" check but passes a "less
    // than" one, so the tests use the two together.
    return any ? static_cast<double>(agree) / any : 0;
}

TEST_F(SdlFrameTest, MirroredPlaceholderStillReadsItsLabel) {
    auto sprite = std::make_shared<engine::Sprite>(*MakeSprite(engine::SpriteShape::RoundRect, {0.3f, 0.5f, 0.8f, 1}, {160, 280}));
    sprite->label = "C1";
    sprite->labelColor = Color::White();
    const Rect plain{100, 800, 160, 280}, copied{400, 800, 160, 280}, fanned{700, 800, 160, 280};
    DrawCommand upright = Quad(plain, Color::White(), sprite);
    // Mirrored left to right as a rectangle copy, and as free triangles (a fan about the centre).
    DrawCommand mirrored = Quad(copied, Color::White(), sprite);
    // Swaps left and right in the texture and leaves v alone. The quad's corners stay where they
    // were, so it is still a plain rectangle on the screen.
    for (auto& v : mirrored.vertices) v.uv.x = 1 - v.uv.x;
    DrawCommand fan = Quad(fanned, Color::White(), sprite);
    const Vec2 c{fanned.x + fanned.width / 2, fanned.y + fanned.height / 2};
    const Vec2 corner[4] = {{fanned.x, fanned.y}, {fanned.xMax(), fanned.y}, {fanned.xMax(), fanned.yMax()}, {fanned.x, fanned.yMax()}};
    // Gives a point its mirrored texture coordinate: the left edge gets u = 1, the right edge u =
    // 0 and the centre 0.5. The fan therefore shows the same picture as the mirrored quad through
    // different triangles.
    auto uvOf = [&](Vec2 p) { return Vec2{1 - (p.x - fanned.x) / fanned.width, (p.y - fanned.y) / fanned.height}; };
    fan.vertices.clear();
    for (int k = 0; k < 4; ++k) {
        // Each triangle joins the centre to two neighbouring corners. The remainder closes the
        // fan: at k = 3 the next corner is number 0. That makes four triangles and twelve vertices
        // in place of the usual six.
        const Vec2 p = corner[k], q = corner[(k + 1) % 4];
        fan.vertices.insert(fan.vertices.end(), {{c, uvOf(c)}, {p, uvOf(p)}, {q, uvOf(q)}});
    }
    item_.commands = {upright, mirrored, fan};
    engine::PixelImage img = Capture();
    // The label reads as on the upright sprite, not mirrored.
    EXPECT_GT(LabelAgreement(img, plain, copied, false), 0.95);
    // If the label had been painted mirrored, this reading would match almost fully. It also shows
    // that the label is lopsided enough for the check above to mean something.
    EXPECT_LT(LabelAgreement(img, plain, copied, true), 0.8);
    EXPECT_GT(LabelAgreement(img, plain, fanned, false), 0.9);
    EXPECT_LT(LabelAgreement(img, plain, fanned, true), 0.8);
}

// The same label rule, reached through the skeleton component. item_ emits nothing in this test;
// the two figures come from scene objects that the application paints.
TEST_F(SdlFrameTest, AFigureTurnedToFaceTheOtherWayKeepsItsLabelReadable) {
    auto parsed = engine::ParseSkeletonData(R"({"size": [160, 280], "pivot": [0.5, 0], "pixelsPerUnit": 1,
        "skins": [{"name": "C1", "shape": "roundrect", "color": "#4f86c6", "label": "C1", "labelColor": "#ffffff",
                   "parts": [{"name": "face", "shape": "circle", "offset": [0, 225], "size": [110, 110], "color": "#ffe0bd"}]}]})",
                                            "figure.json", "figure");
    // Both figures share this data, so nothing can be tested if the text does not parse.
    ASSERT_TRUE(parsed.data);
    for (int i = 0; i < 2; ++i) {
        auto* obj = engine::SceneObject::Create(i ? "Turned" : "Upright");
        // The pivot is at the middle of the bottom edge and one unit is one pixel, so a body
        // placed at x = 300 covers 220 to 380 and one at x = 600 covers 520 to 680. Both stand on
        // y = 800.
        obj->transform().SetLocalPosition({i ? 600.0f : 300.0f, 800, 0});
        auto* figure = obj->AddComponent<engine::SkeletonAnimation>();
        figure->SetSkeletonData(parsed.data);
        figure->initialSkinName = "C1";
        figure->Initialize(true);
        // Set after Initialize and on the second figure only, so the two differ in nothing but
        // their facing and position.
        figure->flipX = i == 1;
    }
    engine::PixelImage img = Capture();
    // Bodies stand on their pivots, 160 x 280 pixels; the face sits over the label's upper part.
    const Rect upright{220, 800, 160, 170}, turned{520, 800, 160, 170};
    // The compared areas are 170 high because the face starts there: its centre is 225 above the
    // pivot and its radius is 55. The areas hold just the part of the label that the face leaves
    // uncovered.
    EXPECT_GT(LabelAgreement(img, upright, turned, false), 0.95);
    EXPECT_LT(LabelAgreement(img, upright, turned, true), 0.8);
}

TEST_F(SdlFrameTest, RealImageIsDrawnTheRightWayUp) {
    // 4 x 4: the top two rows blue, the bottom two yellow.
    engine::PixelImage pic;
    pic.width = 4;
    pic.height = 4;
    // Rows are written from the top of the picture, the order PixelImage uses. Four bytes go in
    // for each pixel, and the last one, 255, makes it opaque.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            bool top = row < 2;
            pic.rgba.insert(pic.rgba.end(), {uint8_t(top ? 0 : 255), uint8_t(top ? 0 : 255), uint8_t(top ? 255 : 0), 255});
        }
    const std::string file = data_->File("pic.png");
    ASSERT_TRUE(engine::WritePngFile(file, pic));
    // A green circle is the base for both sprites. Green is not in the picture, so it can only
    // mean that the placeholder was painted.
    auto sprite = MakeSprite(engine::SpriteShape::Circle, {0, 1, 0, 1});
    auto real = std::make_shared<engine::Sprite>(*sprite);
    real->imagePath = file;
    auto missing = std::make_shared<engine::Sprite>(*sprite);
    missing->imagePath = data_->File("no-such-picture.png");
    item_.commands = {Quad({100, 100, 400, 400}, Color::White(), real), Quad({600, 100, 400, 400}, Color::White(), missing)};
    engine::PixelImage img = Capture();
    // The quad covers y from 100 to 500, so 450 lies in its upper half and 150 in its lower. A
    // picture drawn upside down would swap blue and yellow.
    EXPECT_TRUE(IsColour(At(img, 300, 450), {0, 0, 255}));
    EXPECT_TRUE(IsColour(At(img, 300, 150), {255, 255, 0}));
    // A picture that cannot be read falls back to the description.
    EXPECT_TRUE(IsColour(At(img, 800, 300), {0, 255, 0}));
}

TEST_F(SdlFrameTest, MirroredTextureCoordinatesFlipThePicture) {
    engine::PixelImage pic;
    pic.width = 4;
    pic.height = 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            bool top = row < 2, left = col < 2;
            // Gives each quarter its own colour: (0,255,255) upper left, (0,0,255) upper right,
            // (255,255,0) lower left and (255,0,0) lower right. Whichever way the picture is
            // turned, a single probe tells which quarter it has hit.
            pic.rgba.insert(pic.rgba.end(), {uint8_t(top ? 0 : 255), uint8_t(left ? 255 : 0), uint8_t(top ? 255 : 0), 255});
        }
    const std::string file = data_->File("quarters.png");
    ASSERT_TRUE(engine::WritePngFile(file, pic));
    auto sprite = MakeSprite(engine::SpriteShape::Rect, Color::White());
    auto real = std::make_shared<engine::Sprite>(*sprite);
    real->imagePath = file;
    DrawCommand mirrored = Quad({100, 100, 400, 400}, Color::White(), real);
    // Mirroring both ways is a half turn, so each corner of the quad shows the diagonally opposite
    // quarter of the picture.
    for (auto& v : mirrored.vertices) v.uv = {1 - v.uv.x, 1 - v.uv.y};
    item_.commands = {mirrored};
    engine::PixelImage img = Capture();
    // Upside down and left to right: the picture's lower right quarter (yellow-red) now at the upper left.
    EXPECT_TRUE(IsColour(At(img, 200, 400), {255, 0, 0}));
    EXPECT_TRUE(IsColour(At(img, 400, 400), {255, 255, 0}));
    EXPECT_TRUE(IsColour(At(img, 200, 200), {0, 0, 255}));
    EXPECT_TRUE(IsColour(At(img, 400, 200), {0, 255, 255}));
}

// A picture file of side x side pixels in four coloured quarters (kQuarter, from the top rows), and
// a sprite that draws it.
const Rgb kQuarter[2][2] = {{{0, 255, 255}, {0, 0, 255}}, {{255, 255, 0}, {255, 0, 0}}};  // [lower][right]

// Writes the picture and returns a sprite that points to it, or null if the file could not be
// written, which callers check before use. The file has to exist for as long as the sprite may be
// loaded from it.
std::shared_ptr<engine::Sprite> QuartersSprite(const std::string& file, int side) {
    engine::PixelImage pic;
    pic.width = side;
    pic.height = side;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            // The two comparisons serve as indexes 0 and 1. With side = 4, rows 0 and 1 are the
            // upper half and rows 2 and 3 the lower; an even side keeps the quarters equal.
            const Rgb c = kQuarter[row >= side / 2][col >= side / 2];
            pic.rgba.insert(pic.rgba.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255});
        }
    if (!engine::WritePngFile(file, pic)) return nullptr;
    auto real = std::make_shared<engine::Sprite>(*MakeSprite(engine::SpriteShape::Rect, Color::White()));
    real->imagePath = file;
    return real;
}

// One mirror at a time: a quad mirrored left to right must not come out upside down (a mirror
// in both ways alone cannot tell the two apart).
struct MirrorCase {
    const char* name;
    bool acrossX, acrossY;  // texture coordinates mirrored left to right, top to bottom
    // Together with side this sets the scale. The defaults enlarge a 4 pixel picture to 400, while
    // the later cases shrink 160 to 48 or draw 160 at its own size.
    int picture = 4;        // pixels a side of the picture
    float side = 400;       // of the quad on the screen
};

void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class SdlMirrorTest : public SdlFrameTest, public ::testing::WithParamInterface<MirrorCase> {};

// Probes the middle of each quarter of the quad, far from the seams where neighbouring colours
// blend when the picture is scaled.
TEST_P(SdlMirrorTest, EachMirroredQuarterLandsWhereTheMirrorSends) {
    // 4 x 4 quarters, from the picture's top rows: blue-green (upper left), blue (upper right),
    // yellow (lower left), red (lower right).
    const MirrorCase m = GetParam();
    auto real = QuartersSprite(data_->File("quarters.png"), m.picture);
    ASSERT_NE(real, nullptr);
    const auto& quarter = kQuarter;
    DrawCommand mirrored = Quad({100, 100, m.side, m.side}, Color::White(), real);
    for (auto& v : mirrored.vertices) {
        if (m.acrossX) v.uv.x = 1 - v.uv.x;
        if (m.acrossY) v.uv.y = 1 - v.uv.y;
    }
    item_.commands = {mirrored};
    engine::PixelImage img = Capture();
    for (int lower = 0; lower < 2; ++lower)
        for (int right = 0; right < 2; ++right) {
            // Quarter centres lie at 25% and 75% of the side: x = 200 and 400 for a side of 400,
            // or 112 and 136 for a side of 48. Below, y swaps the two fractions, since lower means
            // a smaller y.
            const int x = 100 + static_cast<int>(m.side * (right ? 0.75f : 0.25f));
            const int y = 100 + static_cast<int>(m.side * (lower ? 0.25f : 0.75f));
            // The != flips an index when that axis is mirrored. For leftToRight, the upper left
            // probe has lower = 0 and right = 0, giving quarter[0][1], the picture's upper right,
            // which is blue.
            const Rgb want = quarter[lower != m.acrossY][right != m.acrossX];
            EXPECT_TRUE(IsColour(At(img, x, y), want)) << (lower ? "lower " : "upper ") << (right ? "right" : "left");
        }
}

INSTANTIATE_TEST_SUITE_P(Mirrors, SdlMirrorTest,
                         ::testing::Values(MirrorCase{"none", false, false}, MirrorCase{"leftToRight", true, false},
                                           MirrorCase{"topToBottom", false, true}, MirrorCase{"both", true, true},
                                           MirrorCase{"leftToRightShrunk", true, false, 160, 48},
                                           MirrorCase{"topToBottomShrunk", false, true, 160, 48},
                                           MirrorCase{"leftToRightSameSize", true, false, 160, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture on a turned quad keeps its way up: its quarters turn with the quad.
struct TurnCase {
    const char* name;
    // Small angles matter: at 4 degrees an edge 48 pixels long climbs only about 3, so the quad is
    // nearly a rectangle on the screen but must not be treated as one.
    float degrees;  // counter-clockwise
    int picture;    // pixels a side
    float side;     // of the quad on the screen
    bool mirrored;  // texture coordinates mirrored left to right
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class SdlTurnTest : public SdlFrameTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SdlTurnTest, TurnedQuadKeepsThePictureTheRightWayUp) {
    const TurnCase t = GetParam();
    auto real = QuartersSprite(data_->File("quarters.png"), t.picture);
    ASSERT_NE(real, nullptr);
    const auto& quarter = kQuarter;
    const Vec2 centre{540, 960};
    const float rad = t.degrees * 3.14159265f / 180, cs = std::cos(rad), sn = std::sin(rad);
    // Maps a point of the unturned quad to the screen: scale by the side, rotate, then move to the
    // centre. Because y points up, a positive angle turns counter-clockwise. The vertices and the
    // probes both go through it, so they cannot drift apart.
    auto place = [&](float x, float y) {  // x, y in -0.5..0.5 of the quad
        x *= t.side;
        y *= t.side;
        return Vec2{centre.x + x * cs - y * sn, centre.y + x * sn + y * cs};
    };
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.color = Color::White();
    cmd.sprite = real;
    // Mirroring swaps the u of the left and right corners; v is the same in both cases.
    const float u0 = t.mirrored ? 1.0f : 0.0f, u1 = 1 - u0;
    const engine::DrawVertex ll{place(-0.5f, -0.5f), {u0, 0}}, ul{place(-0.5f, 0.5f), {u0, 1}},
        ur{place(0.5f, 0.5f), {u1, 1}}, lr{place(0.5f, -0.5f), {u1, 0}};
    // Split along the same diagonal as in Quad but wound clockwise, where Quad winds
    // counter-clockwise.
    cmd.vertices = {ll, ul, ur, ll, ur, lr};
    item_.commands = {cmd};
    engine::PixelImage img = Capture();
    for (int lower = 0; lower < 2; ++lower)
        for (int right = 0; right < 2; ++right) {
            // The probe turns with the quad. At 180 degrees with a side of 48, the upper left
            // point, 12 left and 12 above the centre, lands at about (552, 948), to the lower
            // right on the screen.
            const Vec2 p = place(right ? 0.25f : -0.25f, lower ? -0.25f : 0.25f);
            // The angle plays no part here, because the probe has already been turned. Only the
            // left-right index can flip, as these cases have no mirror from top to bottom.
            const Rgb want = quarter[lower][right != t.mirrored];
            EXPECT_TRUE(IsColour(At(img, static_cast<int>(p.x), static_cast<int>(p.y)), want, 8))
                << (lower ? "lower " : "upper ") << (right ? "right" : "left");
        }
}

INSTANTIATE_TEST_SUITE_P(Turns, SdlTurnTest,
                         ::testing::Values(TurnCase{"slightlyLarge", 4, 160, 400, false},
                                           TurnCase{"slightlySmall", 4, 160, 48, false},
                                           TurnCase{"slightlyBackSmall", -4, 160, 48, false},
                                           TurnCase{"slightlyMirroredSmall", 4, 160, 48, true},
                                           TurnCase{"halfSmall", 180, 160, 48, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlFrameTest, FreeTrianglesKeepTheirTextureEvenWhenLarge) {
    // Not rectangles: a rotated square and one wide triangle over a large texture.
    auto wide = MakeSprite(engine::SpriteShape::Rect, {0.2f, 0.6f, 1.0f, 1}, {1080, 400});
    // The empty rectangle is a stand-by: Quad supplies the kind, colour and sprite, and the six
    // vertices are replaced below.
    DrawCommand diamond = Quad({0, 0, 0, 0}, Color::White(), MakeSprite(engine::SpriteShape::Rect, {1, 0.5f, 0, 1}));
    const Vec2 c{540, 1500};
    // The corners lie 200 pixels below, right of, above and left of the centre, so the sprite is
    // seen turned by 45 degrees.
    const Vec2 p[4] = {{c.x, c.y - 200}, {c.x + 200, c.y}, {c.x, c.y + 200}, {c.x - 200, c.y}};
    diamond.vertices = {{p[0], {0, 0}}, {p[1], {1, 0}}, {p[2], {1, 1}}, {p[0], {0, 0}}, {p[2], {1, 1}}, {p[3], {0, 1}}};
    DrawCommand triangle;
    triangle.kind = DrawCommand::Kind::Triangles;
    triangle.sprite = wide;
    // A base 1080 wide at y = 100 and a tip at (540, 1000). Its colour is left at the command's
    // default, and the expected values below are the sprite's own: 0.2, 0.6 and 1.0 times 255 give
    // 51, 153 and 255.
    triangle.vertices = {{{0, 100}, {0, 0}}, {{1080, 100}, {1, 0}}, {{540, 1000}, {0.5f, 1}}};
    item_.commands = {diamond, triangle};
    engine::PixelImage img = Capture();
    EXPECT_TRUE(IsColour(At(img, 540, 1500), {255, 128, 0}, 6));
    EXPECT_TRUE(IsColour(At(img, 540, 1720), kClear));
    // Inside the square's bounding box but outside the square: 180 + 180 is more than the 200 its
    // edges allow. Painting the whole box would fail here.
    EXPECT_TRUE(IsColour(At(img, 720, 1680), kClear));
    // Ten pixels above the base the triangle runs from x = 6 to 1074, so these probes are well
    // inside. They run across the full width and then up the middle, so a gap anywhere along the
    // way shows up.
    for (int x = 60; x < 1020; x += 40) EXPECT_TRUE(IsColour(At(img, x, 110), {51, 153, 255}, 6)) << "x " << x;
    for (int y = 120; y < 980; y += 40) EXPECT_TRUE(IsColour(At(img, 540, y), {51, 153, 255}, 6)) << "y " << y;
    // At y = 900 the triangle is only 120 wide, from 480 to 600, so this point is in its bounding
    // box but outside the shape.
    EXPECT_TRUE(IsColour(At(img, 100, 900), kClear));
}

TEST_F(SdlFrameTest, TextIsDrawnInsideItsBox) {
    const Rect box{140, 900, 800, 200};
    item_.commands = {Text("Bistro", box)};
    engine::PixelImage img = Capture();
    Ink all = FindInk(img);
    Ink inside = FindInk(img, box);
    EXPECT_GT(all.count, 500);
    // Equal counts over the whole screen and over the box mean that no ink fell outside it.
    EXPECT_EQ(all.count, inside.count);
    // Centred both ways.
    EXPECT_NEAR((all.minX + all.maxX) / 2.0, 540, 12);
    EXPECT_NEAR((all.minY + all.maxY) / 2.0, 1000, 14);
    // A line of 80 px text, several letters wide.
    EXPECT_GT(all.maxX - all.minX, 150);
    EXPECT_GT(all.maxY - all.minY, 40);
    EXPECT_LT(all.maxY - all.minY, 100);
}

struct TextAlignCase {
    engine::TextAlign align;
    // Expected third of the box that holds the middle of the ink.
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 top, 1 middle, 2 bottom
};

// This suite has no name generator, so its tests are numbered and this text is what tells them
// apart in a failure message.
void PrintTo(const TextAlignCase& c, std::ostream* os) { *os << "align " << static_cast<int>(c.align); }

class SdlTextAlignTest : public SdlFrameTest, public ::testing::WithParamInterface<TextAlignCase> {};

TEST_P(SdlTextAlignTest, TextSitsWhereItsAlignmentSays) {
    const Rect box{100, 500, 880, 900};
    item_.commands = {Text("Menu", box, GetParam().align, 60)};
    engine::PixelImage img = Capture();
    Ink ink = FindInk(img);
    ASSERT_GT(ink.count, 100);
    const double cx = (ink.minX + ink.maxX) / 2.0, cy = (ink.minY + ink.maxY) / 2.0;
    const double thirdW = box.width / 3, thirdH = box.height / 3;
    // Dividing by a third of the box and cutting off the fraction gives 0, 1 or 2. The box starts
    // at 100 and is 880 wide, so a centre at 540 gives 440 / 293.3 = 1.5, column 1.
    EXPECT_EQ(static_cast<int>((cx - box.x) / thirdW), GetParam().column) << "centre x " << cx;
    // Measured down from the top edge, because row 0 is the top one while y grows upwards. A
    // centre at 950 gives (1400 - 950) / 300 = 1.5, row 1.
    EXPECT_EQ(static_cast<int>((box.yMax() - cy) / thirdH), GetParam().row) << "centre y " << cy;
    EXPECT_EQ(FindInk(img, box).count, ink.count);
}

INSTANTIATE_TEST_SUITE_P(Aligns, SdlTextAlignTest,
                         ::testing::Values(TextAlignCase{engine::TextAlign::UpperLeft, 0, 0},
                                           TextAlignCase{engine::TextAlign::UpperRight, 2, 0},
                                           TextAlignCase{engine::TextAlign::MiddleCenter, 1, 1},
                                           TextAlignCase{engine::TextAlign::LowerLeft, 0, 2},
                                           TextAlignCase{engine::TextAlign::LowerCenter, 1, 2},
                                           TextAlignCase{engine::TextAlign::LowerRight, 2, 2}));

TEST_F(SdlFrameTest, LongTextWrapsToTheBoxWidth) {
    const Rect box{300, 600, 480, 800};
    item_.commands = {Text("the quick brown fox jumps over the lazy dog", box, engine::TextAlign::UpperLeft, 60)};
    engine::PixelImage img = Capture();
    Ink ink = FindInk(img);
    ASSERT_GT(ink.count, 500);
    // The bounds are those of the box: 300 on the left and 300 + 480 = 780 on the right.
    EXPECT_GE(ink.minX, 300);
    EXPECT_LE(ink.maxX, 780);
    // Four or more lines of 60 px text.
    EXPECT_GT(ink.maxY - ink.minY, 200);
}

TEST_F(SdlFrameTest, RotatedTextTurnsCounterClockwiseAboutTheBoxCentre) {
    // A short word at the left end of a wide box; turned a quarter counter-clockwise it stands
    // upright below the box centre (540, 960).
    DrawCommand turned = Text("ab", {140, 910, 800, 100}, engine::TextAlign::MiddleLeft, 60);
    // The word starts 400 pixels left of the centre. A quarter turn counter-clockwise carries that
    // point to 400 below it, at y = 560; a clockwise turn would put it above, at 1360.
    turned.rotation = 90;
    item_.commands = {turned};
    engine::PixelImage img = Capture();
    Ink ink = FindInk(img);
    ASSERT_GT(ink.count, 100);
    // A short word is wider than tall when level, so a taller shape shows that the letters
    // themselves turned and not just their position.
    EXPECT_GT(ink.maxY - ink.minY, ink.maxX - ink.minX);
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 540, 40);
    EXPECT_LT(ink.maxY, 960);
    EXPECT_GT(ink.minY, 500);
}

TEST_F(SdlFrameTest, BoldAndItalicRunsLookDifferent) {
    // Three boxes of the same size at the same x, one above another, so that a glyph pixel in one
    // can be compared with the same offset in the others.
    const Rect regular{100, 1500, 880, 150}, bold{100, 1100, 880, 150}, italic{100, 700, 880, 150};
    DrawCommand b = Text("Bistro", bold), i = Text("Bistro", italic);
    b.runs[0].bold = true;
    i.runs[0].italic = true;
    item_.commands = {Text("Bistro", regular), b, i};
    engine::PixelImage img = Capture();
    Ink r = FindInk(img, regular), heavy = FindInk(img, bold), slanted = FindInk(img, italic);
    ASSERT_GT(r.count, 300);
    // Asks for at least a fifth more ink than the regular run. The sum is in whole numbers: 1000
    // pixels of regular text need more than 1200 in bold.
    EXPECT_GT(heavy.count, r.count * 6 / 5);
    int differ = 0;
    // Compares the regular and italic boxes at equal offsets. The tolerance of 60 passes over
    // small differences in antialiasing, so what counts is letters that have changed shape.
    for (int dy = 0; dy < 150; ++dy)
        for (int dx = 0; dx < 880; ++dx)
            if (!Near(At(img, 100 + dx, 1500 + dy), At(img, 100 + dx, 700 + dy), 60)) ++differ;
    EXPECT_GT(differ, r.count / 4);
    // Keeps the italic run from passing by being drawn bold.
    EXPECT_LT(slanted.count, heavy.count);
}

TEST_F(SdlFrameTest, CjkTextIsDrawnWithRealGlyphs) {
    // A font without these characters draws the same empty box for both.
    const Rect left{100, 800, 400, 300}, right{580, 800, 400, 300};
    item_.commands = {Text("\u4f60", left, engine::TextAlign::MiddleCenter, 120),
                      Text("\u597d", right, engine::TextAlign::MiddleCenter, 120)};
    engine::PixelImage img = Capture();
    Ink a = FindInk(img, left), b = FindInk(img, right);
    // Both need ink of their own, or one glyph beside an empty area would count as a difference
    // below.
    ASSERT_GT(a.count, 300);
    ASSERT_GT(b.count, 300);
    int differ = 0;
    // Both characters are centred in boxes of equal size, so two identical replacement boxes would
    // line up and give almost no difference.
    for (int dy = 0; dy < 300; ++dy)
        for (int dx = 0; dx < 400; ++dx)
            if (!Near(At(img, 100 + dx, 800 + dy), At(img, 580 + dx, 800 + dy), 60)) ++differ;
    EXPECT_GT(differ, 500);
}

TEST_F(SdlFrameTest, OutlineIsDrawnAroundTheText) {
    const Rect top{100, 1200, 880, 300}, bottom{100, 400, 880, 300};
    DrawCommand outlined = Text("Bistro", top);
    outlined.outlineColor = {1, 0, 0, 1};
    item_.commands = {outlined, Text("Bistro", bottom)};
    engine::PixelImage img = Capture();
    // Counts strong red only. White letters fail on green and blue, and the clear colour, with a
    // red of 31, fails on red.
    auto reds = [&](Rect area) {
        int n = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                Rgb c = At(img, x, y);
                if (c.r > 200 && c.g < 60 && c.b < 60) ++n;
            }
        return n;
    };
    EXPECT_GT(reds(top), 200);
    // The same word without an outline colour is the control: with no red here, the red counted
    // above must come from the outline.
    EXPECT_EQ(reds(bottom), 0);
}

// Nested clips act as their overlap. The second clip, x from 800 to 1080, shares nothing with the
// first, x from 0 to 540, so the red quad inside both must leave no pixel, even though it covers
// the screen.
TEST_F(SdlFrameTest, ClipRectsLimitPaintingAndNest) {
    item_.commands = {
        Clip({0, 0, 540, 1920}),   Quad({0, 0, 1080, 1000}, {0, 1, 0, 1}),  // left half only
        Clip({800, 0, 280, 1920}), Quad({0, 0, 1080, 1920}, {1, 0, 0, 1}),  // disjoint: nothing
        Unclip(),                  Unclip(),
        Quad({600, 1500, 100, 100}, {0, 0, 1, 1}),  // after the pops: painted again
        Clip({100, 1200, 100, 100}), Text("Bistro", {0, 1000, 1080, 500}), Unclip(),
    };
    engine::PixelImage img = Capture();
    // Red comes later in the list than green, so finding green here also shows that the red quad
    // was held back inside the outer clip.
    EXPECT_TRUE(IsColour(At(img, 100, 500), {0, 255, 0}));
    EXPECT_TRUE(IsColour(At(img, 538, 500), {0, 255, 0}));
    EXPECT_TRUE(IsColour(At(img, 542, 500), kClear));
    EXPECT_TRUE(IsColour(At(img, 900, 500), kClear));
    // Inside the second clip but outside the first. Red here would mean that the inner clip had
    // replaced the outer one instead of narrowing it.
    EXPECT_TRUE(IsColour(At(img, 900, 1700), kClear));
    EXPECT_TRUE(IsColour(At(img, 650, 1550), {0, 0, 255}));
    // The text only shows inside its clip.
    EXPECT_EQ(FindInk(img, {0, 1000, 1080, 500}).count, FindInk(img, {100, 1200, 100, 100}).count);
}

TEST_F(SdlFrameTest, ReadPixelsTakesAScreenRectangleWithOriginLowerLeft) {
    item_.commands = {Quad({0, 0, 50, 50}, {1, 0, 0, 1}), Quad({1030, 1870, 50, 50}, {0, 0, 1, 1})};
    // A frame has to be painted before there are pixels to read. No capture is requested, as this
    // test goes to the backend directly.
    app_->Tick(1.0f / 60);
    engine::PixelImage part;
    ASSERT_TRUE(app_->backend().ReadPixels({0, 0, 100, 100}, part));
    ASSERT_EQ(part.width, 100);
    ASSERT_EQ(part.height, 100);
    auto px = [&](int col, int row) {
        const uint8_t* p = part.rgba.data() + (static_cast<std::size_t>(row) * 100 + static_cast<std::size_t>(col)) * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(IsColour(px(10, 90), {255, 0, 0}));   // bottom-left of the area: the red quad
    EXPECT_TRUE(IsColour(px(10, 10), kClear));
    EXPECT_TRUE(IsColour(px(90, 90), kClear));
    // Reaching past the screen's edge is cut to the screen.
    ASSERT_TRUE(app_->backend().ReadPixels({1000, 1800, 200, 200}, part));
    // 1080 - 1000 leaves 80 columns and 1920 - 1800 leaves 120 rows.
    EXPECT_EQ(part.width, 80);
    EXPECT_EQ(part.height, 120);
    EXPECT_TRUE(IsColour(px(70, 10), {0, 0, 255}));
    // The area begins at x = 2000, past the right edge at 1080, so nothing is left after cutting
    // and the call reports failure.
    EXPECT_FALSE(app_->backend().ReadPixels({2000, 0, 10, 10}, part));
}

}  // namespace
