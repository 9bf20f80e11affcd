#pragma once
// The table that the run is played on: a great wooden block whose top is at y = 0. Between rooms it rolls over by a
// quarter turn, carrying the old room's ground away and the new one's up. It owns its faces and its camera.

#include "engine/scene/SceneObject.h"

class VirtualCamera;

class TurningTable final : public Component {
public:
    // The top reaches this far from the origin, each way.
    static constexpr float kHalfSide = 1.8f;

    static Ref<TurningTable> Build();

    // Pulls the view back to watch the table, or gives it up again.
    void SetObserving(bool observing);

    // Each ground ends under the parent that it had.
    Routine Turn(Ref<SceneObject> oldGround, Ref<SceneObject> newGround);

    float SwitchDuration = 1;
    float ShakeDuration = 0.7f;
    // Degrees.
    float ShakeStrength = 10;
    int ShakeVibrato = 10;
    // The share of the shake that passes before the turn begins.
    float ShakeMix = 1;

private:
    Ref<VirtualCamera> switchObservationCamera;
    Ref<SceneObject> groundSwitchRoot;
};
