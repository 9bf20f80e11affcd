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
        costlyAt_.reset();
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
    // A late step may draw a frame of the slow beat somewhat after it was due; half a resting beat of grace keeps
    // such a frame counted as following the last costly one.
    constexpr double kGrace = 0.5 / kRestingRate;
    if (!restedAt_ || repaintedShare <= kCostlyShare) return;
    // A costly frame on its own (a lamp's light stepping now and then) leaves the beat alone; one that comes soon
    // after another holds the next frame back, so that whole repaints come at most at the slower rate.
    if (costlyAt_ && *restedAt_ - *costlyAt_ < kCostlyGap + kGrace)
        restingDue_ = std::max(restingDue_, *restedAt_ + kCostlyGap);
    costlyAt_ = restedAt_;
}
