#pragma once
// The boundary at which a failure stops: one routine, listener or update ends, and the game goes on.

#include <string_view>

// Logs the exception being handled as an error from `source`. Call it only inside a catch block.
void LogCurrentException(std::string_view source);

// Runs `work`; an exception that leaves it is logged with `source`. Returns whether it ended normally.
template <class Work>
bool Guarded(std::string_view source, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogCurrentException(source);
        return false;
    }
}
