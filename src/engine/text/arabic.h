// Arabic text for a renderer that draws glyphs left to right: letters joined into their
// contextual presentation forms and each line put in display (visual) order.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Logical UTF-8 text in, visual UTF-8 text out. A text holding right-to-left letters is laid out
// as a right-to-left paragraph: Arabic letters shaped (lam-alef ligatures included), runs of
// Latin letters and numbers kept reading left to right, mirrored brackets mirrored. Each line
// ('\n' or '\r' ends one) is ordered on its own. A text without right-to-left letters comes back
// unchanged.
std::string ShapeArabic(std::string_view text);

}  // namespace engine
