#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <thread>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/assets/Definitions.h"
#include "engine/audio/Audio.h"
#include "engine/core/ScopeExit.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryLimit.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "game/screens/MainMenuPanel.h"
#include "game/screens/settings/DisplayMode.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/saves/SaveUtils.h"
#include "game/sketch/import/DesktopImagePicker.h"
#include "game/sketch/import/DrawBoardImageImporter.h"

namespace {

int Fail(const std::string& cause) {
    std::fprintf(stderr, "Mirefold: %s\n", cause.c_str());
    return EXIT_FAILURE;
}

// Throws what start-up cannot get past. A failure that ends the loop is the first cause of all that follows, thrown
// or logged, so it is the one named.
int Play() {
    RequireAssets();
    // Before a window opens: a game with nowhere to keep its saves would lose every run.
    Application::DataFolder();
    // Before anything in the folder is touched, drafts left over included: they may be another copy's, mid-write.
    if (const auto taken = SaveUtils::HoldFolder()) {
        Application::ShowFailure(*taken);
        return Fail(*taken);
    }
    if (const auto shortfall = MemoryLimit::Shortfall()) {
        Application::ShowFailure(*shortfall);
        return Fail(*shortfall);
    }
    // What needs no window is done beside its opening, most of which is spent loading the graphics driver.
    MainMenuPanel::DecodeBackdropAhead();
    const ScopeExit aheadDone([] {
        Definitions::DropReadAhead();
        Audio::Close();
    });
    Window window("Mirefold", "Image/Screens/WindowIcon", [] {
        ConfigLoader::ReadAhead();
        Audio::OpenAhead();
    });
    if (const auto& failure = Application::Failure()) return Fail(*failure);
    Screen::SetWindowSize(DisplayMode::WindowedSize(Screen::DesktopSize()));
    Audio::Open();
    const ScopeExit shutDown([&window] {
        // The sound device closes beside the rest: that waits on the device's own thread, and need not hold up the
        // window's end. No sound is made once it is closing.
        const std::jthread soundClosing = Audio::CloseAlongside();
        Engine::Reset();
        window.Close();
    });
    SketchBoard::DrawBoardImageImporter::picker = std::make_unique<SketchBoard::DesktopImagePicker>();
    try {
        LaunchGame();
        if (!Application::Failure()) window.Run();
    } catch (const std::exception&) {
        if (!Application::Failure()) throw;
    }
    if (const auto& failure = Application::Failure()) return Fail(*failure);
    return EXIT_SUCCESS;
}

} // namespace

int main() {
    MemoryLimit::BoundReservations();
    MemoryLimit::MapLargeBuffersApart();
    try {
        return Play();
    } catch (const std::bad_alloc&) {
        return Fail(MemoryLimit::OutOfMemory());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
