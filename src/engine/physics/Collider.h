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

private:
    // What a ray test reads, so that a ray cast again at a collider that has not changed costs a comparison: the
    // pointer's ray is cast many times a frame, and most colliders stay where they are.
    struct Inputs {
        Mat4 world{0};
        Ray ray;
        Vec3 size{0};
        Vec3 center{0};
    };
    struct Memo {
        Inputs inputs;
        // The inverse of the world axes.
        glm::mat3 toLocal{0};
        bool flat = true;
        std::optional<float> distance;
        bool known = false;
    };
    std::optional<float> Trace(const Ray& ray, const Mat4& world) const;

    mutable Memo memo_;
};
