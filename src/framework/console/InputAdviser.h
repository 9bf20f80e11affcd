#pragma once
// Suggests and completes the last word of a console line. It holds no state.

#include "framework/console/AdviseNode.h"

namespace Quillon::SimpleConsole {

struct InputAdviser {
    // None where no word can follow.
    static std::optional<Words> GetSuggestions(std::string_view input, int maxCount);
    // The line with its last word replaced by the best suggestion.
    static std::string GetBestComplement(const std::string& input);
};

} // namespace Quillon::SimpleConsole
