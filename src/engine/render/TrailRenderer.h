#pragma once
// An unlit ribbon that follows its object through the world, narrowing and fading behind it.

#include <deque>

#include "engine/render/Renderer.h"

class TrailRenderer final : public Renderer {
public:
    TrailRenderer();

    void Clear() { marks_.clear(); }
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(DrawList& list) override;

    float lifetime = 0.3f;
    float width = 0.02f;
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        double time;
    };
    std::deque<Mark> marks_;
};
