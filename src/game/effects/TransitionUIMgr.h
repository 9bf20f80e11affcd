#pragma once
// The blot of ink that hides a change of scene. It owns its canvas and outlives scene loads, so that it can open again
// on the new scene.

#include "game/services/BaseMonoManager.h"
#include "game/services/IScreenCover.h"

class UiImage;

class TransitionUIMgr final : public BaseMonoManager<TransitionUIMgr>, public IScreenCover {
public:
    // Makes the cover unless there is one.
    static void Build();

    bool IsBusy() const override { return IsTransitioning; }
    // Dropped, action and all, while a transition is running.
    void FadeTransition(Action action, float durationMultiplier) override;
    // Waits for its turn, and ends when the screen is covered.
    Routine Cover(float durationMultiplier);

private:
    Ref<UiImage> blackScreenImage;
    bool IsTransitioning = false;
};
