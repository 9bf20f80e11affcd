/*
 * Supplies the suggestions for a parameter from its type, and ranks candidate words by their
 * similarity to a given word.
 */
#include "framework/console/AdviseNode.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace Quillon::SimpleConsole {

AdviseNode AdviseNode::For(const Parameter& parameter) {
    switch (parameter.type) {
        case ParameterType::Boolean: return {{"true", "false"}};
        case ParameterType::Int32: return {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
        case ParameterType::Single: return {{"Input float"}};
        case ParameterType::String: return {{"Input string"}};
        case ParameterType::Enumeration: break;
    }
    AdviseNode node;
    // Command::Make sets `members` together with the enumeration type, so it is not checked here.
    for (const auto& member : parameter.members->Members()) node.Candidates.emplace_back(member.name);
    return node;
}

void AdviseNode::AddCandidate(const std::string& word) {
    if (!Contains(Candidates, word)) Candidates.push_back(word);
}

Words AdviseNode::GetBestMatchList(std::string_view word, int maxCount, Similarity compare) const {
    std::vector<std::tuple<double, std::string, std::string>> ranking;
    for (const std::string& candidate : Candidates) {
        // The score is negated so that an ascending sort puts the best first: 0.9 and 0.2 become
        // -0.9 and -0.2. Equal scores fall back on the lower-case text, then on the original.
        ranking.emplace_back(-compare(ToLower(candidate), ToLower(word)), ToLower(candidate), candidate);
    }
    std::ranges::sort(ranking);
    Words best;
    for (int place = 0; place < std::min(maxCount, Count(ranking)); ++place)
        best.push_back(std::get<2>(ranking[place]));
    return best;
}

} // namespace Quillon::SimpleConsole
