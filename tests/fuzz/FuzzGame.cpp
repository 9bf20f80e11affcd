/*
 * Starts one game for the whole process on a temporary data folder, then swaps the save folder's
 * contents for each input. Start has to come first, since PutSave asks the game where its saves
 * lie. A failure to start ends the process with status 1.
 */
#include "fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "game/services/saves/SaveUtils.h"

namespace fs = std::filesystem;

namespace {

std::string dataFolder;

// Runs at exit, while dataFolder still exists: the string was constructed before the handler was
// registered, so it is destroyed after it.
void RemoveDataFolder() {
    std::error_code ignored;
    fs::remove_all(dataFolder, ignored);
}

} // namespace

void FuzzGame::Start() {
    // A folder in memory where there is one, since every input is written to a file and removed again.
    const fs::path memory = "/dev/shm";
    std::error_code error;
    std::string path =
        ((fs::is_directory(memory, error) ? memory : fs::temp_directory_path()) / "mirefold-fuzz-XXXXXX");
    // mkdtemp writes the chosen name over the six X's, which is why path is a mutable string.
    if (!mkdtemp(path.data())) {
        std::perror(path.c_str());
        std::exit(1);
    }
    dataFolder = path;
    std::atexit(RemoveDataFolder);
    // Set before the launch, so that the game starts on the private folder.
    Application::SetDataFolder(dataFolder);
    Engine::Reset();
    SeedEntropy(1);
    LaunchGame();
    if (const auto& failure = Application::Failure()) {
        std::fprintf(stderr, "The game did not start: %s\n", failure->c_str());
        std::exit(1);
    }
}

void FuzzGame::PutSave(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    const fs::path folder = SaveUtils::SaveRootPath();
    std::error_code ignored;
    // With the error code, a save folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
    // Not Files::Replace: the fsync would cost more than the load.
    std::ofstream(SaveUtils::GetFilePath(fileName), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
