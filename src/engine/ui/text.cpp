/*
 * Turns the label's string into styled runs and emits them as a single text command with a box,
 * rotation and font sizes in screen terms. Drawing and measuring both start from Runs, so they see
 * the same tags and styles. For layout, the preferred height depends on the current width when
 * wrapping, so the width must be settled before the height is asked for.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    TextRun base;
    base.color = color;
    base.fontSize = fontSize;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (richText) return ParseRichText(text, base);
    if (text.empty()) return {};
    base.text = text;
    return {base};
}

Vec2 Text::PreferredSize(float wrapWidth) const { return MeasureRuns(Runs(), wrapWidth, lineSpacing); }

void Text::EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    std::vector<TextRun> runs = Runs();
    if (runs.empty()) return;
    Rect r = rt->rect();
    LocalToScreen map{transform().LocalToWorld(), &ctx};
    Vec2 c = map(r.center());
    // Mapping the midpoints of opposite edges lets the distances and the angle below take in the
    // scale and rotation of the transform.
    Vec2 left = map({r.x, r.y + r.height / 2}), right = map({r.xMax(), r.y + r.height / 2});
    Vec2 bottom = map({r.x + r.width / 2, r.y}), top = map({r.x + r.width / 2, r.yMax()});
    float w = Vec2::Distance(left, right), h = Vec2::Distance(bottom, top);
    // Screen pixels per canvas unit, for the font sizes.
    float scale = r.height > 0 ? h / r.height : (r.width > 0 ? w / r.width : 1);
    DrawCommand& cmd = out.Add(DrawCommand::Kind::Text);
    // The box is the unrotated one around the mapped centre; the turn is passed separately in
    // rotation.
    cmd.box = {c.x - w / 2, c.y - h / 2, w, h};
    cmd.rotation = std::atan2(right.y - left.y, right.x - left.x) * Mathf::Rad2Deg;
    cmd.align = alignment;
    cmd.wrap = horizontalOverflow == HorizontalWrap::Wrap;
    cmd.lineSpacing = lineSpacing;
    // White, because each run carries its own final colour.
    cmd.color = Color::White();
    Color own = DrawColor(alpha);
    for (auto& run : runs) {
        // A tag's colour keeps the label's fades: its alpha is multiplied by the label's.
        if (run.color == color) {
            // The comparison is by value, so a tag naming exactly the label's colour lands here
            // too.
            run.color = own;
        } else {
            Color tc = ApplyLook(run.color * tint, look);
            // An opaque tag colour in a label of alpha 0.5, drawn with alpha 0.5, ends at 0.25 if
            // the look leaves alpha alone.
            tc.a *= color.a * alpha;
            run.color = tc;
        }
        // Sizes become whole pixels and at least 1: 36 at scale 0.5 gives 18, while 36 at 0.01
        // rounds to 0 and is raised to 1.
        run.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.fontSize) * scale)));
    }
    cmd.runs = std::move(runs);
    if (outlineColor.a > 0) {
        cmd.outlineColor = outlineColor;
        cmd.outlineColor.a *= own.a;
    }
}

LayoutSizes Text::GetLayoutSizes(int axis) const {
    LayoutSizes s;
    s.min = 0;
    if (axis == 0) {
        // The width is measured with a wrap width of 0, the same value the height uses when the
        // text does not wrap.
        s.preferred = PreferredSize(0).x;
    } else {
        float wrap = 0;
        if (horizontalOverflow == HorizontalWrap::Wrap)
            if (RectTransform* rt = rectTransform()) wrap = rt->rect().width;
        s.preferred = PreferredSize(wrap).y;
    }
    return s;
}

}  // namespace engine
