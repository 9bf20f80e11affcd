#pragma once
// Passes the pointer on to the cards in the hand: lifts the one under it and picks it on a click.

#include "game/services/input/RayDetector.h"

class HandPicker {
public:
    explicit HandPicker(float liftScale);
    // The detector's answers hold this picker.
    HandPicker(const HandPicker&) = delete;
    HandPicker& operator=(const HandPicker&) = delete;

    void Update();
    // Lets go of the card under the pointer.
    void Release();

private:
    float liftScale_;
    RayDetector detector_{Layer::Card};
    Ref<SceneObject> hovered_;
    // Made once: the pointer is followed every frame.
    HoverEvent onEnter_;
    HoverEvent onExit_;
};
