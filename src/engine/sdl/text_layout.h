// Lays text runs out in lines inside a box: word wrap at the box width (CJK characters may break
// anywhere), explicit line breaks, alignment and line spacing. Measuring is left to the caller, so
// the layout itself needs no font library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/draw_list.h"

namespace engine {

struct FontMetrics {
    float ascent = 0;    // pixels above the baseline
    float descent = 0;   // pixels below the baseline (positive)
    float lineSkip = 0;  // distance between baselines of consecutive lines
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of UTF-8 text in the font of run `run`.
    virtual float Width(int run, std::string_view text) = 0;
    virtual FontMetrics Metrics(int run) = 0;
};

struct LaidFragment {
    int run = 0;
    std::string text;
    float x = 0;  // from the box's left edge
    float width = 0;
};

struct LaidLine {
    std::vector<LaidFragment> fragments;
    float width = 0;
    float baseline = 0;  // from the box's top edge, downwards
};

struct TextLayout {
    std::vector<LaidLine> lines;
    float height = 0;  // of all lines together
};

// Positions are relative to the box's upper-left corner with y growing downwards, the way text
// is painted.
TextLayout LayOutText(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, TextAlign align,
                      bool wrap, float lineSpacing, TextMeasurer& measure);

// The stretches of UTF-8 text a line may not break inside, in order: words (what lies between
// spaces and line breaks) and single CJK characters.
std::vector<std::string> UnbreakableWords(std::string_view utf8);

// Does the UTF-8 text hold a character of the Chinese, Japanese or Korean scripts (or their
// full-width punctuation)?
bool HasCjk(std::string_view utf8);
bool IsCjkCodePoint(char32_t c);

}  // namespace engine
