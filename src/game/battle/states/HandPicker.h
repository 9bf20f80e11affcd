#pragma once
// Passes the pointer on to the cards in the hand: lifts the one under it and picks it on a click.

#include "game/services/input/RayDetector.h"

class HandPicker {
public:
    explicit HandPicker(float liftScale) : liftScale_(liftScale) {}

    void Update();
    // Lets go of the card under the pointer.
    void Release();

private:
    float liftScale_;
    RayDetector detector_{Layer::Card};
    Ref<SceneObject> hovered_;
};
