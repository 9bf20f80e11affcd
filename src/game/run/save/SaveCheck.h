#pragma once
// Whether a run can be continued from a record that was read from disk, and so may hold anything.

#include <optional>
#include <string>

struct SaveData;

// What is wrong with the record, for the log; none when it is sound.
std::optional<std::string> FindSaveFault(const SaveData& save);
