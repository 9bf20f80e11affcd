/*
 * Evaluate finds the keys on either side of a time and blends their values and slopes; Linear and
 * EaseInOut build two-key curves that differ in their slopes.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope}, {endTime, endValue, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // This finds the first key later than the time, so the span below is above zero even where two
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    // Cubic Hermite between the two keys.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - next->slope * t);
}
