/*
 * Assembles the console window from a backdrop, the output, the input line and the suggestion
 * panel. Build connects these parts and leaves the window hidden; Show brings it up with an empty,
 * focused input line. The suggestion panel is moved to the caret each time suggestions are
 * displayed.
 */
#include "game/debug/console/SimpleConsoleRenderer.h"

#include "engine/ui/ModalBlocker.h"
#include "game/debug/TestPanel.h"

namespace Quillon::SimpleConsole {
namespace {

constexpr Vec2 kWindowSize{720, 400};
constexpr float kMargin = 16;
constexpr float kLineHeight = 24;
// The suggestions follow the caret, above the input line.
constexpr Vec2 kSuggestionShiftPerCharacter{5, 0};
constexpr Vec2 kSuggestionLift{0, 20};

} // namespace

Ref<SimpleConsoleRenderer> SimpleConsoleRenderer::Build(const Ref<SceneObject>& parent) {
    const auto root = Kit::Backdrop(parent)->Object();
    root->Add<ModalBlocker>();
    const auto view = root->Add<SimpleConsoleRenderer>();
    const auto window = Kit::Panel(root, "ConsoleWindow", At(Vec2(0), kWindowSize), Kit::Skin::Dark)->Object();

    TestPanel::Build(window);
    // Space kept for the input line: 24 + 16 * 1.5 = 48. The line stands from 16 to 40 above the
    // window's bottom, which leaves a gap of 8 under the output.
    const float bar = kLineHeight + kMargin * 1.5f;
    view->content = ConsoleContent::Build(window, Fill({kMargin, bar}));
    view->inputField = Kit::InputField(
        window, "ConsoleInput", At(Anchor::kBottomLeft, Vec2(kMargin), {kWindowSize.x - 2 * kMargin, kLineHeight}),
        "输入命令。Tab 补全，↑↓ 翻看历史，Esc 关闭");
    view->selector = Selector::Build(window);
    view->Hide();
    return view;
}

void SimpleConsoleRenderer::Show() {
    Object()->SetActive(true);
    // Drops whatever was typed before the window was last hidden.
    SetInputText("");
    Focus();
}

void SimpleConsoleRenderer::BindOnTextChange(Callback<void(const std::string&)> callback) {
    inputField->onValueChanged.Add(std::move(callback));
}

void SimpleConsoleRenderer::MoveInputCursorToEnd() {
    Focus();
    inputField->MoveCaretToEnd();
}

void SimpleConsoleRenderer::DisplaySuggestion(const std::vector<std::string>& suggestions) {
    const auto caret = static_cast<float>(inputField->CaretPosition());
    // Both positions are measured from the window's bottom left corner, so they can be added. With
    // the caret at 10 the panel stands 50 to the right of the input line's position and 20 above
    // it; each character counts 5, whatever its real width.
    RectOf(selector->Object())
        ->SetAnchoredPosition(inputField->GetRect()->AnchoredPosition() + kSuggestionShiftPerCharacter * caret +
                              kSuggestionLift);
    selector->DisplaySuggestion(suggestions);
}

} // namespace Quillon::SimpleConsole
