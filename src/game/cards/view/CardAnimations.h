#pragma once
// The animator states of a card on the table.

struct CardViewParts;

namespace CardAnimations {

inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kFloat = "Float";
// The card chars and crumbles.
inline constexpr const char* kDeath = "Death";
// The card bursts into pieces.
inline constexpr const char* kBreak = "Break";

void AddStates(const CardViewParts& parts);

} // namespace CardAnimations
