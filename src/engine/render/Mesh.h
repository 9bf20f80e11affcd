#pragma once
// Triangles in an object's own space, shared between renderers. The primitives are centred on the origin. Light is
// computed at the vertices, so they divide large faces: make a mesh at its real size rather than scaling a small one.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Tracked.h"
#include "engine/render/DrawList.h"

struct Mesh {
    static constexpr float kLongestLitEdge = 0.12f;

    // Upright in XY, facing -z.
    static Shared<Mesh> Quad(Vec2 size);
    // Lying in XZ, facing up.
    static Shared<Mesh> Plane(Vec2 size);
    static Shared<Mesh> Box(Vec3 size);
    // A card's body: a rounded rectangle in XY whose front is at z = 0 and whose back is at z = thickness.
    static Shared<Mesh> RoundedSlab(Vec2 size, float thickness, float cornerRadius);
    // Standing along y.
    static Shared<Mesh> Cylinder(float radius, float height);
    // A profile of (radius, y) points from bottom to top, turned about y: pots, candles, coins.
    static Shared<Mesh> Lathe(const std::vector<Vec2>& profile);

    // Adds a sheet of quads whose outside is the one from which x runs to the right and y up.
    void AddGrid(Vec2Int cells, const std::function<DrawVertex(Vec2Int)>& vertexAt);

    std::vector<DrawVertex> vertices;
    // Clockwise seen from outside. An opaque mesh's other side is not drawn.
    std::vector<std::uint16_t> indices;
};
