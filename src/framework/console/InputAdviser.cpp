/*
 * Finds candidates for the last word of a console line, first among the command words in the
 * advise tree and then, past a complete command, among the hints for its current parameter.
 * Suggestions and completion share this lookup.
 */
#include "framework/console/InputAdviser.h"

#include "engine/core/Lists.h"
#include "framework/console/CommandMachine.h"
#include "framework/console/CommandParameterHintRegistry.h"
#include "framework/console/UTILS.h"

namespace Quillon::SimpleConsole {
namespace {

std::optional<AdviseNode> CandidatesForLastOf(AdviseTree::Path words) {
    const AdviseTree& root = CommandMachine::Instance().commandAdviseTree;
    const int position = Count(words) - 1;
    if (const AdviseNode* commandWords = root.GetNode(words, position)) return *commandWords;

    // Words after the leaf's depth are parameters: with Depth 2 and four words, position 3 gives
    // index 1, the second parameter. Past the last parameter there is nothing to advise.
    const AdviseTree* leaf = root.GetLeaf(words);
    if (!leaf || position - leaf->Depth >= Count(leaf->Method->parameters)) return std::nullopt;
    const int index = position - leaf->Depth;
    Words hints = CommandParameterHintRegistry::GetCandidates(leaf->Method->operation, index);
    return hints.empty() ? AdviseNode::For(leaf->Method->parameters[index]) : AdviseNode{std::move(hints)};
}

} // namespace

std::optional<Words> InputAdviser::GetSuggestions(std::string_view input, int maxCount) {
    const auto words = Split(input, ' ');
    const auto candidates = CandidatesForLastOf(words);
    if (!candidates) return std::nullopt;
    return candidates->GetBestMatchList(words.back(), maxCount, UTILS::JaroWinklerSimilarity);
}

std::string InputAdviser::GetBestComplement(const std::string& input) {
    const auto suggestions = GetSuggestions(input, 1);
    if (!suggestions) return input;
    const bool usable = !suggestions->empty() && !suggestions->front().starts_with("Error:");
    // Without a space, npos + 1 wraps to 0, so nothing of the input is kept before the suggestion.
    return input.substr(0, input.rfind(' ') + 1) + (usable ? suggestions->front() : "");
}

} // namespace Quillon::SimpleConsole
