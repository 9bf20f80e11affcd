#pragma once
// Draws a whole run as the window would, offscreen, and checks its frames as they follow one another: every so often
// a frame painted in parts against the same frame painted whole, and every frame that the pacing would have let rest
// against what drawing finds changed in it: one drawn at the resting rate, long enough after the last change heard of
// for the window to have slowed down, may change only by standing motion. It keeps the first of what it finds for the
// run's report.

#include "drive/GameState.h"

class GameSession;

class FrameChecker {
public:
    // Compares every `compareEvery`th frame painted in parts.
    FrameChecker(GameSession& game, int compareEvery);

    // After every step.
    void Watch();
    // Adds "frame_checks": how many frames were drawn, painted in parts, compared and let rest, and what was found.
    void Summarise(StateJson& report) const;

private:
    void Note(StateJson& found, int& count, StateJson finding) const;

    GameSession& game_;
    int compareEvery_;
    int steps_ = 0;
    int drawn_ = 0, inParts_ = 0, compared_ = 0, rested_ = 0;
    // Since the pacing last heard of a change.
    int quietSteps_ = 0;
    int mismatchCount_ = 0, unheardCount_ = 0;
    StateJson mismatches_ = StateJson::array(), unheard_ = StateJson::array();
    // By scene and room: the frames drawn, and of them those painted in parts.
    StateJson byPlace_ = StateJson::object();
};
