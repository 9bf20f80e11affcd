#include "game/card_ui/CardFlightPath.h"

#include "engine/core/Random.h"

namespace CardFlightPath {

namespace {

constexpr Vec2 kControlMin{0, 0};
constexpr Vec2 kControlMax{800, 400};

struct Span {
    float min, max;
    float Draw() const { return LookRandom().Range(min, max); }
};

// One control point. `slide` and `lift` are shares of the flight's length.
struct ControlShape {
    Span bendShare, along, slide, lift;
};

struct Shape {
    Span strength, bend;
    ControlShape first, second;
};

constexpr Shape kIntoPile{{0, 1},
                          {0.22f, 0.48f},
                          {{0.8f, 1.25f}, {0.2f, 0.36f}, {-0.05f, 0.08f}, {0.01f, 0.09f}},
                          {{0.3f, 0.85f}, {0.62f, 0.84f}, {-0.08f, 0.05f}, {0.01f, 0.07f}}};
constexpr Shape kShuffle{{0.35f, 1},
                         {0.18f, 0.42f},
                         {{0.85f, 1.2f}, {0.22f, 0.38f}, {-0.04f, 0.06f}, {0.01f, 0.08f}},
                         {{0.35f, 0.9f}, {0.62f, 0.82f}, {-0.06f, 0.04f}, {0.01f, 0.06f}}};

Bezier Bend(Vec2 start, Vec2 end, const Shape& shape) {
    const Vec2 way = end - start;
    // Both control points lie on one side, so the path is a single arc.
    const Vec2 side = Vec2(-way.y, way.x) * (LookRandom().Value() > 0.5f ? 1.f : -1.f);
    const float strength = shape.strength.Draw();
    const float bend = strength * shape.bend.Draw();
    const auto draw = [&](Span ControlShape::* value) {
        const float first = (shape.first.*value).Draw();
        return Vec2(first, (shape.second.*value).Draw());
    };
    // Each of these holds the first control point's value and the second's.
    Vec2 across = bend * draw(&ControlShape::bendShare);
    Vec2 along = draw(&ControlShape::along);
    along += draw(&ControlShape::slide);
    across += draw(&ControlShape::lift);
    const auto control = [&](int i) {
        return glm::clamp(start + along[i] * way + across[i] * side, kControlMin, kControlMax);
    };
    return {start, control(0), control(1), end};
}

} // namespace

Bezier IntoPile(Vec2 start, Vec2 end) { return Bend(start, end, kIntoPile); }

Bezier Shuffle(Vec2 start, Vec2 end) { return Bend(start, end, kShuffle); }

} // namespace CardFlightPath
