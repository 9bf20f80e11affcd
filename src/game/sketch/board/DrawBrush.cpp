/*
 * Follows a held button from press to release and applies the current tool along the way.
 * OnPointerDown starts the press and puts the tip down, Update and OnPointerUp feed later
 * positions to FollowPress, and BrushColor hands them to the board or samples a colour. They share
 * one tip_, whose lastuv must stay at the old point until the board has painted from it. Update
 * also moves the ring.
 */
#include "game/sketch/board/DrawBrush.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/effects/widgets/Kit.h"
#include "game/sketch/board/BrushCursorRing.h"
#include "game/sketch/board/DrawBoard.h"
#include "game/sketch/board/PointerShare.h"

namespace SketchBoard {
namespace {

constexpr float kLeastSize = 0.0001f;
// In canvas units. A hand that trembles while it picks a colour must not paint.
constexpr float kRightDragThreshold = 8;
constexpr float kLeastRingRadius = 2;
constexpr float kRingThicknessPerRadius = 0.12f, kThinnestRing = 1.5f, kThickestRing = 4;
constexpr float kRingAlpha = 0.95f;
constexpr Color kBucketRing{1, 0.85f, 0.2f};
constexpr Color kEyedropperRing{0.45f, 0.95f, 1};
// A stroke is heard as it starts, and then once a take for as long as it goes on moving.
constexpr const char* kPaintSound = "brush";
constexpr double kPaintSoundGap = 0.28;
constexpr float kPaintSoundTravel = 0.05f;
constexpr float kPaintSoundVolume = 0.7f;

Color RingColor(const BrushTip& tip) {
    switch (tip.ToolMode) {
        case DrawToolMode::Brush: return tip.brushCol.a > 0 ? tip.brushCol : Colors::kWhite;
        case DrawToolMode::Bucket: return kBucketRing;
        case DrawToolMode::Eyedropper: return kEyedropperRing;
        case DrawToolMode::Eraser: break;
    }
    return Colors::kWhite;
}

} // namespace

// The DrawBoard must be on the object by now, since it is looked up just this once.
void DrawBrush::OnAttached() {
    UiComponent::OnAttached();
    board = Object()->Get<DrawBoard>();
    handlerRing = BrushCursorRing::Create("BrushCursor", Object());
    handlerRing->Object()->SetActive(false);
}

// The size changes with the tool and before the signal, so listeners find the tip already
// complete.
void DrawBrush::SetToolMode(DrawToolMode mode) {
    tip_.ToolMode = mode;
    tip_.BrushSize = GetSizeForMode(mode);
    ToolModeChanged.Invoke(mode);
}

void DrawBrush::SetSize(float size) {
    tip_.BrushSize = std::max(size, kLeastSize);
    (tip_.ToolMode == DrawToolMode::Eraser ? eraserModeSize : brushModeSize) = tip_.BrushSize;
}

float DrawBrush::GetSizeForMode(DrawToolMode mode) const {
    return mode == DrawToolMode::Eraser ? eraserModeSize : brushModeSize;
}

void DrawBrush::SetBrushColor(Color color) {
    tip_.brushCol = color;
    BrushColorChanged.Invoke(color);
}

void DrawBrush::SampleBrushColor(Vec2 uv) { SetBrushColor(board->SampleColorAt(uv).WithAlpha(1)); }

void DrawBrush::BrushColor(Vec2 uv) {
    if (tip_.ToolMode == DrawToolMode::Brush || tip_.ToolMode == DrawToolMode::Eraser) {
        board->RenderBrushToBoard(tip_, uv);
        tip_.lastuv = uv;
        if (Time::RealNow() >= nextSoundTime_ && glm::distance(uv, soundPoint_) >= kPaintSoundTravel)
            PlayPaintSound(uv);
        return;
    }
    tip_.ToolMode == DrawToolMode::Bucket ? board->FillAt(tip_, uv) : SampleBrushColor(uv);
    tip_.PutDown(uv);
}

Vec2 DrawBrush::CalculteUV(Vec2 screenPoint) const { return PointerShare(*GetRect(), screenPoint); }

void DrawBrush::OnPointerEnter(const PointerEvent& event) { handlerRing->Object()->SetActive(true); }

void DrawBrush::OnPointerExit(const PointerEvent& event) { handlerRing->Object()->SetActive(false); }

void DrawBrush::OnPointerDown(const PointerEvent& event) {
    const Vec2 uv = CalculteUV(event.position);
    const bool left = event.button == kLeftButton;
    // A left press counts as a drag from the start, so the tool follows it at once; other buttons
    // must first pass the threshold.
    press_ = {event.button, event.position, left};
    tip_.PutDown(uv);
    soundPoint_ = uv;
    if (event.button == kRightButton) SampleBrushColor(uv);
    if (!left) return;
    if (tip_.ToolMode != DrawToolMode::Eyedropper) {
        // Stored before the first dab, so the whole stroke is undone in one step.
        board->RecordHistory();
        PlayPaintSound(uv);
    }
    BrushColor(uv);
}

void DrawBrush::PlayPaintSound(Vec2 uv) {
    Kit::PlayAnySound(kPaintSound, kPaintSoundVolume);
    soundPoint_ = uv;
    nextSoundTime_ = Time::RealNow() + kPaintSoundGap;
}

void DrawBrush::OnPointerUp(const PointerEvent& event) {
    // Covers the way since the last Update; without it a quick stroke would lose its end.
    FollowPress(event.position);
    press_.reset();
}

// The interface's own drags begin only after some way, which would swallow the start of every fine line.
void DrawBrush::FollowPress(Vec2 screenPoint) {
    if (!press_) return;
    // Once set it stays, even if the pointer comes back. At a scale of 2 the 8 units are 16 screen
    // pixels.
    if (glm::distance(screenPoint, press_->position) > kRightDragThreshold * Canvas::Scale()) press_->isDrag = true;
    const Vec2 uv = CalculteUV(screenPoint);
    if (!press_->isDrag || uv == tip_.lastuv) return;
    // The bucket only moves its point, as BrushColor would fill again at each place the drag
    // crosses.
    tip_.ToolMode == DrawToolMode::Bucket ? tip_.PutDown(uv) : BrushColor(uv);
}

void DrawBrush::Update() {
    // Comes before FollowPress, so that a button released without an OnPointerUp stops painting.
    if (press_ && !Input::GetMouseButton(press_->button)) press_.reset();
    FollowPress(Input::MousePosition());
    UpdateCursor();
}

void DrawBrush::OnDisable() {
    press_.reset();
    handlerRing->Object()->SetActive(false);
}

void DrawBrush::UpdateCursor() const {
    const Vec2 size = GetRect()->Size();
    // Takes the same share of the height as a dab does, so the ring shows the real size down to a
    // radius of 2.
    const float radius = std::max(kLeastRingRadius, tip_.BrushSize * size.y);
    // Measured from the middle: the share (1, 0.5) of a rectangle 600 by 400 becomes (300, 0).
    handlerRing->GetRect()->SetAnchoredPosition((CalculteUV(Input::MousePosition()) - 0.5f) * size);
    handlerRing->SetRadius(radius);
    handlerRing->SetThickness(std::clamp(kRingThicknessPerRadius * radius, kThinnestRing, kThickestRing));
    handlerRing->SetColor(RingColor(tip_).WithAlpha(kRingAlpha));
}

} // namespace SketchBoard
