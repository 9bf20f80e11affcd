#pragma once
// The process-wide log. Lines go to standard error and to every listener; formats are fmt's.

#include <fmt/core.h>

#include <string>

enum class LogLevel { Info, Warning, Error };

template <class... Args>
class Signal;

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, const std::string& text);

    // Raised for every line. What a listener logs is printed but not raised again.
    static Signal<LogLevel, const std::string&>& OnLine();
    // Lines below this level (Warning at first) reach the listeners but are not printed.
    static void SetPrintLevel(LogLevel level);
    static int ErrorCount();
};
