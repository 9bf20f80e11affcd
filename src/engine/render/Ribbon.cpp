/*
 * Builds a strip of triangles in world space anew for each call, one row of four vertices per
 * point. Fewer than two points draw nothing.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Mesh.h"

namespace {

// Across the strip, in widths. The fading margins stand in for multisampling.
constexpr std::array kLanes{-0.7f, -0.3f, 0.3f, 0.7f};
// Opacity falls from 1 at 0.3 to 0 at 0.7, so it is half at 0.5, the nominal edge.
constexpr std::array kLaneOpacity{0.f, 1.f, 1.f, 0.f};

} // namespace

void DrawRibbon(DrawList& list, std::span<const RibbonPoint> points) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return;
    Mesh strip;
    strip.AddGrid({kLanes.size() - 1, last}, [&](Vec2Int at) {
        const RibbonPoint& point = points[at.y];
        // The direction runs between the two neighbours, which smooths the bends; at an end the
        // point stands in for its missing neighbour.
        const Vec3 along = points[std::min(at.y + 1, last)].position - points[std::max(at.y - 1, 0)].position;
        const Vec3 side = Normalized(glm::cross(Normalized(along), point.position - list.GetView().position));
        return DrawVertex{point.position + side * (point.width * kLanes[at.x]), Vec2(0),
                          Colors::kWhite.WithAlpha(point.opacity * kLaneOpacity[at.x])};
    });
    list.SetTransform(Mat4(1));
    list.Triangles(nullptr, strip.vertices, strip.indices);
}
