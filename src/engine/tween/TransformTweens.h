#pragma once
// Tweens of a scene object's transform. Their target is the object, so Tween::KillAll(object) stops them.
// For a missing object they return an empty tween.

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

enum class Axis { X, Y, Z };

Tween TweenMove(const Ref<SceneObject>& object, Vec3 position, float duration);
Tween TweenMove(const Ref<SceneObject>& object, Axis axis, float position, float duration);
Tween TweenLocalMove(const Ref<SceneObject>& object, Vec3 position, float duration);
Tween TweenLocalMove(const Ref<SceneObject>& object, Axis axis, float position, float duration);
// Moves to a world position in `hops` arcs of the given height.
Tween TweenJump(const Ref<SceneObject>& object, Vec3 position, float height, int hops, float duration);

// By the shortest way.
Tween TweenRotate(const Ref<SceneObject>& object, Quat rotation, float duration);
Tween TweenLocalRotate(const Ref<SceneObject>& object, Quat rotation, float duration);
// Turns by the given Euler angles about its own axes; they may exceed a full turn.
Tween TweenSpin(const Ref<SceneObject>& object, Vec3 degrees, float duration);

Tween TweenScale(const Ref<SceneObject>& object, Vec3 scale, float duration);
Tween TweenScale(const Ref<SceneObject>& object, float scale, float duration);
Tween TweenScale(const Ref<SceneObject>& object, Axis axis, float scale, float duration);

// Shakes (random) and punches (a swing along one direction) fade out, ride on top of other motion, and leave the
// object where it would have been without them, even when killed. `vibrato` is in swings a second.
inline constexpr int kDefaultVibrato = 10;
Tween ShakePosition(const Ref<SceneObject>& object, float duration, Vec3 strength, int vibrato = kDefaultVibrato);
Tween ShakeRotation(const Ref<SceneObject>& object, float duration, Vec3 degrees, int vibrato = kDefaultVibrato);
Tween PunchPosition(const Ref<SceneObject>& object, Vec3 punch, float duration, int vibrato = kDefaultVibrato);
