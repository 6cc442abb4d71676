// Reads the rich-text tags of a label into runs of one style: <b>, <i>, <color=#rrggbb[aa]> or a
// colour name, <size=n>, each closed by its end tag. Anything that is not a well-formed known tag
// (or an end tag with nothing open) stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/math.h"

namespace engine {

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base);
// The text without its tags, as it shows.
std::string StripRichText(std::string_view text);
// "#rrggbb", "#rrggbbaa" or one of the usual colour names.
bool ParseColorText(std::string_view text, Color& out);

// A rough measure of laid-out text (no font at hand): each character's advance is a share of its
// size, wide for CJK characters. wrapWidth <= 0 does not wrap.
Vec2 MeasureRuns(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing);

}  // namespace engine
