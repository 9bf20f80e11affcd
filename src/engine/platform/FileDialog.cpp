#include "engine/platform/FileDialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <vector>

#include "engine/platform/DialogFitting.h"
#include "engine/platform/Screen.h"

namespace {

// Both programs answer so.
constexpr int kExitChosen = 0;
constexpr int kExitCancelled = 1;
// Left to itself a chooser may open taller than a small screen, with its buttons out of reach.
constexpr float kMostOfTheScreen = 0.9f;
// Looking for its window costs a connection to the display, so not every frame, and not for ever.
constexpr int kPollsBetweenLooks = 6;
constexpr int kLooks = 100;

// The process, or 0. No shell takes part, so the arguments need no quoting.
pid_t Spawn(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return 0;
    pid_t process = 0;
    const bool started = posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO) == 0 &&
                         posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? process : 0;
}

} // namespace

std::unique_ptr<FileDialog> FileDialog::Open(const std::string& title, const std::string& filterName,
                                             const std::string& patterns) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return nullptr;
    const auto [reading, writing] = ends;
    pid_t process = Spawn(
        {"zenity", "--file-selection", "--title=" + title, "--file-filter=" + filterName + " | " + patterns}, writing);
    if (process == 0)
        process =
            Spawn({"kdialog", "--title", title, "--getopenfilename", ".", filterName + " (" + patterns + ")"}, writing);
    close(writing);
    if (process == 0) {
        close(reading);
        return nullptr;
    }
    fcntl(reading, F_SETFL, O_NONBLOCK);
    return std::unique_ptr<FileDialog>(new FileDialog(process, reading));
}

FileDialog::~FileDialog() {
    close(output_);
    if (process_ == 0) return;
    // A request to end could be ignored, and the wait would then freeze the game.
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

void FileDialog::ReadOutput() {
    std::array<char, 1024> buffer{};
    for (ssize_t count = 0; (count = read(output_, buffer.data(), buffer.size())) > 0;)
        printed_.append(buffer.data(), count);
}

std::optional<FileDialog::Result> FileDialog::Poll() {
    if (process_ == 0) return std::nullopt;
    int status = 0;
    const pid_t ended = waitpid(process_, &status, WNOHANG);
    ReadOutput();
    if (ended == 0) {
        if (!fitted_ && polls_ < kPollsBetweenLooks * kLooks && polls_++ % kPollsBetweenLooks == 0)
            fitted_ = FitWindowOf(process_, Vec2Int(Vec2(Screen::UsableSize()) * kMostOfTheScreen));
        return std::nullopt;
    }

    process_ = 0;
    const int code = ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != kExitChosen) return Result{.failed = code != kExitCancelled};
    if (printed_.ends_with('\n')) printed_.pop_back();
    return Result{.path = printed_};
}
