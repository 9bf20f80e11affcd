#pragma once
// The tool in the player's hand. It turns the pointer into strokes, fills and colour picks on the DrawBoard of its
// object, and owns the ring that follows the pointer there.

#include <optional>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/sketch/board/BrushTip.h"

namespace SketchBoard {

class BrushCursorRing;
class DrawBoard;

class DrawBrush final : public UiComponent, public IHoverHandler, public IClickHandler {
public:
    Signal<Color> BrushColorChanged;
    Signal<DrawToolMode> ToolModeChanged;

    const BrushTip& Tip() const { return tip_; }
    void SetToolMode(DrawToolMode mode);
    // The eraser remembers a size of its own; the other tools share one.
    void SetSize(float size);
    float GetSizeForMode(DrawToolMode mode) const;
    void SetBrushColor(Color color);
    void SampleBrushColor(Vec2 uv);
    // Applies the tool at `uv`, continuing the stroke.
    void BrushColor(Vec2 uv);
    // A point outside the canvas is moved onto its edge.
    Vec2 CalculteUV(Vec2 screenPoint) const;

    void OnAttached() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    struct Press {
        int button = kLeftButton;
        Vec2 position{0};
        bool isDrag = false;
    };

    void FollowPress(Vec2 screenPoint);
    void UpdateCursor() const;
    void PlayPaintSound(Vec2 uv);

    BrushTip tip_;
    float brushModeSize = 0.02f;
    float eraserModeSize = 0.04f;
    std::optional<Press> press_;
    // Where and until when the last stroke sound was heard.
    Vec2 soundPoint_{0};
    double nextSoundTime_ = 0;
    Ref<DrawBoard> board;
    Ref<BrushCursorRing> handlerRing;
};

} // namespace SketchBoard
