#pragma once
// Shortcuts to the scene's speaker. Without one they log an error and say nothing.

#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace DialogHelper {

// At once, outside every command sequence.
void Ipeak(const std::string& key);
// As the next command of the global sequence, which holds back only the commands that wait for all before them.
void Insert(std::string key);
// Ends when the lines have been spoken.
Routine Speak(std::string key, int turnCount = 1, std::optional<bool> focusOverride = std::nullopt);

} // namespace DialogHelper
