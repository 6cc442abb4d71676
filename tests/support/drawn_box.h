// What an object drew in a frame, measured on the frame's draw list: the screen box of its
// triangles (pixels, origin lower left), for tests of sizes and places as the player sees them.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/draw_list.h"
#include "engine/core/scene_object.h"

namespace bistro_test {

struct DrawnBox {
    float left = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest(), top = std::numeric_limits<float>::lowest();

    // Empty (no width) when the object drew nothing.
    bool empty() const { return right < left; }
    float width() const { return empty() ? 0 : right - left; }
    float height() const { return empty() ? 0 : top - bottom; }
    bool Overlaps(const DrawnBox& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    // Inside the other box, at least margin pixels from each of its edges.
    bool Inside(const DrawnBox& o, float margin = 0) const {
        return !empty() && left >= o.left + margin && right <= o.right - margin && bottom >= o.bottom + margin &&
               top <= o.top - margin;
    }
    static DrawnBox Screen(const engine::DrawList& frame) {
        DrawnBox box;
        box.left = 0, box.bottom = 0, box.right = frame.screenSize.x, box.top = frame.screenSize.y;
        return box;
    }

    // The triangles the object itself drew (not its children).
    static DrawnBox Of(const engine::DrawList& frame, const engine::SceneObject* obj) {
        DrawnBox box;
        if (!obj) return box;
        for (const engine::DrawCommand& c : frame.commands) {
            if (c.sourceId != obj->GetInstanceID() || c.kind != engine::DrawCommand::Kind::Triangles) continue;
            for (const engine::DrawVertex& v : c.vertices) {
                box.left = std::min(box.left, v.position.x);
                box.right = std::max(box.right, v.position.x);
                box.bottom = std::min(box.bottom, v.position.y);
                box.top = std::max(box.top, v.position.y);
            }
        }
        return box;
    }
};

}  // namespace bistro_test
