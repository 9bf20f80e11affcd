#pragma once
// Plays a sound set at a point of the world. Nothing is heard in a scene without the sound manager.

#include <string>

#include "engine/core/Math.h"

void PlaySoundAt(const std::string& name, Vec3 position, float volume = 1, float pitch = 1);
// Any of the set's takes, rather than the first.
void PlayRandomSoundAt(const std::string& name, Vec3 position, float volume = 1, float pitch = 1);
