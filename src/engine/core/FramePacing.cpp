#include "engine/core/FramePacing.h"

#include <algorithm>

namespace {

// A step that comes this close before a resting frame is due draws it, so that a beat is not lost to a late clock.
constexpr double kBeatTolerance = 0.002;

} // namespace

bool FramePacer::ShouldDraw(double now, bool changed) {
    constexpr double kRestingGap = 1.0 / kRestingRate;
    if (changed) lastChange_ = now;
    if (changed || now - lastChange_ < kSettleSeconds) {
        restingDue_ = now + kRestingGap;
        restedAt_.reset();
        return true;
    }
    if (now + kBeatTolerance < restingDue_) return false;
    // After a long stall the beat starts again from now, rather than drawing to catch up.
    restingDue_ = restingDue_ + kRestingGap < now ? now + kRestingGap : restingDue_ + kRestingGap;
    restedAt_ = now;
    return true;
}

void FramePacer::Drawn(double repaintedShare) {
    constexpr double kCostlyGap = 1.0 / kCostlyRestingRate;
    if (restedAt_ && repaintedShare > kCostlyShare) restingDue_ = std::max(restingDue_, *restedAt_ + kCostlyGap);
}
