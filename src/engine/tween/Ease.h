#pragma once
// Easings: how a tween's progress bends between 0 and 1.

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back easings swing past their ends: about a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Exactly 0 at or before 0, and exactly 1 at or after 1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Out-elastic with a swing of its own: amplitude (at least 1) is the height of the first swing past the end, period
// the length of one swing as a share of the whole. With 1 and 0.3 it is Ease::OutElastic.
float OutElastic(float t, float amplitude, float period);
