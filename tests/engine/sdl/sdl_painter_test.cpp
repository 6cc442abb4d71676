// The painter on a software renderer of its own (no window): what it paints of a frame before it
// has a renderer must come out as if it had painted the frame at once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/sdl/sdl_painter.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::SdlPainter;
using engine::Vec2;

constexpr int kWidth = 540, kHeight = 960;  // screen points

DrawCommand Quad(float x, float y, float w, float h, engine::SpritePtr sprite) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.color = Color::White();
    cmd.sprite = std::move(sprite);
    const Vec2 a{x, y}, b{x + w, y}, c{x + w, y + h}, d{x, y + h};
    cmd.vertices = {{a, {0, 0}}, {b, {1, 0}}, {c, {1, 1}}, {a, {0, 0}}, {c, {1, 1}}, {d, {0, 1}}};
    return cmd;
}

DrawCommand Words(const char* text, float x, float y) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    engine::TextRun run;
    run.text = text;
    run.fontSize = 40;
    run.color = Color::White();
    cmd.runs.push_back(run);
    cmd.box = {x, y, 400, 80};
    return cmd;
}

// A frame of placeholders new to the painter (some labelled, one drawn twice) and texts, one
// outlined.
DrawList Frame() {
    DrawList frame;
    const engine::SpriteShape shapes[] = {engine::SpriteShape::Circle, engine::SpriteShape::Star,
                                          engine::SpriteShape::RoundRect, engine::SpriteShape::Rect};
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_shared<engine::Sprite>();
        s->shape = shapes[i];
        s->size = {260, 200};
        s->color = {0.25f * static_cast<float>(i), 0.6f, 0.9f, 1};
        s->outline = {0.1f, 0.1f, 0.1f, 1};
        if (i % 2 == 1) s->label = "Soup";
        sprites.push_back(s);
    }
    for (int i = 0; i < 4; ++i)
        frame.commands.push_back(Quad(10.0f + 265.0f * static_cast<float>(i % 2), 40.0f + 210.0f * static_cast<float>(i / 2),
                                      260, 200, sprites[static_cast<std::size_t>(i)]));
    frame.commands.push_back(Quad(10, 500, 130, 100, sprites[1]));
    frame.commands.push_back(Words("Bistro", 60, 700));
    DrawCommand outlined = Words("Open every day", 60, 800);
    outlined.outlineColor = {0.2f, 0.1f, 0, 1};
    frame.commands.push_back(outlined);
    return frame;
}

