#pragma once
// The developer's console, on the back-quote key. It owns its controller and window, mirrors the log, and outlives
// scene loads along with its history.

#include "engine/core/Log.h"
#include "framework/console/ConsoleController.h"
#include "game/services/BaseMonoManager.h"

namespace Quillon::SimpleConsole {

class SimpleConsoleRenderer;

// Keeps the log lines of one level that begin with a text out of the console.
struct LogIgnorance {
    bool IsMatch(LogLevel level, std::string_view text) const {
        return level == logType && !startWithStr.empty() && text.starts_with(startWithStr);
    }

    LogLevel logType;
    std::string startWithStr;
};

class SimpleConsole final : public BaseMonoManager<SimpleConsole> {
public:
    static constexpr const char* kInputHandle = "Console";

    // Makes the console unless there is one.
    static void Build();

    void OpenConsole();
    void CloseConsole();

    // After everything else, so that the Escape which closes it opens nothing.
    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Ref<SimpleConsoleRenderer> consoleRenderer;
    std::vector<LogIgnorance> logIgnoreRules;

private:
    static constexpr int kExecutionOrder = 2000;

    bool IsLogIgnored(LogLevel level, std::string_view text) const;
    void EngineConsoleLog(LogLevel level, const std::string& text);

    Shared<ConsoleController> console;
};

} // namespace Quillon::SimpleConsole

using Quillon::SimpleConsole::SimpleConsole;
