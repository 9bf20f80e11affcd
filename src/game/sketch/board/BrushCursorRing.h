#pragma once
// A ring around its object's pivot, in the graphic's colour. It never catches the pointer.

#include "engine/ui/Graphic.h"

namespace SketchBoard {

class BrushCursorRing final : public Graphic {
public:
    // On an object of its own, placed by its anchored position from the middle of `parent`.
    static Ref<BrushCursorRing> Create(std::string name, const Ref<SceneObject>& parent);

    BrushCursorRing() { raycastTarget = false; }

    void SetRadius(float value) { radius = std::max(0.f, value); }
    void SetThickness(float value) { thickness = std::max(kThinnest, value); }
    void SetColor(Color value) { color = value; }

    void Paint(DrawList& list, Color shade) override;

    // Round enough at the largest brush; fewer than 12 are drawn as 12.
    int segments = 64;

private:
    static constexpr float kThinnest = 0.5f;

    float radius = 24;
    float thickness = 2;
};

} // namespace SketchBoard
