#pragma once
// The driver's `bench` verb: prints the cost of a frame on a full board in mid-resolution, and what each screen costs
// to draw, in milliseconds and in layers (the cost of one blended full-screen quad), as one JSON line.

#include <set>
#include <string>

#include "engine/platform/Screen.h"

struct BenchOptions {
    Vec2Int size = Screen::kDefaultSize;
    // Draws into a window on the display and presents each frame, as the game does.
    bool window = false;
    // The screens to measure, of menu, board, boss (with boss_plain: the same without its screen effect), map, deck
    // and event; all when empty.
    std::set<std::string, std::less<>> only;
};

void RunBench(const BenchOptions& options);
// `bench --sketch`: prints what the sketch board costs, as one JSON line. It paints on a new card art, opened from the
// menu, as a player does: a fast zig-zag stroke with the largest brush, fills of the whole canvas, and then a cancel,
// after which the canvas must have let go of its picture and history: false when it has not.
bool RunSketchBench();
