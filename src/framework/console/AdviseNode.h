#pragma once
// The words that may stand at one place of a command line. It owns them.

#include "framework/console/Command.h"

namespace Quillon::SimpleConsole {

using Words = std::vector<std::string>;
// From 0 for nothing in common to 1 for equal texts.
using Similarity = double (*)(std::string_view, std::string_view);

struct AdviseNode {
    // What is suggested for a parameter of that type.
    static AdviseNode For(const Parameter& parameter);

    void AddCandidate(const std::string& word);
    // The most similar first, whatever the letter case; ties in dictionary order.
    Words GetBestMatchList(std::string_view word, int maxCount, Similarity compare) const;

    Words Candidates;
};

} // namespace Quillon::SimpleConsole
