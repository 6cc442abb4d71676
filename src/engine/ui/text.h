// A UI label: text (with rich-text tags when richText is set) laid out inside its rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_utility.h"

namespace engine {

enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic, public ILayoutElement {
public:
    Text() { color = Color::Black(); }

    std::string text;
    int fontSize = 36;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAlign alignment = TextAlign::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    Color outlineColor = Color::Clear();  // clear: no outline

    // The runs as laid out, in canvas units and the label's own colour (tags applied).
    std::vector<TextRun> Runs() const;
    // Rough laid-out size in canvas units (see MeasureRuns).
    Vec2 PreferredSize(float wrapWidth) const;

    void EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) override;
    LayoutSizes GetLayoutSizes(int axis) const override;
};

}  // namespace engine
