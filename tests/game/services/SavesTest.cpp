#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/assets/Base64.h"
#include "engine/assets/Files.h"
#include "engine/core/ScopeExit.h"
#include "engine/platform/Application.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Saves : public EngineTest {
protected:
    Saves() {
        Application::SetDataFolder(folder.Path());
        UserSaveManager::ResetCache();
    }
    ~Saves() override {
        Application::SetDataFolder(earlierFolder);
        UserSaveManager::ResetCache();
    }
    static UserSaveData WithSettings(int count) {
        return {.intSettings = std::vector(count, IntUserSettingEntry{"music_volume", -3})};
    }

    std::string earlierFolder = Application::DataFolder();
    TempFolder folder;
};

TEST_F(Saves, TheUserSaveRoundTripsAndToleratesMissingAndUnknownMembers) {
    folder.Write("Saves/UserSave.json", R"({"tutorialCompleted": true, "intSettings": null, "fromTheFuture": 1})");
    EXPECT_TRUE(UserSaveManager::Update(
        [](UserSaveData& data) { data.npcDialogTriggerCounts.entries.push_back({"沼", {{"OnPlayerWin", 2}}}); }));
    const auto loaded = UserSaveManager::Load(true);
    EXPECT_TRUE(loaded->tutorialCompleted);
    EXPECT_EQ(loaded->npcDialogTriggerCounts.entries.at(0).npcId, "沼");
    EXPECT_EQ(loaded->npcDialogTriggerCounts.entries.at(0).eventCounts.at(0).triggerCount, 2);
    EXPECT_EQ(UserSaveManager::Load(), loaded);
}

TEST_F(Saves, AnUnreadableFileIsReportedAndSurvivesTheNextSave) {
    const std::string broken[] = {"",
                                  R"({"tutorialCompleted": tr)",
                                  "[1]",
                                  "null",
                                  R"({"tutorialCompleted": "yes"})",
                                  R"({"intSettings": [{"value": 99999999999}]})",
                                  std::string(100000, '[')};
    int number = 0;
    for (const std::string& content : broken) {
        folder.Write("Saves/UserSave.json", content);
        EXPECT_FALSE(UserSaveManager::Load(true)->tutorialCompleted);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Load failed: ")));
        EXPECT_TRUE(UserSaveManager::Update(nullptr));
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", SaveUtils::GetFilePath("UserSave"), ++number)), content);
    }
}

TEST_F(Saves, AProcessKilledInMidWriteLeavesTheOldSaveWhole) {
    ASSERT_TRUE(SaveUtils::Save("slot", WithSettings(1)));
    const auto saveUntilKilled = [] {
        // The system kills a process at the moment a file of its own outgrows this limit.
        const rlimit noCoreFile{0, 0};
        const rlimit smallFiles{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        SaveUtils::Save("slot", WithSettings(1000));
    };
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(SaveUtils::Load<UserSaveData>("slot.json")->intSettings.size(), 1);
    EXPECT_TRUE(SaveUtils::Save("slot", WithSettings(2)));
    EXPECT_EQ(SaveUtils::Load<UserSaveData>("slot")->intSettings.size(), 2);
}

TEST_F(Saves, AFailedSaveIsReportedAndLeavesTheOldOne) {
    ASSERT_TRUE(SaveUtils::Save("slot", WithSettings(1)));
    EXPECT_FALSE(SaveUtils::Save("slot", Shared<UserSaveData>()));
    std::filesystem::create_directory(SaveUtils::GetFilePath("slot") + ".tmp");
    EXPECT_FALSE(SaveUtils::Save("slot", WithSettings(2)));
    EXPECT_THAT(TakeErrors(), ElementsAre("Save failed: data is null", StartsWith("Save failed: ")));
    EXPECT_EQ(SaveUtils::Load<UserSaveData>("slot")->intSettings.size(), 1);
}

// What a hostile machine may put where a save belongs. Each is refused at once, without waiting on it or reading it
// whole, and its name is moved aside like any other unreadable save.
TEST_F(Saves, WhatIsNoRegularFileOrTooLargeIsRefusedAtOnceAndSetAside) {
    const std::string path = SaveUtils::GetFilePath("UserSave");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [&] { fs::create_directory(path); }},
        {"a file past the bound",
         [&] {
             std::ofstream(path) << R"({"tutorialCompleted": true})";
             fs::resize_file(path, SaveUtils::kMostBytes + 1);
         }},
    };
    int number = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        const auto kind = fs::symlink_status(path).type();
        EXPECT_FALSE(UserSaveManager::Load(true)->tutorialCompleted);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Load failed: ")));
        const std::string aside = fmt::format("{}.unreadable-{}", path, ++number);
        EXPECT_EQ(SaveUtils::KeptAside("UserSave"), aside);
        EXPECT_EQ(fs::symlink_status(aside).type(), kind);
        EXPECT_TRUE(UserSaveManager::Update(nullptr));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        fs::remove(path);
    }
}

