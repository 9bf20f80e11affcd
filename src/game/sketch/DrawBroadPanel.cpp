/*
 * Runs the window around the sketch board from opening to result. OpenForDrawing stores the
 * callbacks, takes the input handle and clears the board; GetTexture and Cancel end the drawing
 * through Hide, which undoes this, and only then call back. In between, Update turns keys and
 * dropped files into calls on the board and the brush. The board keeps the painting and its
 * history, the brush keeps the tool, and the marks on the tool buttons follow the brush's event.
 */
#include "game/sketch/DrawBroadPanel.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/effects/ConfirmUI.h"
#include "game/effects/PopTextPanel.h"
#include "game/effects/widgets/EscapeKey.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/input/MyInput.h"
#include "game/sketch/board/ColorOption.h"
#include "game/sketch/board/DrawBoard.h"
#include "game/sketch/board/DrawBrush.h"
#include "game/sketch/board/SizeSlider.h"
#include "game/sketch/import/DrawBoardImageImporter.h"

namespace SketchBoard {
namespace {

constexpr const char* kSketchHandle = "Sketch";
constexpr const char* kGiveUpQuestion = "放弃这幅画吗？画上的内容不会保存。";

struct Tool {
    DrawToolMode mode;
    const char* icon;
    const char* label;
    // None for a tool without a shortcut; ReadKeys has to check this before it asks for the key.
    std::optional<Key> key;
};
// BuildTools makes one mark per row in this order, and MarkTool pairs rows and marks by index.
constexpr Tool kTools[] = {
    {DrawToolMode::Brush, "Brush", "画笔 1", Key::Alpha1},
    {DrawToolMode::Eraser, "Eraser", "橡皮 2", Key::Alpha2},
    {DrawToolMode::Bucket, "Bucket", "填充 3", Key::Alpha3},
    {DrawToolMode::Eyedropper, "Eyedropper", "取色", std::nullopt},
};

constexpr Vec2 kSketchWindowSize{784, 422};
constexpr Vec2 kToolSize{54, 44};
constexpr Vec2 kCanvasSize{492, 328};
// The tool buttons are 54 wide, which leaves 8 between them and the sheet.
constexpr float kCanvasLeft = 62;
constexpr float kSheetBorder = 3;
constexpr float kSideWidth = ColorOption::kSize.x;
constexpr Vec2 kReferenceSize{kSideWidth, 118};
constexpr Vec2 kActionSize{84, 30};

// Paper inside an inked line.
Ref<UiImage> AddSheet(const Kit::Parent& parent, const Placement& placement) {
    const auto line = Kit::Group(parent, "Sheet", placement)->Object()->Add<UiImage>(nullptr, Palette::kInk);
    // The inner part is returned, so that whatever a caller adds stays within the line.
    return Kit::Group(line, "Paper", Fill(kSheetBorder))->Object()->Add<UiImage>(nullptr, Palette::kPaper);
}

Ref<Button> AddToolButton(const Kit::Parent& column, const std::string& name, const std::string& icon,
                          const std::string& label, Action onClick) {
    const auto button = Kit::Button(column, name, "", Sized(kToolSize.x, kToolSize.y), std::move(onClick));
    Kit::Icon(button, icon, At(Anchor::kTop, {0, -4}, Vec2(23)));
    Kit::Label(button, label, At(Anchor::kBottom, {0, 4}, {kToolSize.x, 14}), FontSize::kSmall);
    return button;
}

} // namespace

Ref<DrawBroadPanel> DrawBroadPanel::Build() {
    const auto object = SceneObject::Create("DrawBroadPanel");
    const auto panel = object->Add<DrawBroadPanel>();
    panel->main = Kit::Modal(
        "Sketch", {.title = "画板", .size = kSketchWindowSize, .order = kCanvasOrder, .skin = Kit::Skin::Wood}, object);
    // The canvas comes first: it creates the board and the brush, to which the tools and the side
    // bar bind their callbacks.
    panel->BuildCanvas(panel->main->Body());
    panel->BuildTools(panel->main->Body());
    panel->BuildSideBar(panel->main->Body());
    return panel;
}

void DrawBroadPanel::BuildCanvas(const Ref<SceneObject>& body) {
    // The line takes 3 on each side, so a sheet of 498 by 334 leaves exactly 492 by 328 for the
    // canvas.
    const auto sheet = AddSheet(body, At(Anchor::kTopLeft, {kCanvasLeft, 0}, kCanvasSize + 2 * kSheetBorder));
    const auto canvas = Kit::Group(sheet, "SketchCanvas")->Object();
    canvas->Add<UiImage>();
    drawBroad = canvas->Add<DrawBoard>();
    drawBrush = canvas->Add<DrawBrush>();

    const auto footer = Kit::Group(body, "Footer", At(Anchor::kBottomLeft, {kCanvasLeft, 0}, {kCanvasSize.x, 36}));
    Kit::Caption(footer, "粗细", At(Anchor::kLeft, Vec2(0), {36, 20}));
    Kit::Slider(footer, "SketchSize", At(Anchor::kLeft, {38, 0}, {190, 22}), 0)->Object()->Add<SizeSlider>(drawBrush);
    Kit::Caption(footer, "滚轮调粗细，右键取色，图片可直接拖入\nCtrl+Z 撤销，Ctrl+Y 重做",
                 At(Anchor::kRight, Vec2(0), {250, 34}), FontSize::kSmall, Palette::kPaper, Align::Right);
}

void DrawBroadPanel::BuildTools(const Ref<SceneObject>& body) {
    // Four buttons of 44 and the three gaps of 2 between them: 182. The column of actions below
    // has four as well.
    const Vec2 size(kToolSize.x, 4 * kToolSize.y + 6);
    const auto tools = Kit::Column(body, At(Anchor::kTopLeft, Vec2(0), size), {.spacing = 2});
    for (const Tool& tool : kTools) {
        // The row is captured by reference, which holds because kTools lasts as long as the
        // program.
        const auto button = AddToolButton(tools, std::string("Sketch") + tool.icon, tool.icon, tool.label,
                                          {drawBrush, [brush = drawBrush, &tool] { brush->SetToolMode(tool.mode); }});
        const auto mark = Kit::Group(button, "Chosen", Fill(4))->Object()->Add<UiImage>(nullptr, Palette::kSun);
        // Moved to the front of the sibling order, so that the icon and label, which were added
        // earlier, are drawn over the mark.
        mark->Object()->SetSiblingIndex(0);
        toolMarks_.push_back(mark->Object());
    }
    // The marks change through this event alone, so they agree with the brush whether a button, a
    // key or OpenForDrawing chose the tool.
    drawBrush->ToolModeChanged.Add({this, &DrawBroadPanel::MarkTool});

    const auto actions = Kit::Column(body, At(Anchor::kBottomLeft, Vec2(0), size), {.spacing = 2});
    undoButton_ = AddToolButton(actions, "SketchUndo", "Undo", "撤销", {drawBroad, &DrawBoard::Undo});
    redoButton_ = AddToolButton(actions, "SketchRedo", "Redo", "重做", {drawBroad, &DrawBoard::Redo});
    AddToolButton(actions, "SketchClear", "Trash", "清空", {drawBroad, &DrawBoard::ClearWithHistory});
    AddToolButton(actions, "SketchImport", "Import", "导入", {this, &DrawBroadPanel::ImportImage});
}

void DrawBroadPanel::BuildSideBar(const Ref<SceneObject>& body) {
    originCardImage = Kit::Picture(AddSheet(body, At(Anchor::kTopRight, Vec2(0), kReferenceSize)), "", Fill());
    Kit::Caption(body, "参考：原来的卡图", At(Anchor::kTopRight, {0, -kReferenceSize.y - 2}, {kSideWidth, 18}),
                 FontSize::kSmall);
    ColorOption::Build(body, At(Anchor::kBottomRight, {0, 42}, ColorOption::kSize), drawBrush);
    // Shifted left by the bar's width less its own 84, so that its left edge meets that of the
    // side bar.
    Kit::DangerButton(body, "SketchCancel", "取消",
                      At(Anchor::kBottomRight, {kActionSize.x - kSideWidth, 2}, kActionSize),
                      {this, &DrawBroadPanel::Cancel});
    Kit::Button(body, "SketchConfirm", "完成", At(Anchor::kBottomRight, {0, 2}, kActionSize),
                {this, &DrawBroadPanel::GetTexture});
}

bool DrawBroadPanel::OpenForDrawing(Confirmed onConfirmed, Action onCancelled,
                                    const Shared<Sprite>& initialCanvasSprite) {
    // Must not be called while a drawing is open: the stored callbacks would be replaced, and the
    // first caller would never get an answer.
    onConfirm = std::move(onConfirmed);
    onCancel = std::move(onCancelled);
    MyInput::Handle(kSketchHandle);
    main->Open();
    // Cleared before the import, so that nothing of the last drawing is left around or under the
    // picture.
    drawBroad->ResetBoard();
    if (initialCanvasSprite && !drawBroad->ImportSprite(initialCanvasSprite)) {
        // Drops the callbacks without running them and returns the handle taken above, so the
        // result is all the caller hears of the failure.
        Hide();
        return false;
    }
    // The tool would otherwise carry over from the last drawing.
    drawBrush->SetToolMode(DrawToolMode::Brush);
    return true;
}

void DrawBroadPanel::SetOriginCardImage(Shared<Sprite> sprite) const { originCardImage->sprite = std::move(sprite); }

bool DrawBroadPanel::IsOpen() const { return main->IsOpen(); }

// While the window fades in, at an alpha of 0.5 for instance, what lies behind still shows through
// and has to be drawn.
bool DrawBroadPanel::IsCovering() const { return IsOpen() && main->Object()->Get<CanvasGroup>()->alpha >= 1; }

void DrawBroadPanel::GetTexture() {
    const auto painting = drawBroad->GetTexture2D();
    // Copied because Hide clears the member. The callback runs last, so it finds the window closed
    // and may open the next drawing itself.
    const Confirmed confirmed = onConfirm;
    Hide();
    confirmed(painting);
}

void DrawBroadPanel::Cancel() {
    const Action cancelled = onCancel;
    Hide();
    cancelled();
}

// Esc closes the window as 取消 does, but a stray press must not lose a painting: with strokes on the board it asks.
void DrawBroadPanel::CancelAsked() {
    // Redo counts too: after a single stroke that was undone, CanUndo is false but the stroke can
    // still be brought back, so the question is asked.
    if (!drawBroad->CanUndo() && !drawBroad->CanRedo()) return Cancel();
    // With no confirm window in the scene, the key does nothing and the painting stays.
    if (const auto confirm = ConfirmUI::Instance())
        confirm->ShowConfirmWindow(kGiveUpQuestion, {this, &DrawBroadPanel::Cancel});
}

void DrawBroadPanel::Hide() {
    // Each way out passes here: confirming, cancelling and a failed opening. Whoever wants to call
    // back must copy the callback beforehand.
    onConfirm = nullptr;
    onCancel = nullptr;
    // A late answer must not land in the next drawing.
    DrawBoardImageImporter::DropPendingRequest();
    SetOriginCardImage(nullptr);
    main->Close();
    MyInput::ReturnHandle(kSketchHandle);
}

// A pending request holds a callback into this panel, which must not run once the panel is gone.
void DrawBroadPanel::OnDestroy() { DrawBoardImageImporter::DropPendingRequest(); }

void DrawBroadPanel::ImportImage() { DrawBoardImageImporter::BeginPickImage({this, &DrawBroadPanel::OnImagePicked}); }

void DrawBroadPanel::OnImagePicked(const std::string& path, const std::string& error) const {
    // An error takes precedence over a path. When both are blank, nothing is imported and nothing
    // is said.
    if (!Trim(error).empty()) return PopTextPanel::Notify(error);
    if (!Trim(path).empty()) PopTextPanel::Notify(drawBroad->ImportImage(path) ? "已导入图片" : "导入图片失败");
}

void DrawBroadPanel::Update() {
    if (!IsOpen()) return;
    // Returns at once, so no other key or dropped file is handled in the same frame.
    if (EscapeKey::Take(this, kSketchHandle)) return CancelAsked();
    ReadKeys();
    if (const auto& files = Input::DroppedFiles(); !files.empty()) {
        // The dropped picture replaces a pick still under way, whose answer would otherwise be
        // imported over it later. Of several dropped files only the first is used.
        DrawBoardImageImporter::DropPendingRequest();
        OnImagePicked(files.front(), "");
    }
    // Asked in every frame, since strokes, keys, buttons and imports can all change the history.
    undoButton_->SetInteractable(drawBroad->CanUndo());
    redoButton_->SetInteractable(drawBroad->CanRedo());
}

void DrawBroadPanel::ReadKeys() const {
    const auto pressed = [](Key key) { return MyInput::GetKeyDown(key, kSketchHandle); };
    // The first match in table order wins: with 1 and 3 pressed in the same frame, the brush is
    // chosen.
    const auto* tool = std::ranges::find_if(kTools, [&](const Tool& each) { return each.key && pressed(*each.key); });
    if (tool != std::end(kTools)) drawBrush->SetToolMode(tool->mode);
    // Ctrl only has to be held, while Z or Y must go down in this frame, so each press moves one
    // step.
    if (!Input::GetKey(Key::LeftControl) && !Input::GetKey(Key::RightControl)) return;
    if (pressed(Key::Z)) {
        drawBroad->Undo();
    } else if (pressed(Key::Y)) {
        drawBroad->Redo();
    }
}

void DrawBroadPanel::MarkTool(DrawToolMode mode) const {
    // Each mode has one row in kTools, so exactly one mark is left on.
    for (int index = 0; index < Count(toolMarks_); ++index) toolMarks_[index]->SetActive(kTools[index].mode == mode);
}

} // namespace SketchBoard
