/*
 * Measures and places children in equal cells, one axis per call. The constraint decides how many
 * columns and rows there are; the start axis and corner then turn a child's index into a cell.
 * Children's own sizes play no part. With a flexible constraint the height is derived from the
 * current width, so the width has to be settled before axis 1 is measured.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Rounds up for a >= 0: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

LayoutSizes GridLayoutGroup::GetLayoutSizes(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minCols = 0, prefCols = 0;
        if (constraint == GridConstraint::FixedColumnCount) {
            minCols = prefCols = count;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCols = prefCols = CeilDiv(n, count);
        } else {
            minCols = 1;
            // Prefers a roughly square grid: 10 children ask for ceil(3.16) = 4 columns, while a
            // single column is the minimum.
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // Each column is counted with a gap, then the one after the last is taken off: 3 columns
        // of 100 with spacing 10 give 330 - 10 = 320.
        float min = padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(minCols) - spacing.x;
        float pref = padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(prefCols) - spacing.x;
        return {min, std::max(min, pref), -1};
    }
    int minRows = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = count;
    } else {
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0;
        // The added spacing makes up for the last column having no gap, and 0.001 keeps rounding
        // from losing a column that just fits. Width 320 without padding, cells of 100 and spacing
        // 10 give 330.001 / 110, so 3 per row.
        int perRow = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                             (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, perRow);
    }
    float min = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    return {min, min, -1};
}

void GridLayoutGroup::ApplyLayout(int axis) {
    RectTransform* self = rectTransform();
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (!self || n == 0) return;
    Rect r = self->rect();
    int cellsX = 1, cellsY = 1;
    int count = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        auto fit = [](float avail, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(r.width - padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(r.height - padding.vertical(), cellSize.y, spacing.y);
    }
    // Relies on the order of GridCorner: the remainder tells right from left, the quotient lower
    // from upper. LowerLeft is 2, giving cornerX 0 and cornerY 1.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    // perMain is how many children go in before the line wraps. The actual counts cover only cells
    // in use, so alignment ignores empty ones: 5 children in a 3 by 4 grid filled by rows use 3
    // columns and 2 rows.
    int perMain, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    float required[2] = {static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                         static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    float start = StartOffset(axis, required[axis]);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == GridAxis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Right and lower corners mirror the index within the used cells: with 3 columns, child 0
        // goes to column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        if (axis == 0) SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, start + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        else SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, start + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

// The base settings come first, then this grid's in a fixed order, with enums as their numeric
// values.
void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    AppendBaseSettings(out);
    out.insert(out.end(), {static_cast<float>(static_cast<int>(startCorner)), static_cast<float>(static_cast<int>(startAxis)),
                           cellSize.x, cellSize.y, spacing.x, spacing.y,
                           static_cast<float>(static_cast<int>(constraint)), static_cast<float>(constraintCount)});
}

}  // namespace engine
