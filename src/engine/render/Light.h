#pragma once
// A lamp at its object's position, or a far light along its object's forward axis. The first four in the scene shine.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Light final : public Component {
public:
    enum class Type { Point, Directional };

    Type type = Type::Point;
    Color color = Color::Hex(0xffe6bf);
    float intensity = 1;
    // A lamp's light falls smoothly to nothing at this distance; half is left at a little over half of it.
    float range = 3;
};
