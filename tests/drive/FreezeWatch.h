#pragma once
// Notices a frame of the game that never ends. GameSession stamps each frame as it begins and ends, the driver notes
// where the game is, and a thread of this process looks in twice a second. A frame past its budget cannot be stopped
// halfway, so the watch reports where it was and ends the process at once; `play` then goes on in a fresh one.

#include <string>

#include "drive/GameState.h"

class FreezeWatch {
public:
    // The exit status of a process that the watch has ended.
    static constexpr int kFrozenStatus = 75;
    // No frame of real play comes near this, even under the sanitizers, and a freeze is still told within a minute.
    static constexpr double kDefaultBudgetSeconds = 30;

    // Reports a freeze once it has been told on standard error. It runs on the watching thread while the game's
    // thread is still busy, so it may read only what it is given.
    using Reporter = void (*)(const StateJson& where);

    static void SetBudget(double seconds);
    static void SetReporter(Reporter reporter);

    // Watches one frame for as long as it lives, however it ends. The first of a process starts its watching thread.
    struct Frame {
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };

    // Where the game is, for the report: the seed, scene, room, battle or turn.
    static void Note(const std::string& key, StateJson value);
    // Forgets what was noted, for the next run.
    static void ClearNotes();
};
