/*
 * Runs the registered rule families against one shared Validation and prints the problems they
 * gathered.
 */
#include "drive/validate/Validate.h"

#include "drive/validate/Validation.h"

std::vector<std::string> FindAssetProblems() {
    Validation validation;
    auto families = Registry<RuleFamily>::All();
    // False sorts before true, and a stable sort leaves the order within both groups alone.
    std::ranges::stable_sort(families, {}, &RuleFamily::runsLast);
    // A family that throws is reported, and the next still runs.
    for (const RuleFamily* family : families) validation.Try([&] { family->check(validation); });
    return validation.Problems();
}

int RunValidate() {
    const auto problems = FindAssetProblems();
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("{} definitions, {} problems\n", AssetIndex::List("", AssetKind::Definition).size(), problems.size());
    return problems.empty() ? 0 : 1;
}
