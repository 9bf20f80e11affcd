/*
 * Turns a chain of points into ribbons: one for a solid line, or one for each visible dash, plus
 * an optional arrowhead. Draw first gathers the points into a Path, which records how far along
 * the chain each one lies. From then on it works in distances, cutting pieces out of the path and
 * handing them to DrawRibbon.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/FramePacing.h"
#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace {

// A line with more dashes than this is drawn solid.
constexpr float kMaxDashes = 2000;

// A chain of points that can be cut by distance from its start.
class Path {
public:
    void Add(Vec3 point) {
        distances_.push_back(points_.empty() ? 0 : Length() + glm::distance(points_.back(), point));
        points_.push_back(point);
    }
    float Length() const { return distances_.back(); }

    std::vector<RibbonPoint> Cut(float from, float to, float width) const {
        std::vector<RibbonPoint> piece{{At(from), width}};
        for (std::size_t i = 0; i < points_.size(); ++i) {
            // Strict on both sides, since a point lying exactly at a cut is already there as an
            // end of the piece.
            if (distances_[i] > from && distances_[i] < to) piece.push_back({points_[i], width});
        }
        piece.push_back({At(to), width});
        return piece;
    }
    Vec3 At(float distance) const {
        // The search can return the last entry but never the first, so both neighbours exist. That
        // takes two points, which Draw makes sure of.
        const auto next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance);
        const auto i = next - distances_.begin();
        return Lerp(points_[i - 1], points_[i], InverseLerp(distances_[i - 1], distances_[i], distance));
    }

private:
    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

} // namespace

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2) return;
    Path path;
    for (std::size_t i = 0; i < points.size() + (loop ? 1 : 0); ++i) {
        const Vec3 point = points[i % points.size()];
        path.Add(worldSpace ? point : Object()->TransformPoint(point));
    }

    const float end = std::max(path.Length() - arrowSize, 0.f);
    const float period = dashLength + gapLength;
    if (dashLength <= 0 || gapLength <= 0 || end > period * kMaxDashes) {
        DrawRibbon(list, path.Cut(0, end, width));
    } else {
        const auto phase = static_cast<float>(std::fmod(Time::RealNow() * scrollSpeed, period));
        // The dashes move on by themselves: the next frame must show them too.
        if (scrollSpeed != 0 && !ambient) FramePacing::Changed();
        // Dash -1 fills the start once the pattern has moved on. With dashes of 2, gaps of 1 and a
        // phase of 2, it runs from -1 to 1 and is cut to 0 to 1.
        for (int dash = -1; dash <= CeilToInt(end / period); ++dash) {
            const float start = phase + period * static_cast<float>(dash);
            const float from = std::max(start, 0.f), to = std::min(start + dashLength, end);
            if (from < to) DrawRibbon(list, path.Cut(from, to, width));
        }
    }
    if (arrowSize > 0) {
        DrawRibbon(list, std::array{RibbonPoint{path.At(end), arrowSize}, RibbonPoint{path.At(path.Length()), 0}});
    }
}
