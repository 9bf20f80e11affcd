#pragma once
// What every fuzzing target shares: the game started headless as a player starts it, with its definitions loaded, on
// a private save folder that lasts for the process. The targets write each input there as the file that a player's
// disk would hold, and call the game's own loader on it.

#include <cstdint>
#include <span>
#include <string>

namespace FuzzGame {

// Once, from LLVMFuzzerInitialize.
void Start();
// Empties the save folder (the files that a refused load set aside too) and writes that one save with those bytes.
void PutSave(const std::string& fileName, std::span<const std::uint8_t> bytes);

} // namespace FuzzGame
