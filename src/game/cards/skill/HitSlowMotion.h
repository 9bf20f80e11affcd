#pragma once
// The moment of slow motion that gives a blow its weight. There is one for the whole game, and a new hit extends it.

class HitSlowMotion {
public:
    static constexpr float kScaleFactor = 0.1f;
    // In real seconds.
    static constexpr float kDuration = 0.3f;

    // Does nothing outside a battle, or in a game that the player has sped up. A time scale that is set meanwhile
    // stands.
    static void Trigger();
};
