#pragma once
// The motion of a card in the player's grip: it hovers under the pointer, leans into its way, and can fly back.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class SceneObject;

class CarriedCard {
public:
    void PickUp(const Ref<SceneObject>& object);
    void FollowPointer() const;
    void ReturnToBeginTransform();

private:
    Ref<SceneObject> object_;
    Vec3 beginPos_{0};
    Quat beginRot_ = kNoRotation;
    Tween returning_;
};
