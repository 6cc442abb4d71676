/*
 * Paints a frame's draw list through an SDL renderer, command by command, and keeps sprite
 * textures, text textures and text layouts between frames. Paint needs an attached renderer;
 * PaintAhead makes images in memory only and can run before Attach, and the next Paint turns what
 * it uses into textures and drops the rest. Placeholder shapes are painted on several threads,
 * while fonts and SDL objects stay on the calling thread. The draw list has y pointing up and SDL
 * has it pointing down, so each painting method flips it.
 */
#include "engine/sdl/sdl_painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/sdl/placeholder_art.h"
#include "engine/sdl/sdl_extra_libraries.h"

namespace engine {
namespace {

constexpr uint64_t kSweepEvery = 60;     // frames between cache sweeps
constexpr uint64_t kKeepUnused = 300;    // frames a text texture or layout is kept unused
constexpr int kMaxTextureSide = 4096;
constexpr int kSmallestLabel = 6;  // pixels; a label that needs less wraps inside its words instead

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}; }

// Six hundredths of the font size, at least one pixel: size 30 gives 1.8, rounded to 2, and size 8
// gives 0.48, raised from 0 to 1. PaintText shifts outlines by this same figure, so both uses must
// go through here.
int OutlineWidth(int fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize * 0.06f))); }

FontFace FaceOf(const TextRun& run) { return {HasCjk(run.text), run.bold, run.italic}; }

// Answers the layout's questions about widths and line heights from the real fonts. It holds
// references to the runs and faces, which are matched by index and must outlive it; Layout uses it
// within a single call.
class TtfMeasurer : public TextMeasurer {
public:
    TtfMeasurer(FontLibrary& fonts, const std::vector<TextRun>& runs, const std::vector<FontFace>& faces)
        : fonts_(fonts), runs_(runs), faces_(faces) {}
    float Width(int run, std::string_view text) override {
        TTF_Font* f = Font(run);
        if (!f || text.empty()) return 0;
        // SDL_ttf wants a string ending in a zero byte, which a string_view does not promise. The
        // member is reused to spare an allocation for each measured piece.
        scratch_.assign(text);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, scratch_.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }
    FontMetrics Metrics(int run) override {
        TTF_Font* f = Font(run);
        if (!f) return {};
        // SDL_ttf gives the descent as a negative number, below the baseline; the layout gets it
        // as a positive distance.
        return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(std::abs(TTF_FontDescent(f))),
                static_cast<float>(TTF_FontLineSkip(f))};
    }

private:
    TTF_Font* Font(int run) {
        auto i = static_cast<std::size_t>(run);
        return fonts_.Get(faces_[i], runs_[i].fontSize);
    }
    FontLibrary& fonts_;
    const std::vector<TextRun>& runs_;
    const std::vector<FontFace>& faces_;
    std::string scratch_;
};

// The room a label has, centred on its placeholder: the box that stays inside the shape, so that
// a word on a diamond or a star does not run over its edges.
SDL_Point LabelRoom(SpriteShape shape, int w, int h) {
    // These parts serve rectangles and shapes without a case of their own. A circle on a 200 by
    // 100 picture has a side of 100, so its label gets about 75 by 55 pixels, whatever the extra
    // width.
    float fw = 0.9f, fh = 0.9f;  // parts of the width and the height
    switch (shape) {
        case SpriteShape::Circle: {
            // As wide as the smaller side.
            const float side = static_cast<float>(std::min(w, h));
            fw = 0.75f * side / static_cast<float>(w);
            fh = 0.55f * side / static_cast<float>(h);
            break;
        }
        case SpriteShape::Ellipse:
        case SpriteShape::Ring: fw = 0.75f, fh = 0.55f; break;
        case SpriteShape::Diamond: fw = 0.55f, fh = 0.35f; break;
        case SpriteShape::Star: fw = 0.36f, fh = 0.22f; break;
        case SpriteShape::Triangle: fw = 0.36f, fh = 0.26f; break;
        default: break;
    }
    return {std::max(1, static_cast<int>(static_cast<float>(w) * fw)),
            std::max(1, static_cast<int>(static_cast<float>(h) * fh))};
}

// A placeholder of one colour in every pixel: a rectangle's pixel centres all lie at least half a
// pixel inside it, so that its soft edge never shows, and only an outline or a label would vary it.
bool IsSolidPlaceholder(const Sprite& sprite) {
    return sprite.shape == SpriteShape::Rect && sprite.outline.a <= 0 && sprite.label.empty();
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height) : width_(width), height_(height) {
    // The renderer may be null here, which leaves the painter able to work ahead until Attach is
    // called.
    if (renderer) Attach(renderer);
}

void SdlPainter::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info;
    // Turns on two ways round the software renderer's habits: OnWholePixels for rectangles and
    // Subdivide for textured triangles. If the renderer cannot be queried, it counts as not
    // software.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

