/*
 * Stands in for a window and a renderer: input comes from a queue, and pixels are made from the
 * last frame's clear colour alone.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/backend.h"

namespace engine {

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

// Only the address is kept, so the frame must outlive later reads through last_.
void HeadlessBackend::Present(const DrawList& frame) { last_ = &frame; }

bool HeadlessBackend::ReadPixels(const Rect& area, PixelImage& out) {
    // Even an empty area yields one pixel, so the buffer is never empty.
    out.width = std::max(1, static_cast<int>(std::lround(area.width)));
    out.height = std::max(1, static_cast<int>(std::lround(area.height)));
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const Color c = lastFrame().clearColor;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = to8(c.r);
        out.rgba[i + 1] = to8(c.g);
        out.rgba[i + 2] = to8(c.b);
        out.rgba[i + 3] = 255;
    }
    return true;
}

}  // namespace engine
