#pragma once
// Reports where its rectangle is pressed or dragged over, from (0, 0) at the bottom left to (1, 1).

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "game/sketch/board/PointerShare.h"

namespace SketchBoard {

class ColorPalettePointer final : public UiComponent, public IClickHandler, public IDragHandler {
public:
    Signal<Vec2> OnSampleNormalized;

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override {
        OnSampleNormalized.Invoke(PointerShare(*GetRect(), event.position));
    }
};

} // namespace SketchBoard
