#pragma once
// The authoring rules of the event script, for a run with that many event nodes.

#include <string>
#include <vector>

std::vector<std::string> FindEventProblems(const std::string& script, int eventNodes);
