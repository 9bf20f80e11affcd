#pragma once
// The driver's `bench` verb: prints the cost of a frame on a full board in mid-resolution, as one JSON line.
void RunBench();
// `bench --sketch`: prints what the sketch board costs, as one JSON line. It paints on a new card art, opened from the
// menu, as a player does: a fast zig-zag stroke with the largest brush, fills of the whole canvas, and then a cancel,
// after which the canvas must have let go of its picture and history: false when it has not.
bool RunSketchBench();
