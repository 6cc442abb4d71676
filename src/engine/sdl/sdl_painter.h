// Paints a frame's draw list onto the renderer's current target, which is the logical screen:
// triangles with a sprite's texture or a flat colour, clip rectangles and laid-out text. Keeps the
// textures it makes (sprite pictures, pieces of text) and text layouts between frames.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/text_layout.h"

namespace engine {

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, int width, int height);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void Paint(const DrawList& frame);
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
    void Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH, int depth);
    void PaintText(const DrawCommand& cmd);
    void PushClip(const Rect& box);
    void PopClip();
    void ApplyClip();
    // The sprite's texture; placeholder tells whether it was painted from the description.
    SDL_Texture* SpriteTexture(const SpritePtr& sprite, bool& placeholder);
    SDL_Texture* MakeSpriteTexture(const Sprite& sprite, bool& placeholder);
    void DrawLabel(SDL_Surface* target, const Sprite& sprite);
    const CachedTexture* TextTexture(FontFace face, int size, int outline, const std::string& text);
    const LayoutEntry& Layout(const DrawCommand& cmd);
    void Sweep();

    SDL_Renderer* renderer_;
    int width_, height_;
    bool software_ = false;
    FontLibrary fonts_;
    uint64_t frame_ = 0;
    std::vector<SDL_Rect> clips_;
    bool clippedOut_ = false;
    std::vector<SDL_Vertex> converted_;  // a command's vertices in SDL's coordinates
    std::vector<SDL_Vertex> vertices_;   // what goes to SDL_RenderGeometry
    std::unordered_map<const Sprite*, SpriteEntry> sprites_;
    std::unordered_map<std::string, CachedTexture> texts_;
    std::unordered_map<std::string, LayoutEntry> layouts_;
    std::unordered_map<std::string, bool> badImages_;
};

}  // namespace engine
