/*
 * Passes every line through Write(), which counts errors, prints what reaches the print level and
 * then tells the listeners.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/ScopeExit.h"
#include "engine/core/Signal.h"

namespace {

LogLevel printLevel = LogLevel::Warning;
int errorCount = 0;
bool raising = false;

const char* Label(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: break;
    }
    return "error";
}

} // namespace

void Log::Write(LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) ++errorCount;
    if (level >= printLevel) std::fprintf(stderr, "%s: %s\n", Label(level), text.c_str());
    // A listener that logs comes back here while `raising` is set; returning ends the recursion.
    if (raising) return;
    raising = true;
    // Resets the flag even if Invoke() throws; left set, it would cut the listeners off from every
    // later line.
    const ScopeExit done([] { raising = false; });
    OnLine().Invoke(level, text);
}

Signal<LogLevel, const std::string&>& Log::OnLine() {
    // Built on first use, so it is ready even for code that runs during static initialization.
    static Signal<LogLevel, const std::string&> signal;
    return signal;
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

int Log::ErrorCount() { return errorCount; }