TEST_F(Saves, ARecordTooLargeToBeReadAgainIsNotWritten) {
    ASSERT_TRUE(SaveUtils::Save("slot", WithSettings(1)));
    EXPECT_FALSE(SaveUtils::Save("slot", WithSettings(1000), 1000));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Save failed: ")));
    EXPECT_EQ(SaveUtils::Load<UserSaveData>("slot")->intSettings.size(), 1);
}

// A file within the bound on its size may still ask for far more memory than that as it is read: every value costs the
// size of a whole one, however short it is written, and a text is gathered in a buffer that doubles. Each of these is
// refused as it is read, although the game would ignore the member that holds it, and set aside like any other.
TEST_F(Saves, WhatWouldCostFarMoreThanItsSizeIsRefusedAsItIsRead) {
    const auto padded = [](const std::string& padding) {
        return R"({"tutorialCompleted": true, "padding": )" + padding + "}";
    };
    std::string manyZeros = "[0";
    for (int i = 1; i < 20'001; ++i) manyZeros += ",0";
    manyZeros += "]";
    std::string manyLists = "[";
    for (int list = 0; list < 11; ++list) {
        manyLists += list ? ",[0" : "[0";
        for (int i = 1; i < 19'999; ++i) manyLists += ",0";
        manyLists += "]";
    }
    manyLists += "]";
    const std::pair<const char*, std::string> cases[] = {
        {"a long list", padded(manyZeros)},
        {"many values", padded(manyLists)},
        {"a long text", padded('"' + std::string((std::size_t{16} << 20) + 1, 'x') + '"')},
    };
    const std::string path = SaveUtils::GetFilePath("UserSave");
    int number = 0;
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        ASSERT_LT(content.size(), SaveUtils::kMostBytes);
        folder.Write("Saves/UserSave.json", content);
        EXPECT_FALSE(UserSaveManager::Load(true)->tutorialCompleted);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Load failed: ")));
        EXPECT_EQ(SaveUtils::KeptAside("UserSave"), fmt::format("{}.unreadable-{}", path, ++number));
    }
    // Just within every bound, it is read.
    folder.Write("Saves/UserSave.json", padded('"' + std::string(std::size_t{16} << 20, 'x') + '"'));
    EXPECT_TRUE(UserSaveManager::Load(true)->tutorialCompleted);
}

// Running out of memory while a file is read is one more reason to refuse it, and the game goes on.
TEST_F(Saves, RunningOutOfMemoryWhileReadingIsARefusal) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here leaves";
#endif
#endif
    std::string settings = R"({"tutorialCompleted": true, "intSettings": [)";
    for (int i = 0; i < 19'999; ++i) settings += R"({"key": "music_volume", "value": 1},)";
    settings += R"({"key": "music_volume", "value": 1}]})";
    folder.Write("Saves/UserSave.json", settings);
    const auto readWithLittleMemory = [] {
        // Room enough for the file and a little more, but not for its values.
        constexpr rlim_t kRoomBytes = rlim_t{6} << 20;
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlimit little{pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kRoomBytes, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &little);
        const bool read = SaveUtils::Load<UserSaveData>("UserSave") != nullptr;
        std::fprintf(stderr, "%s\n", read ? "read" : "refused");
        std::exit(read || !SaveUtils::KeptAside("UserSave") ? 1 : 0);
    };
    // In a process of its own from the start, so that no memory freed by an earlier test gives it room.
    const ScopeExit restoreStyle(
        [style = GTEST_FLAG_GET(death_test_style)] { GTEST_FLAG_SET(death_test_style, style); });
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readWithLittleMemory(), testing::ExitedWithCode(0), "refused");
}

