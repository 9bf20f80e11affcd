// The save folder on a disk of its own, a few saves in size, that fills up and then becomes read-only. No earlier save
// of any kind is lost, the player is told of each failed save, and the next start continues from the last whole one.
// The disk is a memory file system in a mount namespace of the test's own process, which ends with it.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/GameSession.h"
#include "engine/assets/Files.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/PopTextPanel.h"
#include "game/run/RogueManager.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/screens/settings/GameSettingBinder.h"
#include "game/services/GameSceneManager.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameSettings.h"
#include "game/sketch/CustomCardArtDatabase.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDiskSize = "size=512k";

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    return static_cast<bool>(file << text);
}

// Gives this process a mount namespace of its own, in which it may mount. False where the system allows none.
bool OwnMounts() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWNS | (user == 0 ? 0 : CLONE_NEWUSER)) != 0) return false;
    if (user != 0 &&
        !(WriteFile("/proc/self/setgroups", "deny") && WriteFile("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
          WriteFile("/proc/self/gid_map", fmt::format("0 {} 1", group)))) {
        return false;
    }
    // Nothing mounted here is seen outside.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountDisk(const std::string& folder) { return mount("mirefold", folder.c_str(), "tmpfs", 0, kDiskSize) == 0; }

bool CanMount() {
    const pid_t child = fork();
    if (child == 0) {
        const TempFolder folder;
        _exit(OwnMounts() && MountDisk(folder.Path()) ? 0 : 1);
    }
    int status = 1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The three kinds of save as they are on the disk.
struct Files3 {
    std::string run, user, paintings;
    bool operator==(const Files3&) const = default;
};

Files3 ReadSaves() {
    const auto read = [](const char* name) {
        const std::string path = SaveUtils::GetFilePath(name);
        return fs::exists(path) ? Files::Read(path) : std::string();
    };
    return {read(SaveManager::kFileName), read(UserSaveManager::SaveFileName),
            read(CustomCardArtDatabase::SaveFileName)};
}

class Scenario {
public:
    explicit Scenario(const std::string& folder) : folder_(folder), game_({.saves = folder}) {}

    // Each failure is said on the error stream; the number of them is the exit status.
    int Play() {
        game_.StartRun();
        game_.EnterRoom(SceneType::Store);
        SetSetting(1);
        Paint(3);
        const Files3 whole = ReadSaves();
        Require(!whole.run.empty() && !whole.user.empty() && !whole.paintings.empty(), "every kind was saved");

        Fill();
        Spoil("on a full disk");
        Require(ReadSaves() == whole, "a full disk lost no save");

        fs::remove(folder_ + "/filler");
        game_.EnterRoom(SceneType::Lake);
        const Files3 later = ReadSaves();
        Require(later.run != whole.run, "the room saved once there was room again");

        Require(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, kDiskSize) == 0, "read-only");
        Spoil("on a read-only disk");
        Require(ReadSaves() == later, "a read-only disk lost no save");

        game_.Restart();
        game_.Idle();
        game_.Click("Continue");
        game_.WaitUntil([] { return !GameSceneManager::IsLoadPending(); });
        game_.SkipDialog();
        Require(RogueManager::Instance() && SceneSwitcher::Instance()->CurrentSceneType() == SceneType::Lake,
                "the next start continued from the last whole save");
        return failures_;
    }

private:
    void Require(bool holds, const std::string& what) {
        if (holds) return;
        std::cerr << "not so: " << what << '\n';
        ++failures_;
    }

    static std::string LastNotice() {
        const auto panel = PopTextPanel::Instance();
        if (!panel || panel->Object()->Children().empty()) return "";
        return panel->Object()->Children().back()->GetInChildren<Text>()->GetText();
    }

    void SetSetting(int value) {
        GameSettingBinder::Instance()->SetIntValue(GameSettings::kClickTypeKey, value);
        game_.Step();
    }

    bool Paint(int width) {
        return CustomCardArtDatabase::AddCandidate(CardType::Sunflower, Image(width, 2, {200, 0, 0, 255})) != nullptr;
    }

    void Fill() {
        std::ofstream filler(folder_ + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    // Tries to save each kind; each must fail, and the player be told.
    void Spoil(const std::string& where) {
        game_.EnterRoom(SceneType::Fire);
        Require(LastNotice() == "存档失败，这一步的进度没有保存", "the player is told of a lost step " + where);
        SetSetting(0);
        Require(LastNotice() == "设置未能保存，下次启动时将恢复原样", "the player is told of a lost setting " + where);
        Require(!Paint(5), "a painting is refused " + where);
        for (const auto& entry : fs::directory_iterator(SaveUtils::SaveRootPath())) {
            Require(!entry.path().string().ends_with(".tmp"), "no draft is left " + where);
        }
    }

    std::string folder_;
    GameSession game_;
    int failures_ = 0;
};

TEST(SmallDisk, AFullOrReadOnlyDiskLosesNoSaveAndThePlayerIsTold) {
    if (!CanMount()) GTEST_SKIP() << "this system gives a process no mount namespace of its own";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolder folder;
    const auto play = [&] {
        if (!OwnMounts() || !MountDisk(folder.Path())) std::exit(100);
        const int failures = Scenario(folder.Path()).Play();
        umount(folder.Path().c_str());
        // The folder is the one that this process made, and no destructor runs after exit.
        fs::remove_all(folder.Path());
        std::exit(failures);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

} // namespace
