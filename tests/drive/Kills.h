#pragma once
// The `kills` verb: the game, playing in a process of its own, is killed at random moments, half of them while it
// writes a save, and started again on the same folder each time. Every start must continue from a whole save: the one
// written last, never a torn or empty one. Prints one report a line; false when any start did not.

bool RunKills(int count, int seed);
