#pragma once
// The effects that belong to every card. The bursts destroy themselves.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SceneObject;

// The sparks fly along the rotation's z axis.
void SpawnHitParticle(Vec3 position, Quat rotation);
void SpawnAshes(Vec3 position);
void SpawnShreds(Vec3 position);
// A steely rim around a face laid out by CardFace. The caller destroys it.
Ref<SceneObject> CreateArmorEffect(const Ref<SceneObject>& face);
