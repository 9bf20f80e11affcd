/*
 * Works the main menu by its buttons and checks which run each leads to: a new one, the saved one
 * or none. SaveARun leaves a save with a recognisable sum of money, Reopen restarts the game to
 * the menu, and Money() then tells a restored run from a fresh one. After a start or a return to
 * the menu, the entrance has to play out before a button is used.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/screens/MainMenuPanel.h"
#include "game/services/saves/SaveUtils.h"
#include "support/GameTest.h"

namespace {

class MainMenu : public GameTest {
protected:
    static constexpr int kSavedMoney = 777;
    static constexpr float kEntranceSeconds = 1.5f;

    MainMenu() { game.Wait(kEntranceSeconds); }

    void Use(std::string_view name) {
        game.Click(name);
        game.Idle();
    }
    // The money is set before the room is entered, because entering is what writes the save.
    void SaveARun() {
        StartRun();
        RogueManager::Instance()->player->data->SetMoney(kSavedMoney);
        game.EnterRoom(SceneType::OverWorld);
    }
    void Reopen() {
        game.Restart();
        game.Wait(kEntranceSeconds);
    }
    // Well-formed JSON that lacks nearly all a save needs, so the refusal comes from the content
    // and not from the parser.
    static void DamageTheSave() { std::ofstream(SaveUtils::GetFilePath(SaveManager::kFileName)) << R"({"seed": 5})"; }
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scene::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->IsActiveAndEnabled() && text->GetText().starts_with(words);
        });
    }
    static int Money() { return RogueManager::Instance()->GetMoney(); }
};

TEST_F(MainMenu, OnlyTheFirstNewGameIsTheTutorial) {
    EXPECT_THAT(game.Clickable(), testing::Not(testing::Contains("Continue")));
    for (const bool first : {true, false}) {
        Use("NewGame");
        EXPECT_EQ(Scene::ActiveName(), SceneNames::kMain);
        // The restart between the rounds means that the first start must have been remembered on
        // disk.
        EXPECT_EQ(SceneDataBridge::FirstPlayThisGame, first);
        Reopen();
    }
    game.Click("Quit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MainMenu, ASavedRunIsGivenUpOnlyOnceConfirmed) {
    // Otherwise the first new game here would be the tutorial.
    MainMenuPanel::MarkTutorialCompleted();
    SaveARun();
    Reopen();
    Use("NewGame");
    EXPECT_TRUE(Shows("是否开始新的游戏？"));
    Use("ConfirmCancel");
    // Cancelling must have left the save alone, so it still loads with 777.
    Use("Continue");
    EXPECT_EQ(Money(), kSavedMoney);

    Use("Settings");
    Use("BackToMenu");
    game.Wait(kEntranceSeconds);
    Use("NewGame");
    Use("ConfirmYes");
    EXPECT_NE(Money(), kSavedMoney);
    EXPECT_FALSE(SaveManager::Exists());
}

// Whatever sits where the run should be, the player is told where it was kept, and nothing starts.
TEST_F(MainMenu, AnUnreadableSaveIsReportedWithWhereItWasKeptAndStartsNothing) {
    const std::string path = SaveUtils::GetFilePath(SaveManager::kFileName);
    // Opening a pipe that has no writer blocks, and /dev/zero has no end, so a loader that simply
    // read the path would hang on either.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"damaged", DamageTheSave},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    int number = 0;
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        SaveARun();
        // The path must be free first, since mkfifo and create_symlink both fail on an existing
        // file.
        std::filesystem::remove(path);
        damage();
        Reopen();
        Use("Continue");
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Load failed: ")));
        const std::string aside = fmt::format("{}.unreadable-{}", path, ++number);
        EXPECT_TRUE(Shows(fmt::format("存档无法读取，原文件已另存为 {}", aside)));
        EXPECT_EQ(Scene::ActiveName(), SceneNames::kMenu);
        EXPECT_THAT(game.Clickable(), testing::Not(testing::Contains("Continue")));
        // symlink_status looks at the kept entry itself and does not follow the link to its
        // target.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
    }
}

TEST_F(MainMenu, ReloadingGoesBackToTheSaveOrElseChangesNothing) {
    SaveARun();
    // This sum is never saved, so reading 777 after the reload shows that the file won.
    RogueManager::Instance()->player->data->SetMoney(1);
    Use("Settings");
    Use("Reload");
    EXPECT_EQ(Money(), kSavedMoney);

    const auto run = RogueManager::Instance();
    Use("Settings");
    DamageTheSave();
    Use("Reload");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Load failed: ")));
    // The failed reload moved the damaged file aside, so this one finds no save at all and says
    // so.
    Use("Reload");
    EXPECT_TRUE(Shows("没有可以读取的存档"));
    // The reference taken before both failed reloads still holds, so the running game was not torn
    // down.
    EXPECT_TRUE(run);
}

} // namespace
