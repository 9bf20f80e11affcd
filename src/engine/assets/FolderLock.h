#pragma once
// Keeps a folder to this process alone, for as long as it lives: two copies of the game writing one folder would each
// overwrite the other's files from their own memory. The lock is the system's, on a file in the folder, so a process
// that dies, however it dies, lets go of it at once, and a file left behind by one never stands in the way.

#include <string>

class FolderLock {
public:
    enum class Outcome {
        Held,     // this process now holds the folder, or already did
        Taken,    // another process holds it
        Unlocked, // the lock file cannot be made there (a folder that cannot be written); nothing is held
    };

    // Lets go of the folder held before, if it was another. Creates the folder when it is missing.
    static Outcome Hold(const std::string& folder);
    // Lets go of whatever this process holds.
    static void Release();
};
