#include "engine/assets/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace {

// Hidden, as it holds nothing that the player keeps.
constexpr const char* kLockName = ".lock";
constexpr mode_t kLockMode = 0644;

std::string heldFolder;
int heldLock = -1;

} // namespace

FolderLock::Outcome FolderLock::Hold(const std::string& folder) {
    if (heldLock >= 0 && heldFolder == folder) return Outcome::Held;
    Release();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / kLockName).string();
    // Closed on exec, so that a program the game starts, as the file chooser, never inherits the lock and keeps it
    // after the game has gone. A lock of flock's kind belongs to this open file, so no other open of the same file
    // in this process can lose it by closing, as a record lock would. Open for reading only, since a file open for
    // writing would keep the disk from being made read-only under the game.
    const int lock = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockMode);
    if (lock < 0) {
        Log::Warning("The save folder {} cannot be kept to this copy of the game: {}", folder, std::strerror(errno));
        return Outcome::Unlocked;
    }
    int locked = 0;
    do {
        locked = flock(lock, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int cause = errno;
        close(lock);
        if (cause == EWOULDBLOCK) return Outcome::Taken;
        Log::Warning("The save folder {} cannot be kept to this copy of the game: {}", folder, std::strerror(cause));
        return Outcome::Unlocked;
    }
    heldFolder = folder;
    heldLock = lock;
    return Outcome::Held;
}

void FolderLock::Release() {
    if (heldLock >= 0) close(heldLock);
    heldLock = -1;
    heldFolder.clear();
}
