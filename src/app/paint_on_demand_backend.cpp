/*
 * Opens the painting backend at the first read and gives it the newest frame at most once, so that
 * several reads of one frame cost a single Present.
 */
#include "app/paint_on_demand_backend.h"

namespace bistro_app {

engine::Backend& PaintOnDemandBackend::Painter() {
    if (!inner_) {
        if (open_) inner_ = open_();
        open_ = nullptr;
        if (!inner_) inner_ = std::make_unique<engine::HeadlessBackend>(screen_);
        // Carries over text copied before the opening.
        if (!clipboard_.empty()) inner_->SetClipboard(clipboard_);
    }
    return *inner_;
}

bool PaintOnDemandBackend::ReadPixels(const engine::Rect& area, engine::PixelImage& out) {
    engine::Backend& painter = Painter();
    if (pending_ && paintedFrame_ != presented_) {
        painter.Present(*pending_);
        paintedFrame_ = presented_;
        ++painted_;
    }
    return painter.ReadPixels(area, out);
}

}  // namespace bistro_app
