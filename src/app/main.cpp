#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/ScopeExit.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "game/screens/settings/DisplayMode.h"
#include "game/sketch/import/DesktopImagePicker.h"
#include "game/sketch/import/DrawBoardImageImporter.h"

int main() {
    try {
        Window window("Mirefold", "Image/Screens/WindowIcon");
        Screen::SetWindowSize(DisplayMode::WindowedSize(Screen::DesktopSize()));
        Audio::Open();
        const ScopeExit shutDown([] {
            Engine::Reset();
            Audio::Close();
        });
        SketchBoard::DrawBoardImageImporter::picker = std::make_unique<SketchBoard::DesktopImagePicker>();
        LaunchGame();
        window.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Mirefold: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
