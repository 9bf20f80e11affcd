/*
 * Creates the console once and ties its controller to the window, the log and the input handle.
 * Update turns key presses into OpenConsole or CloseConsole and then runs the controller, while
 * log lines reach the controller through EngineConsoleLog unless a rule drops them. Opening and
 * closing first check whether the console is already in that state, so repeated calls do not take
 * or return the handle again.
 */
#include "game/debug/console/SimpleConsole.h"

#include "engine/ui/Canvas.h"
#include "framework/console/UserInput.h"
#include "framework/event/EventMgr.h"
#include "game/debug/console/SimpleConsoleRenderer.h"
#include "game/services/GameSceneManager.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Dialog.h"

namespace Quillon::SimpleConsole {

void SimpleConsole::Build() {
    if (Instance()) return;
    const auto root = Canvas::Create("Console", CanvasOrder::kConsole)->Object();
    root->KeepAcrossScenes();
    const auto view = SimpleConsoleRenderer::Build(root);
    root->Add<SimpleConsole>()->consoleRenderer = view;
}

void SimpleConsole::Awake() {
    BaseMonoManager::Awake();
    console = MakeShared<ConsoleController>(consoleRenderer, std::make_unique<UserInput>(), UTILS::BuildMessage);
    Log::OnLine().Add({this, &SimpleConsole::EngineConsoleLog});
    // A scene load drops every input handle, this one's too.
    GameSceneManager::OnPrepareForSceneLoad().Add({this, &SimpleConsole::CloseConsole});
}

void SimpleConsole::Update() {
    if (MyInput::GetKeyDown(Key::BackQuote)) {
        OpenConsole();
    } else if (Input::GetKeyDown(Key::BackQuote) || Input::GetKeyDown(Key::Escape)) {
        // These keys are read from Input itself, not through a handle. Being the else branch, it
        // cannot close the console with the same press that opened it, and with the console closed
        // the call does nothing.
        CloseConsole();
    }
    console->Update();
}

// Returned whether or not the console is open, as destroying an open one would otherwise leave the
// handle taken.
void SimpleConsole::OnDestroy() { MyInput::ReturnHandle(kInputHandle); }

void SimpleConsole::OpenConsole() {
    if (console->IsEnable()) return;
    MyInput::Handle(kInputHandle);
    EventMgr::Trigger<EventDefine_Dialog::Special::OnPlayerOpenConsole>();
    console->Show();
}

void SimpleConsole::CloseConsole() {
    if (!console->IsEnable()) return;
    MyInput::ReturnHandle(kInputHandle);
    console->Hide();
}

bool SimpleConsole::IsLogIgnored(LogLevel level, std::string_view text) const {
    // One matching rule is enough, and without rules nothing is ignored.
    return std::ranges::any_of(logIgnoreRules, [&](const LogIgnorance& rule) { return rule.IsMatch(level, text); });
}

void SimpleConsole::EngineConsoleLog(LogLevel level, const std::string& text) {
    if (IsLogIgnored(level, text)) return;
    // Errors are red, warnings yellow and all other levels white.
    console->Output(text, level == LogLevel::Error ? "#FF0000" : level == LogLevel::Warning ? "#FFFF00" : "#FFFFFF");
}

} // namespace Quillon::SimpleConsole
