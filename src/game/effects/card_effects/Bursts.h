#pragma once
// One-off effects over a point of the table. They destroy themselves.

#include "engine/core/Math.h"

void SpawnExplosion(Vec3 position);
void SpawnLightning(Vec3 position);
void SpawnSunSlash(Vec3 position);
