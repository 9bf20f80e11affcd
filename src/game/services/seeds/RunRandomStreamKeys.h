/*
 * Fixed texts that tell the seeded streams apart. Each text is hashed into its stream's seeds and
 * also keys the saved use count, so changing one gives that stream other seeds and loses its
 * count.
 */
#pragma once
// The names of a run's seeded streams. Saves store them.

namespace Game::RunRandomStreamKeys {

inline constexpr const char* CardReward = "card_reward";
inline constexpr const char* Store = "store";
inline constexpr const char* Item = "item";
inline constexpr const char* BattleDeck = "battle_deck";
inline constexpr const char* BattleReward = "battle_reward";
inline constexpr const char* ChestReward = "chest_reward";
inline constexpr const char* Fire = "fire";
inline constexpr const char* Upgrade = "upgrade";
inline constexpr const char* Event = "event";
inline constexpr const char* EventEffect = "event_effect";

} // namespace Game::RunRandomStreamKeys

namespace RunRandomStreamKeys = Game::RunRandomStreamKeys;
