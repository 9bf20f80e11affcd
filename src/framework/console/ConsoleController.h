#pragma once
// The console's logic, between its keys, its view and the commands. It owns the keys and the history.

#include "framework/console/CommmandHistory.h"
#include "framework/console/ConsoleInterfaces.h"
#include "framework/console/UTILS.h"

namespace Quillon::SimpleConsole {

class ConsoleController final : public Tracked {
public:
    using MessageBuilder = std::string (*)(const MessageData&);

    ConsoleController(Ref<IConsoleRenderer> renderer, std::unique_ptr<IConsoleInput> keys, MessageBuilder buildMessage);

    bool IsEnable() const { return consoleRenderer->IsEnable(); }
    void Show();
    void Hide();
    // A hidden console hears no key, so that a line left in it can never run.
    void Update();

    void Output(const std::string& text, const std::string& color = "#FFFFFF");
    void Clear() { consoleRenderer->Clear(); }

private:
    static constexpr int maxSuggestionCount = 20;

    void Submit();
    void ReplaceLine(const std::string& line);
    void LeaveTheOutputInView();
    void OnTextChange(const std::string& text);

    Ref<IConsoleRenderer> consoleRenderer;
    std::unique_ptr<IConsoleInput> input;
    MessageBuilder messageBuildFunc;
    CommmandHistory commandHistory;
};

} // namespace Quillon::SimpleConsole
