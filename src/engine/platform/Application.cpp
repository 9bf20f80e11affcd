#include "engine/platform/Application.h"

#include <SDL_platform.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kFolderName = "/mirefold";

std::string dataFolder;
int targetFrameRate = Application::kDefaultFrameRate;
bool quitting = false;
std::optional<std::string> failure;
// Enough for a user's record where the system suggests no size.
constexpr std::size_t kUserRecordBytes = 4096;
// What the system's starter gives back when the program was found but did not run.
constexpr int kCouldNotRun = 127;

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

// HOME, or else the home that the system's user list gives; a relative path counts as none, since it would lead
// somewhere else from every folder that the game is started in.
std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : kUserRecordBytes);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found && IsAbsolute(found->pw_dir)) return found->pw_dir;
    return std::nullopt;
}

constexpr const char* kMessageTitle = "Mirefold 沼泽手札";

// Whether the program could be started; it has ended when this returns. No shell takes part, so the arguments need no
// quoting.
bool RunToItsEnd(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    // A program that was found but could not be run, as one without its libraries, is no message shown.
    return !WIFEXITED(status) || WEXITSTATUS(status) != kCouldNotRun;
}

} // namespace

std::string Application::DataFolder() {
    if (!dataFolder.empty()) return dataFolder;
    // By the XDG rules a relative path counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data)) return data + std::string(kFolderName);
    const auto home = HomeFolder();
    if (!home) {
        throw std::runtime_error(
            "there is no folder to keep the saves in: this user has no home folder, and neither "
            "HOME nor XDG_DATA_HOME names one. Set either to an absolute path.");
    }
    return *home + "/.local/share" + kFolderName;
}

void Application::SetDataFolder(std::string path) { dataFolder = std::move(path); }

bool Application::IsMobile() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return true;
#else
    return false;
#endif
}

void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

int Application::TargetFrameRate() { return targetFrameRate; }

void Application::Quit() {
    if (!std::exchange(quitting, true)) OnQuit().Invoke();
}

bool Application::IsQuitting() { return quitting || failure.has_value(); }

void Application::Fail(std::string cause) {
    if (!failure) failure = std::move(cause);
}

const std::optional<std::string>& Application::Failure() { return failure; }

void Application::ShowFailure(const std::string& cause) {
    // The window would be put up by a program beside the game, which then only adds its own complaint to the line.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // The desktop's own, as for choosing a file: the game's window is not open yet, and may never be.
    if (!RunToItsEnd({"zenity", "--error", "--no-markup", "--title=" + std::string(kMessageTitle), "--text=" + cause}))
        RunToItsEnd({"kdialog", "--title", kMessageTitle, "--error", cause});
}

Signal<>& Application::OnQuit() {
    static Signal<> signal;
    return signal;
}

void Application::Reset() {
    quitting = false;
    failure.reset();
    targetFrameRate = kDefaultFrameRate;
}
