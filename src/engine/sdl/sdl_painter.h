// Paints a frame's draw list onto the renderer's current target in screen points (the renderer's
// scale takes them to the target's pixels): triangles with a sprite's texture or a flat colour,
// clip rectangles and laid-out text. Keeps the textures it makes (sprite pictures, pieces of text)
// and text layouts between frames. A placeholder picture is painted at the size it is shown (its
// size times the largest scale asked so far, at most its own size); a placeholder that is one
// flat colour throughout (a rectangle without outline or label) needs no texture at all.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/draw_list.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/text_layout.h"

namespace engine {

class SdlPainter {
public:
    // renderer may be null until Attach: PaintAhead works without one, Paint needs it.
    SdlPainter(SDL_Renderer* renderer, int width, int height);
    void Attach(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // scale: target pixels per screen point.
    void Paint(const DrawList& frame, float scale = 1);
    // What of a frame can be made before there is a renderer (while the window is still being
    // opened): its new placeholder pictures, painted at the scale it is expected to be shown at, and
    // its texts, laid out and painted. The next Paint of that frame takes them.
    void PaintAhead(const DrawList& frame, float scale);
    // Textures the painter holds for sprites, and their pixels: what it costs in memory.
    std::size_t SpriteTextureCount() const;
    long long SpriteTexturePixels() const;
    FontLibrary& fonts() { return fonts_; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    struct SpriteEntry {
        std::weak_ptr<const Sprite> sprite;
        CachedTexture tex;
        bool placeholder = false;  // painted from the description, not read from an image file
        bool solid = false;        // a placeholder of one flat colour: drawn without a texture
        float scale = 1;           // a placeholder's pixels per sprite pixel
    };
    struct LayoutEntry {
        TextLayout layout;
        std::vector<FontFace> faces;
        uint64_t lastUsed = 0;
    };

    // Two triangles covering an axis-aligned rectangle with texture coordinates along its axes:
    // most sprites and images, drawn as a rectangle copy.
    struct AlignedQuad {
        SDL_FRect dst;
        float u0, u1, v0, v1;  // u at the left and right edge, v at the top and bottom (SDL's y down)
    };

    void PaintTriangles(const DrawCommand& cmd);
    static bool AsAlignedQuad(const SDL_Vertex* six, AlignedQuad& out);
    void DrawAlignedQuad(const AlignedQuad& q, SDL_Texture* tex, int texW, int texH, SDL_Color col);
    // The rectangle moved to whole target pixels, for a renderer that cuts a rectangle's position
    // and size to whole pixels each on its own (SDL's software renderer): neighbours that share an
    // edge then share the pixel column it falls in, with no gap between them.
    SDL_FRect OnWholePixels(const SDL_FRect& r) const;
    void Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH, int depth);
    void PaintText(const DrawCommand& cmd);
    void PushClip(const Rect& box);
    void PopClip();
    void ApplyClip();
    // The sprite's picture, made the first time it is drawn.
    const SpriteEntry& SpritePicture(const SpritePtr& sprite);
    void MakeSpriteTexture(const Sprite& sprite, SpriteEntry& entry);
    // Whether the sprite's picture must be made (again) to be shown at that scale.
    bool NeedsPicture(const SpritePtr& sprite, float scale) const;
    // The placeholders this frame draws for the first time at that scale, painted side by side on
    // worker threads before the frame is painted (a screen of new sprites, as the title's first
    // frame, takes most of a launch's painting); MakeSpriteTexture takes them from prepared_.
    // Unless `always`, only when they are many pixels.
    void PreparePlaceholders(const DrawList& frame, float scale, bool always);
    // A placeholder's picture size in pixels at the scale asked for.
    static SDL_Point PlaceholderSize(const Sprite& sprite, float scale);
    void DrawLabel(SDL_Surface* target, const Sprite& sprite);
    const CachedTexture* TextTexture(FontFace face, int size, int outline, const std::string& text);
    static std::string TextKey(FontFace face, int size, int outline, const std::string& text);
    // A piece of text painted white, or null (nothing visible, no font, or it cannot be painted).
    SDL_Surface* RenderText(FontFace face, int size, int outline, const std::string& text);
    // calls piece(face, size, outline, text) for each piece of text the command paints.
    template <class Piece>
    void ForEachTextPiece(const DrawCommand& cmd, const LayoutEntry& e, Piece&& piece);
    const LayoutEntry& Layout(const DrawCommand& cmd);
    void Sweep();

    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
    bool software_ = false;
    float scale_ = 1;             // of the frame being painted
    float placeholderScale_ = 0;  // the largest scale placeholders were asked at, at most 1
    FontLibrary fonts_;
    uint64_t frame_ = 0;
    std::vector<SDL_Rect> clips_;
    bool clippedOut_ = false;
    std::vector<SDL_Vertex> converted_;  // a command's vertices in SDL's coordinates
    std::vector<SDL_Vertex> vertices_;   // what goes to SDL_RenderGeometry
    std::unordered_map<const Sprite*, SpriteEntry> sprites_;
    std::unordered_map<std::string, CachedTexture> texts_;
    std::unordered_map<std::string, SDL_Surface*> textsAhead_;  // painted ahead (PaintAhead), by TextKey
    std::unordered_map<std::string, LayoutEntry> layouts_;
    std::unordered_map<std::string, bool> badImages_;
    struct Prepared {
        SDL_Point size;
        PixelImage art;
    };
    std::unordered_map<const Sprite*, Prepared> prepared_;  // painted ahead for this frame
};

}  // namespace engine
