// The fonts text is painted with, found where Debian puts them or else through fontconfig: DejaVu
// Sans, and WenQuanYi Micro Hei for text with CJK characters. A font is opened per face, pixel size and outline width on first
// use and kept; styles a font file lacks are synthesised.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

namespace engine {

struct FontFace {
    bool cjk = false;
    bool bold = false;
    bool italic = false;
    int index() const { return (cjk ? 4 : 0) + (bold ? 2 : 0) + (italic ? 1 : 0); }
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when no font file could be found or SDL_ttf did not start: text is then not drawn.
    bool ok() const { return ok_; }
    // The font for a face at a pixel size (clamped to 1..400), with a glyph outline of that many
    // pixels; null when it cannot be opened.
    TTF_Font* Get(FontFace face, int size, int outline = 0);
    // The file a face is read from, for logs and tests.
    const std::string& FileOf(FontFace face) const { return files_[face.index()].path; }

private:
    struct File {
        std::string path;
        int index = 0;
        int syntheticStyle = 0;  // TTF_STYLE_* bits to add because the file lacks them
    };
    void Resolve();

    bool ok_ = false;
    bool ttfStarted_ = false;
    File files_[8];
    std::map<std::tuple<int, int, int>, TTF_Font*> open_;
    std::map<std::string, bool> failed_;  // files that could not be opened, logged once
};

}  // namespace engine