// A draft is what a write leaves when it is killed. Whatever sits at its name, the next write neither waits on it
// nor writes through it, and the next start clears away a stale one.
TEST_F(Saves, ADraftInTheWayIsNeitherWrittenThroughNorWaitedOn) {
    const std::string draft = SaveUtils::GetFilePath("slot") + ".tmp";
    const std::string elsewhere = folder.Path() + "/elsewhere";
    std::ofstream(elsewhere) << "untouched";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link", [&] { fs::create_symlink(elsewhere, draft); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0); }},
        {"a stale draft", [&] { std::ofstream(draft) << "{\"intSet"; }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        EXPECT_TRUE(SaveUtils::Save("slot", WithSettings(2)));
        EXPECT_EQ(Files::Read(elsewhere), "untouched");
        EXPECT_EQ(SaveUtils::Load<UserSaveData>("slot")->intSettings.size(), 2);
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }

    std::ofstream(draft) << "{\"intSet";
    SaveUtils::RemoveDrafts();
    EXPECT_FALSE(fs::exists(draft));
    fs::create_directory(draft);
    SaveUtils::RemoveDrafts();
    EXPECT_TRUE(fs::is_directory(draft));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// Where the saves go when the environment names no home, or names one relative to wherever the game was started.
TEST(SaveFolder, ComesFromTheUserListWhenTheEnvironmentGivesNoAbsoluteHome) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string listed = std::string(user->pw_dir) + "/.local/share/mirefold";
    struct Case {
        const char* home;
        const char* data;
        std::string folder;
    };
    const Case cases[] = {
        {nullptr, nullptr, listed},
        {"", "", listed},
        {"relative/home", "relative/data", listed},
        {"/a/home", "data", "/a/home/.local/share/mirefold"},
        {"relative", "/a/data", "/a/data/mirefold"},
    };
    const auto restore = [](const char* name, const char* value) {
        return [name, saved = value ? std::optional<std::string>(value) : std::nullopt] {
            saved ? setenv(name, saved->c_str(), 1) : unsetenv(name);
        };
    };
    const ScopeExit restoreHome(restore("HOME", std::getenv("HOME")));
    const ScopeExit restoreData(restore("XDG_DATA_HOME", std::getenv("XDG_DATA_HOME")));
    const std::string earlierFolder = Application::DataFolder();
    Application::SetDataFolder("");
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("HOME={} XDG_DATA_HOME={}", each.home ? each.home : "(unset)",
                                 each.data ? each.data : "(unset)"));
        each.home ? setenv("HOME", each.home, 1) : unsetenv("HOME");
        each.data ? setenv("XDG_DATA_HOME", each.data, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Application::DataFolder(), each.folder);
    }
    Application::SetDataFolder(earlierFolder);
}

TEST(SaveFolder, WithNoHomeAnywhereTheGameSaysSoRatherThanSaveNowhere) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can become a user whom the system does not list";
    uid_t unlisted = 54321;
    while (getpwuid(unlisted)) ++unlisted;
    const auto withoutHome = [unlisted] {
        Application::SetDataFolder("");
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        if (setuid(unlisted) != 0) std::exit(2);
        try {
            Application::DataFolder();
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::exit(0);
        }
        std::exit(1);
    };
    EXPECT_EXIT(withoutHome(), testing::ExitedWithCode(0), "no folder to keep the saves in");
}

// A folder that its owner may enter and write but not read takes the renamed file and cannot be opened to be flushed.
TEST(SaveFolder, ASaveInPlaceIsNoFailureForAFolderThatCannotBeFlushed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can become the owner of a folder it cannot read";
    uid_t unlisted = 54321;
    while (getpwuid(unlisted)) ++unlisted;
    const std::string folder = fs::temp_directory_path() / fmt::format("mirefold-unreadable-{}", getpid());
    fs::create_directory(folder);
    const ScopeExit removeFolder([&] { fs::remove_all(folder); });
    ASSERT_EQ(chown(folder.c_str(), unlisted, unlisted), 0);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    const std::string path = folder + "/UserSave.json";
    const auto saveThere = [&] {
        if (setuid(unlisted) != 0) std::exit(2);
        try {
            Files::Replace(path, "new");
        } catch (const std::system_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::exit(1);
        }
        std::exit(Files::Read(path) == "new" ? 0 : 3);
    };
    EXPECT_EXIT(saveThere(), testing::ExitedWithCode(0), "was not flushed to the disk");
}

TEST(Base64, RoundTripsEveryLengthAndRefusesOtherText) {
    std::vector<unsigned char> bytes;
    for (const auto& [byte, text] : {std::pair{0xff, "/w=="}, {0x00, "/wA="}, {0x7e, "/wB+"}, {0x41, "/wB+QQ=="}}) {
        bytes.push_back(byte);
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_FALSE(Base64::Decode("/w="));
    EXPECT_FALSE(Base64::Decode("a*cd"));
}

} // namespace
