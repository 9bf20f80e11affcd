#pragma once
// Tells the window when a frame is worth drawing. The game steps at its full rate all the time, but drawing costs far
// more than a step, so while nothing moves but the scenery's standing motion (fireflies, a flame, a figure breathing,
// a pulse that waits for the player), the window draws only 20 frames a second. Whatever else changes what is shown
// says so through Changed(): input, a tween, a moved, shown or new object, new text, a new picture... The engine's own
// setters do it for their callers. When in doubt, say Changed(): a frame too many costs little, a frame too few shows.
//
// Screenshots, tests and the driver draw every frame they ask for; only the window paces itself.

#include <optional>

class FramePacing {
public:
    // Something other than standing motion has changed what is shown, or may have.
    static void Changed() {
        if (ambientDepth_ == 0) changed_ = true;
    }
    // Whether anything has changed since the last call; it starts afresh.
    static bool TakeChanged() {
        const bool changed = changed_;
        changed_ = false;
        return changed;
    }
    // Around code that shapes standing motion only: what it changes is not heard.
    class AmbientScope {
    public:
        explicit AmbientScope(bool ambient = true) : ambient_(ambient) { ambientDepth_ += ambient_ ? 1 : 0; }
        ~AmbientScope() { ambientDepth_ -= ambient_ ? 1 : 0; }
        AmbientScope(const AmbientScope&) = delete;
        AmbientScope& operator=(const AmbientScope&) = delete;

    private:
        bool ambient_;
    };

private:
    static inline bool changed_ = true;
    static inline int ambientDepth_ = 0;
};

// The window's choice, frame by frame, of whether to draw. It draws at once after a change, goes on at the full rate
// for a moment in case something follows that nobody reported, and then keeps to the resting rate.
class FramePacer {
public:
    // The resting rate: the slow standing motion of the scenery still looks smooth at it, and a software renderer,
    // whose every frame is work for the processor, spends a sixth of what it does at the full 120.
    static constexpr int kRestingRate = 20;
    // Seconds of full rate after the last change.
    static constexpr double kSettleSeconds = 0.5;
    // A resting frame that repainted more than this share of the screen was costly. Costly frames that follow one
    // another closely come only at the slower rate below, and the frames between them wait too: standing motion that
    // reaches much of the screen in every frame (the grain of a screen effect over everything) still moves, but a
    // software renderer no longer spends a core on it. A costly frame now and then, as when a lamp's light steps,
    // leaves the resting rate alone for the small motion around it.
    static constexpr double kCostlyShare = 0.25;
    static constexpr int kCostlyRestingRate = 5;

    // Asked once a step, after it, at `now` seconds; `changed` tells whether anything but standing motion changed.
    bool ShouldDraw(double now, bool changed);
    // Told after each frame that was drawn, with the share of the screen that it repainted.
    void Drawn(double repaintedShare);

private:
    double lastChange_ = -kSettleSeconds;
    // When the last resting frame was drawn; none while the full rate holds.
    std::optional<double> restedAt_;
    // When the last costly resting frame was drawn.
    std::optional<double> costlyAt_;
    // When the next resting frame is due; the beat is kept, so that steps which miss it do not slow it down.
    double restingDue_ = 0;
};
