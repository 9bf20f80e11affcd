#pragma once
// The paint canvas: a picture in main memory, shown by the UiImage on its object. It owns the picture and its history,
// and holds them only while it is enabled; until then it is not ready and does nothing.

#include <deque>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "game/sketch/board/BrushTip.h"
#include "game/sketch/board/Snapshot.h"

struct Sprite;
class UiImage;

namespace SketchBoard {

class DrawBoard final : public Component {
public:
    static constexpr Vec2Int kSize{1800, 1200};

    explicit DrawBoard(Vec2Int size = kSize) : size_(size) {}

    int maxHistorySteps = 12;

    void Initialize();
    bool IsReady() const { return !cacheTex.IsEmpty(); }

    // Dabs along the way from the brush's last point. After a long move `uv` itself is left to the next one.
    void RenderBrushToBoard(BrushTip& brush, Vec2 uv);
    // One dab, joined to the brush's last.
    void RenderToMatTex(BrushTip& brush, Vec2 uv);
    void FillAt(const BrushTip& brush, Vec2 uv);
    Color SampleColorAt(Vec2 uv) const;

    void RecordHistory();
    void Undo() { StepHistory(undoStack, redoStack); }
    void Redo() { StepHistory(redoStack, undoStack); }
    bool CanUndo() const { return !undoStack.empty(); }
    bool CanRedo() const { return !redoStack.empty(); }

    void Clear();
    void ClearWithHistory();
    // Clears the picture and forgets the history.
    void ResetBoard();

    // A copy of the picture; none while not ready.
    std::optional<Image> GetTexture2D() const;
    // These fit a picture to the canvas, or change nothing and answer false. Only the first can be undone.
    bool ImportImage(const std::string& filePath);
    bool ImportSprite(const Shared<Sprite>& sprite);

    void OnEnable() override { Initialize(); }
    void OnDisable() override { ReleaseResources(); }

private:
    // Oldest first.
    using History = std::deque<Snapshot>;

    Vec2Int PixelAt(Vec2 uv) const;
    void Show(PixelRect changed) const;
    void ApplyTexture(Image picture);
    void CaptureSnapshot(History& history) const;
    void StepHistory(History& from, History& to);
    void ReleaseResources();

    Vec2Int size_;
    Image cacheTex;
    Ref<UiImage> rawImage;
    History undoStack;
    History redoStack;
};

} // namespace SketchBoard
