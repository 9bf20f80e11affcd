// mirefold-fuzz-seeds DIR: writes the first inputs of each fuzzing target into DIR/<target>, made by the real game:
// the run saved in each room that saves, the user save and the paintings after a player's changes, the dialog files
// that ship, the smallest pictures that ship, and small pictures that the game and a camera write.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/GameSession.h"
#include "engine/assets/AssetIndex.h"
#include "engine/assets/Files.h"
#include "engine/render/Image.h"
#include "game/run/RogueManager.h"
#include "game/run/SaveManager.h"
#include "game/services/definitions/MapConfigSO.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameSettings.h"
#include "game/sketch/CustomCardArtDatabase.h"
#include "support/Jpeg.h"

namespace fs = std::filesystem;

namespace {

// Small pictures make quick inputs, and the mutations find their way into the chunks sooner.
constexpr std::size_t kShippedPictures = 8;

// One target's folder under the root, made with its parents on construction, so DIR need not exist
// beforehand. A seed added under a name already used replaces the earlier one.
class SeedFolder {
public:
    SeedFolder(const fs::path& root, const std::string& target) : folder_(root / target) {
        fs::create_directories(folder_);
    }

    void Add(const std::string& name, std::string_view bytes) const {
        std::ofstream(folder_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void AddBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        Add(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    // Copies the save as it lies on disk at this moment, so the game must have written it before
    // the call.
    void AddSave(const std::string& name, const std::string& fileName) const {
        Add(name, Files::Read(SaveUtils::GetFilePath(fileName)));
    }
    const fs::path& Path() const { return folder_; }

private:
    fs::path folder_;
};

// One game session yields all three kinds of save. The run comes first, then the user save and the
// paintings, each changed through the game's own calls so that the files have the form its loaders
// meet.
void MakeSaves(const fs::path& root) {
    GameSession game;
    const SeedFolder runs(root, "run-save");
    game.StartRun();
    const auto run = RogueManager::Instance();
    // Done before the first room is entered, so that whatever these two calls change in the run is
    // there for every room's save.
    run->MarkEventNodePassed();
    run->GetRandomCardDatas(CardAccess::Creature, 5);
    for (const SceneType room : {SceneType::OverWorld, SceneType::Store, SceneType::Fire, SceneType::Lake,
                                 SceneType::CardOption, SceneType::Chest, SceneType::Battle}) {
        // A battle is entered by the name of its configuration, here the first in the current
        // map's weak pool, which must not be empty. The other rooms need only their type.
        if (room == SceneType::Battle) {
            game.EnterBattle(run->currentMapConfig->WeakEnemyPool.front()->name);
        } else {
            game.EnterRoom(room);
        }
        // Copied inside the loop because every room saves under the same file name; after the loop
        // only the last would be left.
        runs.AddSave(fmt::format("{}.json", EnumName(room)), SaveManager::kFileName);
    }

    UserSaveManager::Update([](UserSaveData& user) {
        user.tutorialCompleted = true;
        user.npcDialogTriggerCounts.entries.push_back({"沼", {{"OnPlayerWin", 2}, {"OnPlayerLose", 1}}});
        user.intSettings = {{GameSettings::kClickTypeKey, 0}, {"music_volume", 3}, {"battle_speed", 2}};
    });
    SeedFolder(root, "user-save").AddSave("UserSave.json", UserSaveManager::SaveFileName);

    CustomCardArtDatabase::AddCandidate(CardType::Sunflower, Image(3, 2, {200, 0, 0, 255}));
    // A second painting of the same card, of another size, so that the file holds a list with more
    // than one entry. The index returned here is then made the current one.
    const auto second = CustomCardArtDatabase::AddCandidate(CardType::Sunflower, Image(2, 2, {0, 90, 0, 255}));
    CustomCardArtDatabase::SetCurrentIndex(CardType::Sunflower, second);
    SeedFolder(root, "card-art").AddSave("paintings.json", CustomCardArtDatabase::SaveFileName);
}

// A dialog whose text cannot be read is skipped. Seeds are named by the bare name, so of two
// dialogs that share one the later stays.
void CopyDialogs(const fs::path& root) {
    const SeedFolder dialogs(root, "dialog");
    for (const std::string& name : AssetIndex::List("Dialog", AssetKind::Text)) {
        if (const auto text = AssetIndex::ReadText(name)) dialogs.Add(std::string(AssetIndex::BareName(name)), *text);
    }
}

void MakePictures(const fs::path& root) {
    const SeedFolder pictures(root, "picture");
    std::vector<fs::path> shipped;
    for (const std::string& name : AssetIndex::List("", AssetKind::Picture)) {
        // Only names that lead to a file on disk are kept, since the sort below asks for each
        // file's size.
        if (const auto path = AssetIndex::FindFile(name, AssetKind::Picture)) shipped.emplace_back(*path);
    }
    std::ranges::sort(shipped, {}, [](const fs::path& path) { return fs::file_size(path); });
    // The minimum keeps a short list from growing: with 3 pictures it stays 3, where a plain
    // resize to 8 would add five empty paths for copy_file to fail on.
    shipped.resize(std::min(shipped.size(), kShippedPictures));
    // copy_file throws if the target exists, so the picture folder must not hold the same names
    // from an earlier run.
    for (const fs::path& path : shipped) fs::copy_file(path, pictures.Path() / path.filename());

    Image gradient(16, 12);
    for (int y = 0; y < gradient.Height(); ++y) {
        for (int x = 0; x < gradient.Width(); ++x) {
            // The factors keep both channels within a byte: x ends at 15, giving 240, and y at 11,
            // giving 220.
            gradient.At(x, y) = {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 20), 90, 255};
        }
    }
    pictures.AddBytes("painted.png", gradient.EncodePng());
    pictures.AddBytes("tiny.png", Image(1, 1, {0, 0, 0, 0}).EncodePng());
    // SaveJpeg reports failure by its result; the exception carries it to main, which prints it
    // and returns 1.
    if (!SaveJpeg(gradient, (pictures.Path() / "camera.jpg").string())) throw std::runtime_error("cannot write a JPEG");
}

} // namespace

// Returns 2 for a wrong call and 1 for a failure on the way. Seeds written before a failure stay
// in DIR.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mirefold-fuzz-seeds DIR\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        MakeSaves(root);
        CopyDialogs(root);
        MakePictures(root);
    } catch (const std::exception& error) {
        std::cerr << "mirefold-fuzz-seeds: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
