#pragma once
// The game clock. It moves only when the engine steps, so headless play and real play count alike.

#include <cstdint>

class Time {
public:
    // Seconds of this frame, with and without the time scale.
    static float Delta() { return delta_; }
    static float RealDelta() { return realDelta_; }
    // Seconds since start-up, with and without the time scale.
    static double Now() { return now_; }
    static double RealNow() { return realNow_; }
    static std::int64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    // Takes effect on the next frame.
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    static void Advance(float realSeconds) {
        realDelta_ = realSeconds;
        delta_ = realSeconds * scale_;
        realNow_ += realDelta_;
        now_ += delta_;
        ++frame_;
    }
    static void Reset() {
        delta_ = realDelta_ = 0;
        now_ = realNow_ = 0;
        frame_ = 0;
        scale_ = 1;
    }

private:
    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline float scale_ = 1;
    static inline double now_ = 0;
    static inline double realNow_ = 0;
    static inline std::int64_t frame_ = 0;
};
