#pragma once
// One frame of the game, without the drawing. The window's loop and the headless driver both step through here.

class Engine {
public:
    // The frame length of headless play.
    static constexpr float kFixedStep = 1.f / 60;

    static void Step(float realSeconds = kFixedStep);
    // Destroys everything that is running and rewinds the clock. Call it before the process ends.
    static void Reset();
};
