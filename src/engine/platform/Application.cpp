#include "engine/platform/Application.h"

#include <SDL_platform.h>

#include <cstdlib>

namespace {

constexpr const char* kFolderName = "/mirefold";

std::string dataFolder;
int targetFrameRate = Application::kDefaultFrameRate;
bool quitting = false;
std::optional<std::string> failure;

} // namespace

std::string Application::DataFolder() {
    if (!dataFolder.empty()) return dataFolder;
    // By the XDG rules a relative path counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return data + std::string(kFolderName);
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/share" + kFolderName;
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

Signal<>& Application::OnQuit() {
    static Signal<> signal;
    return signal;
}

void Application::Reset() {
    quitting = false;
    failure.reset();
    targetFrameRate = kDefaultFrameRate;
}
