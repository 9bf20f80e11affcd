/*
 * Changes the picture in memory first and then sends the changed area to the texture on screen.
 * Strokes and fills pass on the area that Raster returns, while imports, clears and history steps
 * send the whole picture. An empty cacheTex is what marks the board as not ready. RecordHistory
 * has to come before the change that it should undo; strokes and fills leave that to their caller.
 */
#include "game/sketch/board/DrawBoard.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "game/sketch/board/Raster.h"

namespace SketchBoard {
namespace {

constexpr float kStepPerRadius = 0.5f;
// Keeps the division by the step finite for a brush of size 0.
constexpr float kLeastStep = 0.0001f;

Color PaintOf(const BrushTip& brush) {
    return brush.ToolMode == DrawToolMode::Eraser ? Colors::kClear : brush.brushCol;
}

} // namespace

void DrawBoard::Initialize() {
    if (IsReady()) return;
    rawImage = Object()->Get<UiImage>();
    if (!rawImage) return Log::Error("[DrawBoard] {} has no UiImage to show the picture", Object()->name);
    cacheTex = Image(size_.x, size_.y);
    rawImage->sprite = Sprite::Create(Texture::FromImage(cacheTex));
}

void DrawBoard::ReleaseResources() {
    undoStack.clear();
    redoStack.clear();
    cacheTex = {};
    if (rawImage) rawImage->sprite = nullptr;
}

// `brush.lastuv` is only read here; the caller moves it on afterwards. With BrushSize 0.02 the
// step is 0.01, so a move of 0.035 paints up to 0.03 and the next call starts by painting the
// rest. A move no longer than one step is painted to its end, and one of length 0 gives a single
// dab.
void DrawBoard::RenderBrushToBoard(BrushTip& brush, Vec2 uv) {
    const float step = std::max(brush.BrushSize * kStepPerRadius, kLeastStep);
    const float length = glm::distance(brush.lastuv, uv);
    // Each dab is joined to the one before, so the first and the last of a straight run cover those between.
    RenderToMatTex(brush, brush.lastuv);
    const float reached = length <= step ? length : step * static_cast<float>(CeilToInt(length / step) - 1);
    if (reached > 0) RenderToMatTex(brush, Lerp(brush.lastuv, uv, reached / length));
}

void DrawBoard::RenderToMatTex(BrushTip& brush, Vec2 uv) {
    if (!IsReady()) return;
    const Vec2 size(size_);
    const Vec2 from = std::exchange(brush.lastDab, uv);
    Show(Raster::Sweep(cacheTex, from * size, uv * size, brush.BrushSize * size.y, Pixel::From(PaintOf(brush))));
}

void DrawBoard::FillAt(const BrushTip& brush, Vec2 uv) {
    if (!IsReady() || Raster::AreColorsSimilar(SampleColorAt(uv), PaintOf(brush))) return;
    Show(Raster::FloodFill(cacheTex, PixelAt(uv), Pixel::From(PaintOf(brush))));
}

Color DrawBoard::SampleColorAt(Vec2 uv) const {
    if (!IsReady()) return Colors::kClear;
    const Vec2Int pixel = PixelAt(uv);
    return cacheTex.At(pixel.x, pixel.y).ToColor();
}

Vec2Int DrawBoard::PixelAt(Vec2 uv) const {
    // Scaling by the size less one sends 1 to the last pixel, 1799 of 1800; the clamp keeps points
    // beyond the edge inside too.
    const Vec2 point = glm::clamp(uv, 0.f, 1.f) * Vec2(size_ - 1);
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

void DrawBoard::Show(PixelRect changed) const { rawImage->sprite->texture->Update(cacheTex, changed); }

void DrawBoard::ApplyTexture(Image picture) {
    cacheTex = std::move(picture);
    Show(cacheTex.Bounds());
}

// Each entry is built with the one before it, or null for the first. With a limit of 12 the
// thirteenth pushes out the oldest; a limit of 0 or less keeps none.
void DrawBoard::CaptureSnapshot(History& history) const {
    history.push_back(Snapshot(cacheTex, history.empty() ? nullptr : &history.back()));
    while (Count(history) > std::max(maxHistorySteps, 0)) history.pop_front();
}

void DrawBoard::RecordHistory() {
    if (!IsReady()) return;
    redoStack.clear();
    CaptureSnapshot(undoStack);
}

// The present picture goes to the other stack before it is overwritten, which is what lets Undo
// and Redo reverse each other.
void DrawBoard::StepHistory(History& from, History& to) {
    if (from.empty()) return;
    CaptureSnapshot(to);
    from.back().Restore(cacheTex);
    from.pop_back();
    Show(cacheTex.Bounds());
}

void DrawBoard::Clear() {
    if (IsReady()) ApplyTexture(Image(size_.x, size_.y));
}

void DrawBoard::ClearWithHistory() {
    RecordHistory();
    Clear();
}

void DrawBoard::ResetBoard() {
    undoStack.clear();
    redoStack.clear();
    Clear();
}

std::optional<Image> DrawBoard::GetTexture2D() const { return IsReady() ? std::optional(cacheTex) : std::nullopt; }

bool DrawBoard::ImportImage(const std::string& filePath) {
    if (!IsReady()) return false;
    std::string problem;
    const auto picture = Image::Load(filePath, &problem);
    if (!picture) {
        Log::Warning("[DrawBoard] {}: {}", filePath, problem);
        return false;
    }
    // Recorded only once the file has loaded, so a failed import adds no step and keeps the redo
    // stack.
    RecordHistory();
    ApplyTexture(Raster::FitInto(*picture, size_));
    return true;
}

bool DrawBoard::ImportSprite(const Shared<Sprite>& sprite) {
    if (!IsReady() || !sprite || !sprite->texture || sprite->texture->GetKind() == Texture::Kind::Target) return false;
    const Rect& rect = sprite->rect;
    const PixelRect area{RoundToInt(rect.x), RoundToInt(rect.y), std::max(1, RoundToInt(rect.width)),
                         std::max(1, RoundToInt(rect.height))};
    ApplyTexture(Raster::FitInto(sprite->texture->ToImage().Cropped(area), size_));
    return true;
}

} // namespace SketchBoard
