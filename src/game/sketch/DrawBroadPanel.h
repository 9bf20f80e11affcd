#pragma once
// The window around the sketch board: tools, history, import and a reference picture. It serves one drawing at a time,
// hands the result to whoever opened it, and holds the input handle "Sketch" meanwhile. Its object owns the window.

#include <optional>

#include "engine/core/Callback.h"
#include "engine/render/Image.h"
#include "game/effects/widgets/Theme.h"
#include "game/services/BaseMonoManager.h"
#include "game/sketch/board/BrushTip.h"

class Button;
class ModalWindow;
class SceneObject;
struct Sprite;
class UiImage;

namespace SketchBoard {

class DrawBoard;
class DrawBrush;

class DrawBroadPanel final : public BaseMonoManager<DrawBroadPanel> {
public:
    // The painting is none when the canvas was not ready.
    using Confirmed = Callback<void(const std::optional<Image>& painting)>;

    // Over the collection and the selector, under a speaker's words.
    static constexpr int kCanvasOrder = CanvasOrder::kDialog - 10;

    static Ref<DrawBroadPanel> Build();

    // One of the callbacks runs, once, after the window has closed. False, and neither runs, when the initial picture
    // cannot be read.
    bool OpenForDrawing(Confirmed onConfirmed, Action onCancelled, const Shared<Sprite>& initialCanvasSprite = nullptr);
    // Lasts until the window closes.
    void SetOriginCardImage(Shared<Sprite> sprite) const;
    bool IsOpen() const;
    // Open and faded in, so that a window behind it need not be drawn.
    bool IsCovering() const;

    // Confirms the drawing.
    void GetTexture();
    void Cancel();
    // As Cancel, after asking when something is painted.
    void CancelAsked();
    void ImportImage();

    void Update() override;
    void OnDestroy() override;

    Ref<DrawBoard> drawBroad;
    Ref<DrawBrush> drawBrush;

private:
    void BuildCanvas(const Ref<SceneObject>& body);
    void BuildTools(const Ref<SceneObject>& body);
    void BuildSideBar(const Ref<SceneObject>& body);
    void Hide();
    void ReadKeys() const;
    void MarkTool(DrawToolMode mode) const;
    void OnImagePicked(const std::string& path, const std::string& error) const;

    Ref<ModalWindow> main;
    Ref<UiImage> originCardImage;
    // In the order of DrawToolMode.
    std::vector<Ref<SceneObject>> toolMarks_;
    Ref<Button> undoButton_;
    Ref<Button> redoButton_;
    Confirmed onConfirm;
    Action onCancel;
};

} // namespace SketchBoard
