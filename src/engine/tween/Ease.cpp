/*
 * Evaluate splits an easing's number into a family and a side, and derives the out and in-out
 * sides by mirroring the family's ease-in form. Bounce is written as an out form, so EaseIn
 * mirrors it back. OutElastic stands apart, with a formula that takes its own amplitude and
 * period.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace {

// After Linear, the easings are declared in threes: in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

// A ball dropped onto 1, keeping a quarter of its height at each bounce.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float peak, float height) { return 1 - height + (x - peak) * (x - peak); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.f / 4);
    if (x < 2.5f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

float EaseIn(Family family, float t, float overshoot) {
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Bounce: break;
    }
    return 1 - Bounce(1 - t);
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are cut off here because some formulas miss them: InExpo at 0 would give about
    // 0.001.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // OutCubic is number 8, so its index is 7: family 2 is Cubic and side 1 is Out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, overshoot); };
    switch (static_cast<Side>(index % 3)) {
        case Side::In: return in(t);
        case Side::Out: return 1 - in(1 - t);
        case Side::InOut: break;
    }
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0 || t >= 1 || period <= 0) return Clamp01(t);
    const float height = std::max(1.f, amplitude);
    // The shift starts the sine at -1 / height, which makes the result 0 at t = 0. A height of at
    // least 1 keeps asin in its domain.
    const float shift = period / (2 * kPi) * std::asin(1 / height);
    return height * std::exp2(-10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}
