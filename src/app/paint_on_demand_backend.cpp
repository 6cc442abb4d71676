#include "app/paint_on_demand_backend.h"

namespace bistro_app {

bool PaintOnDemandBackend::ReadPixels(const engine::Rect& area, engine::PixelImage& out) {
    if (pending_ && paintedFrame_ != presented_) {
        inner_->Present(*pending_);
        paintedFrame_ = presented_;
        ++painted_;
    }
    return inner_->ReadPixels(area, out);
}

}  // namespace bistro_app
