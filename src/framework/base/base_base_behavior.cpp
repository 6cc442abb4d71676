/*
 * BaseUpdate comes first, so on frame 10 IntervalUpdate follows that frame's BaseUpdate.
 */
#include "framework/base/base_base_behavior.h"

#include "engine/time/time.h"

namespace bistro {

void BaseBaseBehavior::Update() {
    BaseUpdate();
    if (engine::Time::frameCount() % kIntervalFrames == 0) IntervalUpdate();
}

}  // namespace bistro
