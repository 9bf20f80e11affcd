/*
 * Rethrows the exception being handled to recover its type, then logs its message if it has one.
 */
#include "engine/core/Guarded.h"

#include <exception>

#include "engine/core/Log.h"

void LogCurrentException(std::string_view source) {
    try {
        // With no exception being handled, this would call std::terminate.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("{} (in {})", failure.what(), source);
    } catch (...) {
        Log::Error("unknown exception (in {})", source);
    }
}
