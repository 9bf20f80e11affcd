#include "framework/console/ConsoleController.h"

#include "framework/console/CommandExecuter.h"
#include "framework/console/InputAdviser.h"

namespace Quillon::SimpleConsole {

ConsoleController::ConsoleController(Ref<IConsoleRenderer> renderer, std::unique_ptr<IConsoleInput> keys,
                                     MessageBuilder buildMessage)
    : consoleRenderer(std::move(renderer)), input(std::move(keys)), messageBuildFunc(buildMessage) {
    consoleRenderer->BindOnTextChange({this, &ConsoleController::OnTextChange});
}

void ConsoleController::Show() {
    if (IsEnable()) return;
    consoleRenderer->Show();
    LeaveTheOutputInView();
}

void ConsoleController::Hide() {
    if (IsEnable()) consoleRenderer->Hide();
}

void ConsoleController::Update() {
    if (!IsEnable()) return;
    if (input->Submit()) Submit();
    if (!consoleRenderer->IsFocus()) return;
    if (input->Complement()) ReplaceLine(InputAdviser::GetBestComplement(consoleRenderer->InputText()));
    if (input->HistoryUp()) ReplaceLine(commandHistory.MoveUp());
    if (input->HistoryDown()) ReplaceLine(commandHistory.MoveDown());
}

void ConsoleController::Output(const std::string& text, const std::string& color) {
    consoleRenderer->Output(messageBuildFunc({text, color}));
}

void ConsoleController::Submit() {
    const std::string line = consoleRenderer->InputText();
    Output(line, "#BBBBBB");
    if (const auto result = CommandExecuter::Execute(line); !result.success) Output(result.message, "#ff0000");
    commandHistory.Add(line);
    commandHistory.Reset();
    // The command may have closed the console, which must then leave the keyboard alone.
    if (!IsEnable()) return;
    ReplaceLine("");
    LeaveTheOutputInView();
}

// The list of words stands over the last lines of the output, where an answer has just been printed, so it waits for
// the player to type.
void ConsoleController::LeaveTheOutputInView() { consoleRenderer->DisplaySuggestion({}); }

void ConsoleController::ReplaceLine(const std::string& line) {
    consoleRenderer->SetInputText(line);
    consoleRenderer->MoveInputCursorToEnd();
}

void ConsoleController::OnTextChange(const std::string& text) {
    consoleRenderer->DisplaySuggestion(InputAdviser::GetSuggestions(text, maxSuggestionCount).value_or(Words()));
}

} // namespace Quillon::SimpleConsole
