#pragma once
// The transition that hides the screen while a scene is swapped. Its component belongs to the interface above, and
// makes itself known with GameSceneManager::SetCover.

#include "engine/core/Callback.h"

class IScreenCover {
public:
    virtual ~IScreenCover() = default;

    // True from the start of a transition until the screen is uncovered again.
    virtual bool IsBusy() const = 0;
    // Covers the screen, runs the action and uncovers it.
    virtual void FadeTransition(Action action, float durationMultiplier) = 0;
};
