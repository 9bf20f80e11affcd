/*
 * Draws a ring around its own origin as two flat bands of quads: the coloured one reaches inward
 * from the radius, and a thin contrasting rim lies outside it.
 */
#include "game/sketch/board/BrushCursorRing.h"

#include "engine/render/DrawList.h"

namespace SketchBoard {
namespace {

constexpr int kFewestSegments = 12;
constexpr float kRimWidth = 0.7f;
constexpr float kRimAlpha = 0.6f;

void PaintBand(DrawList& list, int segments, float inner, float outer, Color color) {
    const auto vertex = [=](float radius, int segment) {
        const float angle = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
        return DrawVertex{{radius * std::cos(angle), radius * std::sin(angle), 0}, Vec2(0), color};
    };
    // The last quad ends at k + 1 = segments, a full turn, which closes the ring.
    for (int k = 0; k < segments; ++k)
        list.Quad(nullptr, vertex(outer, k), vertex(outer, k + 1), vertex(inner, k + 1), vertex(inner, k));
}

} // namespace

Ref<BrushCursorRing> BrushCursorRing::Create(std::string name, const Ref<SceneObject>& parent) {
    return RectTransform::Create(std::move(name), parent, Sized(0, 0))->Object()->Add<BrushCursorRing>();
}

void BrushCursorRing::Paint(DrawList& list, Color shade) {
    const int count = std::max(kFewestSegments, segments);
    const float outer = std::max(kThinnest, radius);
    // The inner edge stops at the centre: an outer radius of 2 with a thickness of 3 gives a
    // filled disc.
    PaintBand(list, count, std::max(0.f, outer - thickness), outer, color * shade);
    // A rim of the opposite brightness, or the ring would vanish on paint of its own colour.
    const bool isDark = color.r + color.g + color.b < 1;
    PaintBand(list, count, outer, outer + kRimWidth,
              (isDark ? Colors::kWhite : Colors::kBlack).WithAlpha(kRimAlpha) * shade);
}

} // namespace SketchBoard
