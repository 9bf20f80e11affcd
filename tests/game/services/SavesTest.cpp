#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/assets/Base64.h"
#include "engine/assets/Files.h"
#include "engine/platform/Application.h"
#include "game/services/saves/SaveUtils.h"
#include "game/services/saves/UserSaveManager.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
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
