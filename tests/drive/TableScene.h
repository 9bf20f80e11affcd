#pragma once
// A lamplit desk with a full board and a full hand, and a paper note on the screen, built from the engine's parts
// alone.

inline constexpr int kTableColumns = 5;
inline constexpr int kTableRows = 5;
inline constexpr int kTableHandSize = 10;

void BuildTableScene();