// Pixels of the frame painted at `scale` (target pixels per point), after `ahead` was painted
// ahead at `aheadScale` when it is set.
std::vector<uint8_t> Painted(const DrawList& frame, float scale, const DrawList* ahead, float aheadScale) {
    const int w = static_cast<int>(kWidth * scale), h = static_cast<int>(kHeight * scale);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_TRUE(target);
    if (!target) return {};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    EXPECT_TRUE(renderer);
    std::vector<uint8_t> pixels;
    if (renderer) {
        {
            SdlPainter painter(nullptr, kWidth, kHeight);
            if (ahead) painter.PaintAhead(*ahead, aheadScale);
            painter.Attach(renderer);
            SDL_RenderSetScale(renderer, scale, scale);
            painter.Paint(frame, scale);
            SDL_RenderFlush(renderer);
        }
        const auto* p = static_cast<const uint8_t*>(target->pixels);
        for (int row = 0; row < h; ++row)
            pixels.insert(pixels.end(), p + row * target->pitch, p + row * target->pitch + w * 4);
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(target);
    return pixels;
}

struct AheadCase {
    const char* name;
    float aheadScale, scale;
};

class PaintAheadTest : public ::testing::TestWithParam<AheadCase> {};

TEST_P(PaintAheadTest, AFramePaintedAheadLooksAsIfPaintedAtOnce) {
    const AheadCase& c = GetParam();
    const DrawList frame = Frame();
    const std::vector<uint8_t> atOnce = Painted(frame, c.scale, nullptr, 0);
    const std::vector<uint8_t> ahead = Painted(frame, c.scale, &frame, c.aheadScale);
    ASSERT_FALSE(atOnce.empty());
    EXPECT_TRUE(ahead == atOnce);
    // Not a blank frame twice.
    std::size_t lit = 0;
    for (std::size_t i = 0; i < atOnce.size(); i += 4) lit += atOnce[i + 3] > 0 ? 1 : 0;
    EXPECT_GT(lit, atOnce.size() / 4 / 4);
}

// At the scale expected, or at another one (a window larger or smaller than asked for).
INSTANTIATE_TEST_SUITE_P(Scales, PaintAheadTest,
                         ::testing::Values(AheadCase{"AsExpected", 0.5f, 0.5f}, AheadCase{"Larger", 0.5f, 1.0f},
                                           AheadCase{"Smaller", 1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rectangles side by side whose shared edges fall between pixels, painted at `scale` with the
// screen moved `viewX` points into the target (a letterboxed window): every pixel of the middle
// row from the first rectangle's left edge to the last one's right edge is painted, none left in
// the clear colour (black) between two neighbours.
struct SeamCase {
    const char* name;
    float scale, viewX;
    bool textured;
};

class NeighbourSeamTest : public ::testing::TestWithParam<SeamCase> {};

TEST_P(NeighbourSeamTest, RectanglesSharingAnEdgeLeaveNoGapBetweenThem) {
    const SeamCase& c = GetParam();
    auto sprite = std::make_shared<engine::Sprite>();
    // A plain rectangle is filled; a rounded one is a picture, whose sides reach its edges at the
    // middle row.
    sprite->shape = c.textured ? engine::SpriteShape::RoundRect : engine::SpriteShape::Rect;
    sprite->size = {40, 40};
    sprite->color = {0.9f, 0.5f, 0.1f, 1};
    DrawList frame;
    frame.clearColor = {0, 0, 0, 1};
    float x = 10.37f;
    std::vector<float> edges{x};
    for (int i = 0; i < 24; ++i) {
        const float w = 3.1f + 1.37f * static_cast<float>(i % 7);
        frame.commands.push_back(Quad(x, 100, w, 60, sprite));
        x += w;
        edges.push_back(x);
    }
    const int w = static_cast<int>(kWidth * c.scale + c.viewX * c.scale) + 1, h = static_cast<int>(kHeight * c.scale);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    {
        SdlPainter painter(nullptr, kWidth, kHeight);
        painter.Attach(renderer);
        SDL_RenderSetScale(renderer, c.scale, c.scale);
        const SDL_Rect view{static_cast<int>(c.viewX), 0, kWidth, kHeight};
        SDL_RenderSetViewport(renderer, &view);
        painter.Paint(frame, c.scale);
        SDL_RenderFlush(renderer);
    }
    // The middle row of the rectangles (y 100 to 160 up from the bottom), in target pixels.
    const int row = static_cast<int>((static_cast<float>(kHeight) - 130) * c.scale);
    const auto* p = static_cast<const uint8_t*>(target->pixels) + row * target->pitch;
    const int from = static_cast<int>(std::ceil((c.viewX + edges.front()) * c.scale)) + 2;
    const int to = static_cast<int>((c.viewX + edges.back()) * c.scale) - 2;  // a picture's own rim may be soft
    ASSERT_LT(from, to);
    std::vector<int> gaps;
    for (int px = from; px <= to; ++px)
        if (p[px * 4] == 0 && p[px * 4 + 1] == 0 && p[px * 4 + 2] == 0) gaps.push_back(px);  // the clear colour
    EXPECT_TRUE(gaps.empty()) << gaps.size() << " unpainted pixels, the first at x " << gaps.front();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(Scales, NeighbourSeamTest,
                         ::testing::Values(SeamCase{"Filled", 1.0f, 0, false}, SeamCase{"Pictures", 1.0f, 0, true},
                                           SeamCase{"PicturesHalfSize", 0.5f, 0, true},
                                           SeamCase{"PicturesOddScale", 0.7313f, 0, true},
                                           SeamCase{"PicturesLetterboxed", 1.3771f, 37, true},
                                           SeamCase{"FilledLetterboxed", 0.7313f, 37, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
