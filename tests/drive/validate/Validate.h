#pragma once
// The driver's `validate` verb: loads every asset and applies every registered family of authoring rules.

#include <string>
#include <vector>

// One line for each problem, starting with the file that has it.
std::vector<std::string> FindAssetProblems();
// Prints them and returns the exit code.
int RunValidate();
