#pragma once
// The driver's `bench` verb: prints the cost of a frame on a full board in mid-resolution, as one JSON line.

void RunBench();
