/*
 * Starts SDL_ttf, settles which font file serves each of eight faces (two scripts in four styles),
 * and opens sized fonts from those files on demand. The constructor runs Resolve once; after that
 * files_ stays as it is and Get only adds to open_ and failed_. Resolve writes and Get reads
 * files_ by the same numbering, script times 4 plus 2 for bold plus 1 for italic, so the two must
 * change together. Opened fonts belong to the library and live until its destructor, which closes
 * them before SDL_ttf quits.
 */
#include "engine/sdl/font_library.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <strings.h>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Match {
    std::string path;
    int index = 0;
};

// The file fontconfig picks for a pattern, but only when it really is of the family asked for
// (fontconfig always answers something).
bool Find(FcConfig* config, const char* pattern, const char* family, Match& out) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return false;
    // Both substitutions must run before the match: the first applies the configuration's rules,
    // the second fills in what the pattern leaves open.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return false;
    bool found = false;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // A null family accepts whatever was matched. Otherwise the match's family names are tried
        // until one fits, since a font can carry several, and case is ignored.
        bool familyOk = family == nullptr;
        FcChar8* name = nullptr;
        for (int n = 0; !familyOk && FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n)
            familyOk = strcasecmp(reinterpret_cast<const char*>(name), family) == 0;
        if (familyOk) {
            out.path = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
            out.index = index;
            found = true;
        }
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        Log::Warning("text: SDL_ttf did not start ({}); texts are not drawn", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    Resolve();
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::Resolve() {
    // fontconfig reads its whole configuration before it answers, a good part of the window's
    // start: it is asked only for a family that is not where Debian's packages put it.
    FcConfig* config = nullptr;
    bool configTried = false;
    auto fontconfig = [&]() {
        // A failed load is remembered too, so the configuration is read at most once; later code
        // tests config itself to avoid starting a load.
        if (!configTried) config = FcInitLoadConfigAndFonts();
        configTried = true;
        return config;
    };
    static const char* const kStyles[4] = {"", ":italic", ":bold", ":bold:italic"};
    struct Script {
        const char* family;
        const char* fallback;  // any font for the script when the family is not installed
        // The files fontconfig picks for the family's regular, italic, bold and bold italic faces
        // on Debian (fonts-dejavu-core, fonts-wqy-microhei); null where it picks the regular one.
        const char* known[4];
    };
    static const Script kScripts[2] = {
        {"DejaVu Sans",
         "sans-serif",
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"}},
        {"WenQuanYi Micro Hei", "sans-serif:lang=zh-cn", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}},
    };
    auto exists = [](const char* file) {
        // The error code overload keeps a file system error from throwing; such a file counts as
        // absent, as does a null entry.
        std::error_code ec;
        return file && std::filesystem::is_regular_file(file, ec);
    };
    for (int s = 0; s < 2; ++s) {
        const Script& script = kScripts[s];
        Match regular;
        const bool known = exists(script.known[0]);
        bool have = known;
        if (known) regular = {script.known[0], 0};
        if (!have && fontconfig()) have = Find(config, script.family, script.family, regular);
        if (!have && config) {
            have = Find(config, script.fallback, nullptr, regular);
            if (have) Log::Warning("text: font {} not found, using {}", script.family, regular.path);
        }
        if (!have && s == 0) {
            const char* fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
            if (exists(fallback)) {
                regular = {fallback, 0};
                have = true;
            }
        }
        if (!have) {
            // Works because script 0 is handled first: its four entries, synthetic styles
            // included, are copied to 4..7, so CJK faces still have a file to open.
            if (s == 1 && !files_[0].path.empty()) {
                Log::Warning("text: no font for CJK text found; using {}", files_[0].path);
                for (int k = 0; k < 4; ++k) files_[4 + k] = files_[k];
            } else {
                Log::Warning("text: no font file found for {}", script.family);
            }
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const bool italic = (k & 1) != 0, bold = (k & 2) != 0;
            // k = 3 for the second script gives 4 + 2 + 1 = 7, the index FontFace computes for
            // bold italic CJK.
            File& f = files_[s * 4 + (bold ? 2 : 0) + (italic ? 1 : 0)];
            Match styled;
            bool found = false;
            if (k != 0 && known) {
                found = exists(script.known[k]);
                if (found) styled = {script.known[k], 0};
            } else if (k != 0 && config) {
                // Asks for the family itself even when the regular face came from the fallback;
                // Find then rejects a font of another family, and the style is synthesised from
                // the regular file.
                std::string pattern = std::string(script.family) + kStyles[k];
                found = Find(config, pattern.c_str(), script.family, styled);
            }
            // A style file is only used when it is a different file from the regular one; else the
            // regular file is slanted or emboldened by SDL_ttf.
            if (found && (styled.path != regular.path || styled.index != regular.index)) {
                f.path = styled.path;
                f.index = styled.index;
                f.syntheticStyle = 0;
            } else {
                f.path = regular.path;
                f.index = regular.index;
                f.syntheticStyle = k == 0 ? 0 : ((bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
            }
        }
    }
    if (config) FcConfigDestroy(config);
    ok_ = !files_[0].path.empty();
}

TTF_Font* FontLibrary::Get(FontFace face, int size, int outline) {
    if (!ok_) return nullptr;
    // Clamped before the key is built, so sizes 400 and 1000 share one open font.
    size = std::clamp(size, 1, 400);
    outline = std::clamp(outline, 0, 64);
    const auto key = std::make_tuple(face.index(), size, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const File& f = files_[face.index()];
    // Failure is kept per file, not per size: after one failed open, other sizes and faces from
    // that file are not tried again.
    if (f.path.empty() || failed_.count(f.path)) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), size, f.index);
    if (!font) {
        Log::Warning("text: cannot open font {} ({})", f.path, TTF_GetError());
        failed_[f.path] = true;
        return nullptr;
    }
    // Style and outline are set on the font object itself, which is why outline is part of the
    // key: each width needs its own object.
    if (f.syntheticStyle) TTF_SetFontStyle(font, f.syntheticStyle);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open_[key] = font;
    return font;
}

}  // namespace engine
