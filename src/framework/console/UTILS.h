#pragma once
// The console's measure of how alike two words are, and the form of its lines.

#include <string>

namespace Quillon::SimpleConsole {

struct MessageData {
    std::string message;
    std::string color;
    bool shouldShowDateTime = true;
};

struct UTILS {
    // Both run from 0 to 1; the second favours a common beginning.
    static double JaroSimilarity(std::string_view a, std::string_view b);
    static double JaroWinklerSimilarity(std::string_view a, std::string_view b);

    static std::string BuildMessage(const MessageData& data);
};

} // namespace Quillon::SimpleConsole
