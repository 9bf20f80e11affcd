#pragma once
// The `play` verb: whole runs from the menu, each in a game of its own.

#include <functional>
#include <string>

#include "drive/GameSession.h"
#include "drive/GameState.h"
#include "engine/core/Enum.h"

NAMED_ENUM(PolicyKind, skilled, random, monkey);

struct PlayOptions {
    SessionOptions session;
    PolicyKind policy = PolicyKind::skilled;
    // Goes back to the menu and continues once in every room that saves.
    bool reload = false;
    // Chooses the click mode in which a choice has to be confirmed.
    bool twoStep = false;
    // Continues the run saved in the data folder, when there is one, instead of starting a new one.
    bool continueSaved = false;
    // Game time after which the run is left unfinished; 0 for the policy's own limit.
    float maxSeconds = 0;
    // Draws the run as the window would, offscreen, and compares every so many frames painted in parts with the
    // same frames painted whole; 0 draws nothing.
    int checkFrames = 0;
    // Runs after every frame, after the run's record has seen it: a test's way to disturb the game.
    std::function<void()> everyFrame;
};

// The report of one run. Every tenth seed (1, 11, ...) is a newcomer's, and so opens with the tutorial.
StateJson PlayRun(const PlayOptions& options);
// What the process holds: its resident set and the bytes allocated and not yet freed, in megabytes.
StateJson MemoryInUse();
// Prints one report a line, with the memory that the process holds after the run. The runs are played in a worker
// process: one that freezes is reported as "frozen", one that crashes as "crashed", and the next seed is played in a
// fresh worker. False when a run stalled, froze or crashed, or a worker logged an error.
bool RunPlay(const PlayOptions& options, int firstSeed, int lastSeed);
