#include "engine/assets/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

namespace {

constexpr std::size_t kChunkBytes = 16384;
// Read and write, for the owner and the others as the umask allows, as a file made by the C library would be.
constexpr mode_t kNewFileMode = 0666;

void Require(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

[[noreturn]] void Refuse(std::errc cause, const std::string& what) {
    throw std::system_error(std::make_error_code(cause), what);
}

// A descriptor that closes itself, for reading only: an error in closing loses nothing.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    int Get() const { return descriptor_; }
    // Hands it over, to a caller that closes it and must know whether that went well.
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

void RequireRegular(const struct stat& status, const std::string& path) {
    if (!S_ISREG(status.st_mode)) Refuse(std::errc::invalid_argument, path + " is not a regular file");
}

void RequireAtMost(std::uintmax_t bytes, std::size_t maxBytes, const std::string& path) {
    if (bytes > maxBytes) Refuse(std::errc::file_too_large, fmt::format("{} is larger than {} bytes", path, maxBytes));
}

void WriteAll(int descriptor, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        Require(written > 0, path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes a rename in the folder outlast a power cut. A file system that cannot sync a folder says so with EINVAL, and
// there is then nothing more to be done.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Require(directory.Get() >= 0, folder);
    Require(fsync(directory.Get()) == 0 || errno == EINVAL, folder);
}

} // namespace

std::string Files::Read(const std::string& path, std::size_t maxBytes) {
    // Looked at before it is opened, so that no pipe or device is ever opened on a save's behalf; and again after,
    // in case it was swapped meanwhile. Not blocking, so that even then a pipe without a writer cannot hold the game.
    struct stat status{};
    Require(stat(path.c_str(), &status) == 0, path);
    RequireRegular(status, path);
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    Require(file.Get() >= 0, path);
    Require(fstat(file.Get(), &status) == 0, path);
    RequireRegular(status, path);
    RequireAtMost(static_cast<std::uintmax_t>(status.st_size), maxBytes, path);

    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, kChunkBytes> chunk{};
    for (;;) {
        const ssize_t got = read(file.Get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        Require(got >= 0, path);
        if (got == 0) return content;
        // A file that grows while it is read is held to the same bound.
        RequireAtMost(content.size() + static_cast<std::size_t>(got), maxBytes, path);
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

void Files::Replace(const std::string& path, std::string_view content) {
    Replace(path, [content](const Pieces& write) { write(content); });
}

void Files::Replace(const std::string& path, const std::function<void(const Pieces&)>& produce) {
    const std::string draft = path + ".tmp";
    // Whatever lies at the draft's name, a link or a pipe included, is removed and never written through.
    Require(unlink(draft.c_str()) == 0 || errno == ENOENT, draft);
    Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    Require(file.Get() >= 0, draft);
    ScopeExit discardDraft([&] { unlink(draft.c_str()); });
    produce([&](std::string_view piece) { WriteAll(file.Get(), piece, draft); });
    Require(fsync(file.Get()) == 0, draft);
    Require(close(file.Release()) == 0, draft);
    Require(std::rename(draft.c_str(), path.c_str()) == 0, path);
    discardDraft.Dismiss();
    // The new content is in place whatever happens now; only a power cut before the folder reaches the disk could
    // still bring the old one back, which is no reason to tell the player that the save failed.
    try {
        SyncFolderOf(path);
    } catch (const std::system_error& error) {
        Log::Warning("The folder of {} was not flushed to the disk: {}", path, error.what());
    }
}

void Files::RemoveDraft(const std::string& path) {
    const std::string draft = path + ".tmp";
    struct stat status{};
    // A folder is no draft of ours, and the next write reports it.
    if (lstat(draft.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return;
    Require(unlink(draft.c_str()) == 0 || errno == ENOENT, draft);
}
