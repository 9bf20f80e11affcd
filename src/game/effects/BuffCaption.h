#pragma once
// What a floating text shows of a status effect. It is a copy, so the effect may be gone by the time it shows.

#include <string>

#include "engine/core/Tracked.h"

struct Sprite;

struct BuffCaption {
    // Empty for a hidden effect.
    std::string name;
    Shared<Sprite> icon;
    bool isDebuff = false;
};
