/*
 * Scores how alike two words are, by code points rather than bytes, and formats console lines as
 * colour-tagged text. The Winkler score builds on the Jaro score.
 */
#include "framework/console/UTILS.h"

#include <fmt/chrono.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace Quillon::SimpleConsole {

double UTILS::JaroSimilarity(std::string_view a, std::string_view b) {
    if (a == b) return 1;
    const std::u32string first = ToCodePoints(a);
    const std::u32string second = ToCodePoints(b);
    // Equal characters match only this far apart: six letters give 6 / 2 - 1 = 2.
    const int window = std::max(Count(first), Count(second)) / 2 - 1;

    std::u32string matches;
    std::vector<bool> taken(second.size());
    for (int i = 0; i < Count(first); ++i) {
        for (int j = std::max(0, i - window); j <= std::min(i + window, Count(second) - 1); ++j) {
            if (taken[j] || first[i] != second[j]) continue;
            taken[j] = true;
            matches += first[i];
            break;
        }
    }
    // Also keeps an empty word from reaching the divisions below.
    if (matches.empty()) return 0;

    // Compares the matched characters in each word's own order. MARTHA and MARHTA match in all six
    // with two out of place, so the score is (1 + 1 + 5/6) / 3, about 0.944.
    int outOfOrder = 0;
    for (int j = 0, next = 0; j < Count(second); ++j) {
        if (taken[j] && second[j] != matches[next++]) ++outOfOrder;
    }
    const double matched = Count(matches);
    return (matched / Count(first) + matched / Count(second) + (matched - outOfOrder / 2.0) / matched) / 3;
}

double UTILS::JaroWinklerSimilarity(std::string_view a, std::string_view b) {
    constexpr int kLongestPrefix = 4;
    constexpr double kPrefixWeight = 0.1;
    // Two empty words would count as equal in JaroSimilarity; here they score 0.
    if (a.empty() || b.empty()) return 0;
    const std::u32string first = ToCodePoints(a).substr(0, kLongestPrefix);
    const std::u32string second = ToCodePoints(b);
    const auto prefix = static_cast<double>(std::ranges::mismatch(first, second).in1 - first.begin());
    const double jaro = JaroSimilarity(a, b);
    // At most 4 * 0.1 of the gap to 1 is added, so the result never passes 1. MARTHA and MARHTA
    // share three letters: 0.944 + 0.056 * 0.3 is about 0.961.
    return jaro + (1 - jaro) * kPrefixWeight * prefix;
}

std::string UTILS::BuildMessage(const MessageData& data) {
    const std::string time =
        data.shouldShowDateTime ? fmt::format("[{:%H:%M:%S}]", fmt::localtime(std::time(nullptr))) : "";
    return fmt::format("<color={}>{}{}</color>", data.color, time, data.message);
}

} // namespace Quillon::SimpleConsole