SdlPainter::~SdlPainter() {
    // The maps hold plain pointers, so their textures and surfaces are freed by hand. The renderer
    // must still exist at this point, because destroying it destroys its textures as well.
    for (auto& [k, e] : sprites_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, surface] : textsAhead_) SDL_FreeSurface(surface);
}

void SdlPainter::Paint(const DrawList& frame, float scale) {
    ++frame_;
    scale_ = scale > 0 ? scale : 1;
    // Grows but does not shrink, and a scale above 1 adds nothing to it. Going from 0.5 to 0.8 has
    // placeholders repainted sharper; going back to 0.5 keeps the larger pictures, so switching
    // between two sizes does not repaint them each time.
    placeholderScale_ = std::max(placeholderScale_, std::min(scale_, 1.0f));
    clips_.clear();
    ApplyClip();
    // The screen is filled rather than the target cleared: the target may be a window with bars
    // around the screen.
    SDL_Color clear = ToSdl(frame.clearColor);
    // Blending is off for the fill, so the screen is replaced outright and the clear colour's
    // alpha has no effect. It must be on again before the commands, whose untextured quads use the
    // renderer's blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_RenderFillRect(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Runs before any command so that the shapes are ready when SpritePicture asks for them; the
    // textures themselves are still made one by one on this thread.
    PreparePlaceholders(frame, placeholderScale_, false);
    for (const DrawCommand& cmd : frame.commands) {
        switch (cmd.kind) {
            case DrawCommand::Kind::Triangles: PaintTriangles(cmd); break;
            case DrawCommand::Kind::Text: PaintText(cmd); break;
            case DrawCommand::Kind::ClipPush: PushClip(cmd.box); break;
            case DrawCommand::Kind::ClipPop: PopClip(); break;
        }
    }
    // A list that pushed more clips than it popped must not leave a clip on the renderer for
    // whatever is drawn next.
    clips_.clear();
    ApplyClip();
    // Work done ahead serves one frame. What this frame did not draw, such as a sprite that was
    // clipped out, is dropped here, and surfaces still in the map have not been taken by
    // TextTexture, so they are freed.
    prepared_.clear();
    for (auto& [k, surface] : textsAhead_) SDL_FreeSurface(surface);
    textsAhead_.clear();
    if (frame_ % kSweepEvery == 0) Sweep();
}

// Tells whether drawing the sprite would mean making its picture anew. The cache is keyed by
// address, and the weak pointer shows whether the entry belongs to this sprite or to an earlier
// one at the same address.
bool SdlPainter::NeedsPicture(const SpritePtr& sprite, float scale) const {
    auto it = sprites_.find(sprite.get());
    if (it == sprites_.end() || it->second.sprite.lock() != sprite) return true;
    const SpriteEntry& e = it->second;
    // A picture file has its own fixed size and a solid colour has no pixels, so neither is remade
    // for a larger scale.
    return e.placeholder && !e.solid && e.scale < scale;
}

