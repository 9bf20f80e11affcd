#pragma once
// A box, in its object's own space, that rays hit while it is enabled. The layer is its object's.

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Collider : public Component {
public:
    // A size of 0 along one axis makes a flat plate.
    explicit Collider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;
    // False lets pointer events through to what lies behind; ray casts still hit it.
    bool takesPointerEvents = true;

    // The distance at which the ray enters the box. A ray that starts inside misses.
    std::optional<float> Intersect(const Ray& ray) const;

    void OnEnable() override;
    void OnDisable() override;
};
