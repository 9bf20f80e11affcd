#pragma once
// The authoring rules of the event script, for a run with that many event nodes.

#include <string>
#include <vector>

std::vector<std::string> FindEventProblems(const std::string& script, int eventNodes);

// The label of every option that a rich or a ruined player could meet, lucky or not, for each event by id.
using EventOptions = std::vector<std::pair<std::string, std::vector<std::string>>>;
EventOptions FindEventOptions(const std::string& script);

// The names of the relics that the events may draw at random, on any path.
std::vector<std::string> FindRelicsDrawnByEvents(const std::string& script);