SDL_Point SdlPainter::PlaceholderSize(const Sprite& sprite, float scale) {
    // Keeps the longer side within 4096 pixels and the proportions intact: 6000 by 1500 at scale 1
    // becomes 4096 by 1024. PreparePlaceholders and MakeSpriteTexture both size through here, as a
    // shape prepared at another size is not used.
    float w = std::max(1.0f, sprite.size.x * scale), h = std::max(1.0f, sprite.size.y * scale);
    const float big = std::max(w, h);
    if (big > kMaxTextureSide) {
        w *= kMaxTextureSide / big;
        h *= kMaxTextureSide / big;
    }
    return {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

template <class Piece>
void SdlPainter::ForEachTextPiece(const DrawCommand& cmd, const LayoutEntry& e, Piece&& piece) {
    // Visits the same pieces, outline first, that PaintText looks up later. The two must agree on
    // the outline condition, width and face, or the surfaces rendered ahead are not found under
    // their keys.
    const bool outlined = cmd.outlineColor.a > 0;
    for (const LaidLine& line : e.layout.lines)
        for (const LaidFragment& frag : line.fragments) {
            const TextRun& run = cmd.runs[static_cast<std::size_t>(frag.run)];
            const FontFace face = e.faces[static_cast<std::size_t>(frag.run)];
            if (outlined) piece(face, run.fontSize, OutlineWidth(run.fontSize), frag.text);
            piece(face, run.fontSize, 0, frag.text);
        }
}

void SdlPainter::PaintAhead(const DrawList& frame, float scale) {
    // Prepares at this scale, while the next Paint asks for placeholderScale_. If that is larger,
    // because an earlier frame was shown bigger, the sizes differ and MakeSpriteTexture paints the
    // shape again.
    PreparePlaceholders(frame, std::min(scale, 1.0f), true);
    if (!fonts_.ok()) return;
    for (const DrawCommand& cmd : frame.commands) {
        if (cmd.kind != DrawCommand::Kind::Text || cmd.runs.empty()) continue;
        ForEachTextPiece(cmd, Layout(cmd), [&](FontFace face, int size, int outline, const std::string& text) {
            std::string key = TextKey(face, size, outline, text);
            // A piece repeated within the frame, or already held as a texture, is rendered once.
            // Pieces that render to nothing are stored as null, which spares trying them again;
            // SDL_FreeSurface accepts null.
            if (texts_.count(key) || textsAhead_.count(key)) return;
            textsAhead_.emplace(std::move(key), RenderText(face, size, outline, text));
        });
    }
}

void SdlPainter::PreparePlaceholders(const DrawList& frame, float scale, bool always) {
    // Worth threads only for a good many pixels (a frame that brings one small sprite paints it).
    constexpr long long kFewPixels = 64 * 1024;
    constexpr unsigned kMostWorkers = 8;
    // Written as a negation so that a NaN scale also falls back to 1.
    if (!(scale > 0)) scale = 1;
    std::vector<std::pair<const Sprite*, SDL_Point>> jobs;
    long long pixels = 0;
    for (const DrawCommand& cmd : frame.commands) {
        if (cmd.kind != DrawCommand::Kind::Triangles || !cmd.sprite || prepared_.count(cmd.sprite.get())) continue;
        const Sprite& sprite = *cmd.sprite;
        // Sprites with a picture file are read from it (or, when it cannot be read, painted as
        // they are met).
        if (!sprite.imagePath.empty() || IsSolidPlaceholder(sprite) || !NeedsPicture(cmd.sprite, scale)) continue;
        const SDL_Point size = PlaceholderSize(sprite, scale);
        // A sprite drawn by several commands must give one job, or two threads would write the
        // same entry of prepared_.
        if (std::any_of(jobs.begin(), jobs.end(), [&](const auto& job) { return job.first == &sprite; })) continue;
        jobs.emplace_back(&sprite, size);
        pixels += static_cast<long long>(size.x) * size.y;
    }
    // hardware_concurrency may answer 0 when the number is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned workers = std::min({kMostWorkers, cores, static_cast<unsigned>(jobs.size())});
    // Unless work ahead was asked for, small amounts are left to MakeSpriteTexture. Two new
    // sprites of 100 by 100 make 20000 pixels and are left; two of 200 by 200 make 80000, above
    // the 65536 limit, and go to threads if there are two cores.
    if (jobs.empty() || (!always && (workers < 2 || pixels < kFewPixels))) return;
    for (const auto& [sprite, size] : jobs) prepared_[sprite].size = size;
    // Each job writes its own entry, made above: the map itself does not change meanwhile.
    std::atomic<std::size_t> next{0};
    // The atomic counter hands each index to one thread, so a thread that drew a small sprite goes
    // on to the next while another is busy with a large one.
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();)
            prepared_.at(jobs[i].first).art = PaintPlaceholderShape(*jobs[i].first, jobs[i].second.x, jobs[i].second.y);
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread works too: four workers mean three new
    // threads. All are joined before the return, since they use this method's locals and the
    // frame's sprites.
    for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

void SdlPainter::PaintTriangles(const DrawCommand& cmd) {
    // clippedOut_ has to be checked here because ApplyClip does not hand an empty clip to SDL.
    if (clippedOut_ || cmd.vertices.size() < 3 || cmd.color.a <= 0) return;
    SDL_Texture* tex = nullptr;
    bool placeholder = false;
    Color tint = cmd.color;
    int texW = 1, texH = 1;
    if (cmd.sprite) {
        const SpriteEntry& picture = SpritePicture(cmd.sprite);
        placeholder = picture.placeholder;
        if (picture.solid) {
            // A solid placeholder has no texture: its colour goes into the tint and the triangles
            // are filled plainly.
            tint = tint * cmd.sprite->color;
            if (tint.a <= 0) return;
        } else {
            tex = picture.tex.texture;
            // The picture could not be made; its entry stays cached without a texture and the
            // command draws nothing.
            if (!tex) return;
            texW = picture.tex.width;
            texH = picture.tex.height;
        }
    }
    const SDL_Color col = ToSdl(tint);
    // Vertices beyond the last full triangle are dropped: 8 vertices count as 6.
    const std::size_t n = cmd.vertices.size() / 3 * 3;
    const float h = static_cast<float>(height_);
    std::vector<SDL_Vertex>& in = converted_;
    in.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const DrawVertex& v = cmd.vertices[i];
        // Both the position and the texture coordinate are turned upside down. On a screen 1920
        // high, y 100 becomes 1820, and v 0.25 becomes 0.75.
        in[i] = SDL_Vertex{{v.position.x, h - v.position.y}, col, {v.uv.x, 1.0f - v.uv.y}};
    }
    // A placeholder is the same mirrored left to right (every shape is), all but its label: a
    // mirrored placeholder (a figure turned to face the other way) is drawn with its texture
    // mirrored back, so that its label still reads.
    if (tex && placeholder)
        for (std::size_t i = 0; i < n; i += 3) {
            SDL_Vertex* t = &in[i];
            auto cross = [](float ax, float ay, float bx, float by) { return ax * by - ay * bx; };
            // The sign of a cross product tells which way round a triangle runs. Different signs
            // on the screen and in the texture mean that the picture is mirrored: with x going
            // from 0 to 100 while u goes from 1 to 0, the product is negative and u is turned to
            // run from 0 to 1. A half turn keeps the signs equal and is left alone.
            const float screen = cross(t[1].position.x - t[0].position.x, t[1].position.y - t[0].position.y,
                                       t[2].position.x - t[0].position.x, t[2].position.y - t[0].position.y);
            const float texture = cross(t[1].tex_coord.x - t[0].tex_coord.x, t[1].tex_coord.y - t[0].tex_coord.y,
                                        t[2].tex_coord.x - t[0].tex_coord.x, t[2].tex_coord.y - t[0].tex_coord.y);
            if (screen * texture < 0)
                for (int k = 0; k < 3; ++k) t[k].tex_coord.x = 1.0f - t[k].tex_coord.x;
        }
    vertices_.clear();
    for (std::size_t i = 0; i < n;) {
        AlignedQuad q;
        // Looks at six vertices at a time and, when they are no upright rectangle, moves on by one
        // triangle, so a rectangle following a loose triangle is still found. Rectangles are drawn
        // at once; the other triangles gather in vertices_ and are drawn together after the loop.
        if (i + 6 <= n && AsAlignedQuad(&in[i], q)) {
            DrawAlignedQuad(q, tex, texW, texH, col);
            i += 6;
            continue;
        }
        if (tex && software_) Subdivide(in[i], in[i + 1], in[i + 2], texW, texH, 0);
        else vertices_.insert(vertices_.end(), {in[i], in[i + 1], in[i + 2]});
        i += 3;
    }
    if (vertices_.empty()) return;
    if (tex) {
        // The vertices carry the tint here. DrawAlignedQuad tints through the texture's
        // modulation, which stays on the texture, so it is reset first.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    if (SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0) != 0)
        Log::Debug("sdl: geometry of {} not drawn: {}", cmd.sourceId, SDL_GetError());
}

// Recognises two triangles that make up an upright rectangle and describes them as a rectangle
// with texture edges. Colours are not compared, because PaintTriangles gives all vertices of a
// command the same one. On false, q is left unset.
bool SdlPainter::AsAlignedQuad(const SDL_Vertex* v, AlignedQuad& q) {
    constexpr float kEps = 1e-3f, kUvEps = 1e-5f;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < 6; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    if (maxX - minX < kEps || maxY - minY < kEps) return false;
    // Corners: 0 upper left, 1 upper right, 2 lower left, 3 lower right (SDL's y down).
    SDL_FPoint uv[4];
    // Kept across both triangles, while inTriangle starts afresh for each: a corner may be used
    // once by each triangle, and then with the same texture coordinates.
    bool seen[4] = {false, false, false, false};
    int missing[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        bool inTriangle[4] = {false, false, false, false};
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& p = v[t * 3 + k];
            int cx, cy;
            if (std::fabs(p.position.x - minX) < kEps) cx = 0;
            else if (std::fabs(p.position.x - maxX) < kEps) cx = 1;
            else return false;
            if (std::fabs(p.position.y - minY) < kEps) cy = 0;
            else if (std::fabs(p.position.y - maxY) < kEps) cy = 1;
            else return false;
            const int c = cx + 2 * cy;
            // Two of a triangle's vertices on one corner leave it without an area.
            if (inTriangle[c]) return false;
            inTriangle[c] = true;
            if (seen[c] && (std::fabs(uv[c].x - p.tex_coord.x) > kUvEps || std::fabs(uv[c].y - p.tex_coord.y) > kUvEps))
                return false;
            seen[c] = true;
            uv[c] = p.tex_coord;
        }
        // Three different corners leave one out. Opposite corners add up to 3, as 0 + 3 or 1 + 2,
        // so triangles 0, 1, 2 and 1, 3, 2 miss 3 and 0 and fit together, while triangles that
        // miss 0 and 1 overlap and are refused below.
        for (int c = 0; c < 4; ++c)
            if (!inTriangle[c]) missing[t] = c;
    }
    // The two triangles must split the rectangle along a diagonal.
    if (missing[0] + missing[1] != 3 || missing[0] == missing[1]) return false;
    // Texture coordinates must follow the rectangle's axes, inside the texture.
    if (std::fabs(uv[0].x - uv[2].x) > kUvEps || std::fabs(uv[1].x - uv[3].x) > kUvEps ||
        std::fabs(uv[0].y - uv[1].y) > kUvEps || std::fabs(uv[2].y - uv[3].y) > kUvEps)
        return false;
    for (const SDL_FPoint& t : uv)
        if (t.x < -kUvEps || t.x > 1 + kUvEps || t.y < -kUvEps || t.y > 1 + kUvEps) return false;
    q.dst = {minX, minY, maxX - minX, maxY - minY};
    // u0 may be greater than u1, and v0 than v1, for a mirrored picture; DrawAlignedQuad turns
    // that into a flip.
    q.u0 = uv[0].x;
    q.u1 = uv[1].x;
    q.v0 = uv[0].y;
    q.v1 = uv[2].y;
    return true;
}

SDL_FRect SdlPainter::OnWholePixels(const SDL_FRect& r) const {
    // SDL's software renderer scales the rectangle, truncates its x, y, width and height to whole
    // pixels separately and moves it by the viewport's offset, itself cut down to whole pixels: a
    // rectangle from 157.6 to 167.9 becomes 157 + 10, one pixel short of its neighbour's 167. The
    // edges are rounded to whole pixels here, and a quarter pixel added to each figure so that
    // truncation keeps them.
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    const double s = scale_, vx = std::floor(view.x * s), vy = std::floor(view.y * s);
    // The edges are rounded, not the width, so that neighbours meet. At scale 0.5 without an
    // offset, a rectangle from 101 to 122 gets edges 51 and 61 and is returned as x 102.5, width
    // 20.5; scaled, these are 51.25 and 10.25, which truncate to 51 and 10. The next rectangle,
    // from 122, starts at 61 as well.
    const double x0 = std::round(vx + r.x * s), x1 = std::round(vx + (static_cast<double>(r.x) + r.w) * s);
    const double y0 = std::round(vy + r.y * s), y1 = std::round(vy + (static_cast<double>(r.y) + r.h) * s);
    return {static_cast<float>((x0 + 0.25 - vx) / s), static_cast<float>((y0 + 0.25 - vy) / s),
            static_cast<float>((x1 - x0 + 0.25) / s), static_cast<float>((y1 - y0 + 0.25) / s)};
}

void SdlPainter::DrawAlignedQuad(const AlignedQuad& q, SDL_Texture* tex, int texW, int texH, SDL_Color col) {
    const SDL_FRect dst = software_ ? OnWholePixels(q.dst) : q.dst;
    // After the rounding an empty side measures a quarter pixel and any other at least one and a
    // quarter, so half a pixel tells them apart.
    if (software_ && (dst.w * scale_ < 0.5f || dst.h * scale_ < 0.5f)) return;  // covers no pixel's centre
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    float u0 = q.u0, u1 = q.u1, v0 = q.v0, v1 = q.v1;
    int flip = SDL_FLIP_NONE;
    // A source rectangle cannot have a negative size, so reversed coordinates are put in order and
    // the mirroring is passed on as a flip.
    if (u0 > u1) {
        std::swap(u0, u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (v0 > v1) {
        std::swap(v0, v1);
        flip |= SDL_FLIP_VERTICAL;
    }
    // The source is given in whole texels: u from 0.25 to 0.5 on a texture 200 wide gives 50 to
    // 100. A range that rounds to no texels draws nothing.
    const int x0 = static_cast<int>(std::lround(u0 * static_cast<float>(texW)));
    const int x1 = static_cast<int>(std::lround(u1 * static_cast<float>(texW)));
    const int y0 = static_cast<int>(std::lround(v0 * static_cast<float>(texH)));
    const int y1 = static_cast<int>(std::lround(v1 * static_cast<float>(texH)));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// SDL's software renderer miscomputes texture coordinates (and reads outside the texture) on
// triangles that are wide compared to their texture; such triangles are cut into smaller ones.
void SdlPainter::Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH, int depth) {
    constexpr float kLimit = 200000;  // screen extent x texture extent, in pixels
    const float extX = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
    const float extY = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
    // A triangle 1080 wide on a texture 400 wide gives 432000 and is cut; one 400 wide gives
    // 160000 and passes, if its height does too. The depth limit ends the recursion for extreme
    // sizes, with at most 65536 pieces.
    if (depth >= 16 || (extX * static_cast<float>(texW) <= kLimit && extY * static_cast<float>(texH) <= kLimit)) {
        vertices_.insert(vertices_.end(), {a, b, c});
        return;
    }
    auto len2 = [](const SDL_Vertex& p, const SDL_Vertex& r) {
        const float dx = p.position.x - r.position.x, dy = p.position.y - r.position.y;
        return dx * dx + dy * dy;
    };
    auto mid = [](const SDL_Vertex& p, const SDL_Vertex& r) {
        return SDL_Vertex{{(p.position.x + r.position.x) / 2, (p.position.y + r.position.y) / 2},
                          p.color,
                          {(p.tex_coord.x + r.tex_coord.x) / 2, (p.tex_coord.y + r.tex_coord.y) / 2}};
    };
    const float ab = len2(a, b), bc = len2(b, c), ca = len2(c, a);
    // The longest edge is halved, so the pieces do not become slivers. The new point lies midway
    // in the texture as well, which keeps the picture unchanged, and it takes one end's colour
    // because all vertices share it. Each piece keeps the order of its corners.
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = mid(a, b);
        Subdivide(a, m, c, texW, texH, depth + 1);
        Subdivide(m, b, c, texW, texH, depth + 1);
    } else if (bc >= ca) {
        const SDL_Vertex m = mid(b, c);
        Subdivide(a, b, m, texW, texH, depth + 1);
        Subdivide(a, m, c, texW, texH, depth + 1);
    } else {
        const SDL_Vertex m = mid(c, a);
        Subdivide(a, b, m, texW, texH, depth + 1);
        Subdivide(m, b, c, texW, texH, depth + 1);
    }
}

const SdlPainter::LayoutEntry& SdlPainter::Layout(const DrawCommand& cmd) {
    // The key holds the box's size, the wrapping settings and each run's font and text. Position,
    // rotation and colours are absent because PaintText takes them from the command, so a label
    // that moves or fades keeps its layout. Each text follows its length, so separators inside a
    // text cannot make two different lists of runs look alike.
    std::string key = fmt::format("{:.2f}|{:.2f}|{}|{}|{:.3f}", cmd.box.width, cmd.box.height,
                                  static_cast<int>(cmd.align), cmd.wrap, cmd.lineSpacing);
    for (const TextRun& r : cmd.runs)
        key += fmt::format("|{},{},{},{}:", r.fontSize, r.bold, r.italic, r.text.size()) + r.text;
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        LayoutEntry e;
        // One face for each run, in the same order, so a fragment's run number indexes both lists.
        for (const TextRun& r : cmd.runs) e.faces.push_back(FaceOf(r));
        TtfMeasurer measure(fonts_, cmd.runs, e.faces);
        e.layout = LayOutText(cmd.runs, cmd.box.width, cmd.box.height, cmd.align, cmd.wrap, cmd.lineSpacing, measure);
        it = layouts_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void SdlPainter::PaintText(const DrawCommand& cmd) {
    if (clippedOut_ || cmd.runs.empty() || !fonts_.ok()) return;
    const LayoutEntry& e = Layout(cmd);
    const float left = cmd.box.x;
    // For a box at y 100 and 50 high on a screen of 1920, the top is 1920 - 150 = 1770 and the
    // pivot's y is 1795.
    const float top = static_cast<float>(height_) - cmd.box.yMax();
    const SDL_FPoint pivot{cmd.box.x + cmd.box.width / 2, static_cast<float>(height_) - (cmd.box.y + cmd.box.height / 2)};
    const bool outlined = cmd.outlineColor.a > 0;

    auto draw = [&](const CachedTexture* t, float x, float y, Color c) {
        if (!t || !t->texture || c.a <= 0) return;
        SDL_Color sc = ToSdl(c);
        SDL_SetTextureColorMod(t->texture, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(t->texture, sc.a);
        SDL_FRect dst{x, y, static_cast<float>(t->width), static_cast<float>(t->height)};
        if (cmd.rotation != 0) {
            // SDL measures the centre from the piece's own corner. Giving each piece the box's
            // centre this way turns the whole text as one. The angle is negated because SDL turns
            // clockwise for positive angles.
            SDL_FPoint centre{pivot.x - x, pivot.y - y};
            SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, -cmd.rotation, &centre, SDL_FLIP_NONE);
        } else {
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        }
    };

    for (const LaidLine& line : e.layout.lines) {
        for (const LaidFragment& frag : line.fragments) {
            const TextRun& run = cmd.runs[static_cast<std::size_t>(frag.run)];
            const FontFace face = e.faces[static_cast<std::size_t>(frag.run)];
            TTF_Font* font = fonts_.Get(face, run.fontSize);
            if (!font) continue;
            const float x = left + frag.x;
            // The rendered piece begins at the font's ascent above the baseline, so pieces of
            // different sizes on a line share that baseline.
            const float y = top + line.baseline - static_cast<float>(TTF_FontAscent(font));
            if (outlined) {
                const int o = OutlineWidth(run.fontSize);
                Color oc = cmd.outlineColor;
                // The outline fades with its text: an outline alpha of 0.8 on a run at 0.5 gives
                // 0.4.
                oc.a *= run.color.a;
                // An outlined piece is larger by the outline's width on each side, so it starts
                // that much further up and left: with a width of 2, x 100 becomes 98. It is drawn
                // before the text, which covers its inside.
                draw(TextTexture(face, run.fontSize, o, frag.text), x - static_cast<float>(o), y - static_cast<float>(o), oc);
            }
            draw(TextTexture(face, run.fontSize, 0, frag.text), x, y, run.color);
        }
    }
}

std::string SdlPainter::TextKey(FontFace face, int size, int outline, const std::string& text) {
    // No colour in the key, since one white texture serves all colours. The text comes last, so
    // bars within it cause no confusion.
    return fmt::format("{}|{}|{}|", face.index(), size, outline) + text;
}

SDL_Surface* SdlPainter::RenderText(FontFace face, int size, int outline, const std::string& text) {
    TTF_Font* font = fonts_.Get(face, size, outline);
    // Pieces of spaces only have nothing to show.
    if (!font || text.find_first_not_of(" \t") == std::string::npos) return nullptr;
    // Rendered white, so that the colour modulation set when drawing gives exactly the wanted
    // colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) Log::Debug("text: cannot render \"{}\": {}", text, TTF_GetError());
    return s;
}

const SdlPainter::CachedTexture* SdlPainter::TextTexture(FontFace face, int size, int outline, const std::string& text) {
    std::string key = TextKey(face, size, outline, text);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        CachedTexture t;
        SDL_Surface* s = nullptr;
        if (auto ahead = textsAhead_.find(key); ahead != textsAhead_.end()) {
            s = ahead->second;
            // Taking the surface out of the map passes its ownership on: it is freed below, and
            // the clean-up at the end of Paint must not see it again.
            textsAhead_.erase(ahead);
        } else {
            s = RenderText(face, size, outline, text);
        }
        // Pieces with nothing to show are kept as empty entries.
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = s->w;
            t.height = s->h;
            SDL_FreeSurface(s);
            if (t.texture) {
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
            }
        }
        // Stored even without a texture, so a piece that is blank or failed to render is not tried
        // again each frame.
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlPainter::PushClip(const Rect& box) {
    const float h = static_cast<float>(height_);
    // Edges are rounded rather than sizes, so neighbouring boxes meet without a gap. The result is
    // cut to the clip around it: 400 to 700 inside 0 to 500 leaves 400 to 500.
    int x0 = static_cast<int>(std::lround(box.x)), x1 = static_cast<int>(std::lround(box.xMax()));
    int y0 = static_cast<int>(std::lround(h - box.yMax())), y1 = static_cast<int>(std::lround(h - box.y));
    SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
    x0 = std::max(x0, outer.x);
    y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.x + outer.w);
    y1 = std::min(y1, outer.y + outer.h);
    // A box outside the current clip is pushed with a size of zero, not skipped, so that each pop
    // still matches its push.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void SdlPainter::PopClip() {
    if (clips_.empty()) {
        Log::Debug("sdl: clip pop without a push");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    if (clips_.empty()) {
        clippedOut_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect& r = clips_.back();
    // For an empty clip the renderer keeps its former one, and the flag alone stops PaintTriangles
    // and PaintText from drawing.
    clippedOut_ = r.w <= 0 || r.h <= 0;
    if (!clippedOut_) SDL_RenderSetClipRect(renderer_, &r);
}

// Finds the sprite's cached picture or makes it. An entry is kept even when its texture could not
// be made, so callers must be ready for a null texture.
const SdlPainter::SpriteEntry& SdlPainter::SpritePicture(const SpritePtr& sprite) {
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end() && it->second.sprite.lock() != sprite) {
        // A new sprite at the address of a gone one.
        if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
        sprites_.erase(it);
        it = sprites_.end();
    }
    if (it == sprites_.end()) {
        SpriteEntry e;
        e.sprite = sprite;
        MakeSpriteTexture(*sprite, e);
        it = sprites_.emplace(sprite.get(), e).first;
    } else if (SpriteEntry& e = it->second; e.placeholder && !e.solid && e.scale < placeholderScale_) {
        // Shown larger than it was painted (a bigger window, or a read back at the screen's size).
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
        // MakeSpriteTexture can return without setting a texture, and the entry must not then
        // point to the one just destroyed.
        e.tex.texture = nullptr;
        MakeSpriteTexture(*sprite, e);
    }
    it->second.tex.lastUsed = frame_;
    return it->second;
}

void SdlPainter::MakeSpriteTexture(const Sprite& sprite, SpriteEntry& entry) {
    SDL_Texture* tex = nullptr;
    entry.placeholder = false;
    entry.solid = false;
    if (!sprite.imagePath.empty() && !badImages_.count(sprite.imagePath)) {
        std::string why;
        if (const sdl_extra::ImageLibrary* images = sdl_extra::Image(&why)) {
            if (SDL_Surface* img = images->Load(sprite.imagePath.c_str())) {
                tex = SDL_CreateTextureFromSurface(renderer_, img);
                SDL_FreeSurface(img);
            }
            // SDL_image reports through SDL's own error text, so this covers both a failed load
            // and a failed texture. When the library did not open, the reason is already in why.
            if (!tex) why = SDL_GetError();
        }
        if (!tex) {
            Log::Warning("sprite {}: cannot load image {} ({}); drawing its placeholder", sprite.name,
                         sprite.imagePath, why);
            // Remembered by path: other sprites with the same file, and later attempts for this
            // one, go straight to the placeholder without another warning.
            badImages_[sprite.imagePath] = true;
        }
    }
    if (!tex) {
        entry.placeholder = true;
        if (IsSolidPlaceholder(sprite)) {
            entry.solid = true;
            return;
        }
        // Recorded so that SpritePicture and NeedsPicture can tell when a larger picture is
        // wanted.
        entry.scale = placeholderScale_ > 0 ? placeholderScale_ : 1;
        const SDL_Point size = PlaceholderSize(sprite, entry.scale);
        const int iw = size.x, ih = size.y;
        PixelImage art;
        // A shape from PreparePlaceholders is used if its size is exactly the one needed now; its
        // pixels are moved out and the entry removed. Otherwise the shape is painted here.
        if (auto ready = prepared_.find(&sprite);
            ready != prepared_.end() && ready->second.size.x == iw && ready->second.size.y == ih &&
            !ready->second.art.rgba.empty()) {
            art = std::move(ready->second.art);
            prepared_.erase(ready);
        } else {
            art = PaintPlaceholderShape(sprite, iw, ih);
        }
        // The surface uses the pixels of art without copying them, four bytes each, so art must
        // live until the surface is freed. The label is drawn into the same pixels.
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(art.rgba.data(), iw, ih, 32, iw * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surf) {
            Log::Warning("sprite {}: no surface for its placeholder ({})", sprite.name, SDL_GetError());
            return;
        }
        if (!sprite.label.empty()) DrawLabel(surf, sprite);
        tex = SDL_CreateTextureFromSurface(renderer_, surf);
        SDL_FreeSurface(surf);
        if (!tex) {
            Log::Warning("sprite {}: no texture for its placeholder ({})", sprite.name, SDL_GetError());
            return;
        }
    }
    // Picture files and placeholders both end here: blended by their alpha and smoothed when
    // scaled.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    entry.tex.texture = tex;
    SDL_QueryTexture(tex, nullptr, nullptr, &entry.tex.width, &entry.tex.height);
}

std::size_t SdlPainter::SpriteTextureCount() const {
    std::size_t n = 0;
    // Solid placeholders and failed pictures have no texture and do not count; sprites that are
    // gone count until the next sweep.
    for (const auto& [k, e] : sprites_)
        if (e.tex.texture) ++n;
    return n;
}

long long SdlPainter::SpriteTexturePixels() const {
    long long n = 0;
    for (const auto& [k, e] : sprites_)
        if (e.tex.texture) n += static_cast<long long>(e.tex.width) * e.tex.height;
    return n;
}

void SdlPainter::DrawLabel(SDL_Surface* target, const Sprite& sprite) {
    const FontFace face{HasCjk(sprite.label), true, false};
    const SDL_Point room = LabelRoom(sprite.shape, target->w, target->h);
    const int maxW = room.x, maxH = room.y;
    const std::vector<std::string> words = UnbreakableWords(sprite.label);
    // The next size to try: smaller than the last, at least the smallest.
    auto smaller = [](int size, int proposed) { return std::max(kSmallestLabel, std::min(size - 1, proposed)); };
    // Starts at 28 hundredths of the picture's height, between 8 and 96: a height of 200 gives 56,
    // a height of 20 gives 8. Each later size is at least one smaller, down to the smallest, so
    // the loop below ends.
    int size = std::clamp(static_cast<int>(static_cast<float>(target->h) * 0.28f), 8, 96);
    SDL_Surface* text = nullptr;
    // The font shrinks until the longest word fits on a line, so lines break only between words,
    // and until the lines fit the sprite.
    for (;;) {
        TTF_Font* font = fonts_.Get(face, size);
        if (!font) return;
        const bool smallest = size <= kSmallestLabel;
        int widest = 0;
        for (const std::string& word : words) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, word.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        }
        if (widest > maxW && !smallest) {
            // Scaled by how far the longest word sticks out: at size 56, a word 120 wide in a room
            // of 90 leads to 42, which is measured again.
            size = smaller(size, size * maxW / widest);
            continue;
        }
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        text = TTF_RenderUTF8_Blended_Wrapped(font, sprite.label.c_str(), ToSdl(sprite.labelColor),
                                              static_cast<Uint32>(maxW));
        if (!text) return;
        // At the smallest size the text is taken even if it does not fit.
        if ((text->w <= maxW && text->h <= maxH) || smallest) break;
        // A smaller font also puts more words on a line, so the full ratio would shrink too far.
        // One step takes off about a fifth at most: text twice as high as its room at size 40 is
        // tried at 32, not 20.
        const float room = std::min(static_cast<float>(maxW) / static_cast<float>(text->w),
                                    static_cast<float>(maxH) / static_cast<float>(text->h));
        SDL_FreeSurface(text);
        text = nullptr;
        size = smaller(size, static_cast<int>(static_cast<float>(size) * std::max(room, 0.8f)));
    }
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    // The offsets turn negative when the text is larger than the picture; the blit then cuts it
    // evenly on both sides.
    SDL_Rect dst{(target->w - text->w) / 2, (target->h - text->h) / 2, text->w, text->h};
    SDL_BlitSurface(text, nullptr, target, &dst);
    SDL_FreeSurface(text);
}

// Sprite pictures go when their sprite no longer exists, however long they went undrawn; text
// textures and layouts go by age. Text last used in frame 10 survives the sweep at 300, being 290
// frames old, and goes at 360.
void SdlPainter::Sweep() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            // Erasing the entry alone would leave the texture allocated, as the map holds a plain
            // pointer.
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepUnused) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(layouts_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepUnused; });
}

}  // namespace engine
