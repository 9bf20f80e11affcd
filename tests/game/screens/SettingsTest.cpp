/*
 * Drives the settings window by clicking its widgets by name, then reads the outcome from the
 * static flags, the bound values, the input state and the save file. Tests change something,
 * restart the game and look again, so a value that lived only in memory would be caught. The flags
 * outlast a game, which is why the fixture resets them when a test ends. The last two tests need
 * no running game and check pure calculations of defaults and window size.
 */
#include "game/screens/settings/DisplayMode.h"
#include "game/screens/settings/GameSettingBinder.h"
#include "game/services/input/MyInput.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameSettings.h"
#include "game/services/sound/MusicManager.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::Not;

class Settings : public GameTest {
protected:
    // The flags are process-wide.
    ~Settings() override { GameSettingBinder::Instance()->ResetToDefault(); }

    void Open() {
        game.Wait(1.5f);
        game.Click("Settings");
        game.Idle();
    }
    static int Value(const std::string& key) { return GameSettingBinder::Instance()->GetIntValue(key); }
    // The last two entries are negated so that true means the default for all six, which lets one
    // matcher check that everything or nothing is at its default.
    static std::vector<bool> Flags() {
        return {GameSettings::BossScreenEffectEnabled, GameSettings::ViewSwitchEnabled,   GameSettings::NeedFlipCard,
                GameSettings::UsePostProcess,          !GameSettings::UseMobileClickType, !Screen::IsFullScreen()};
    }

    std::vector<int> heard;
};

TEST_F(Settings, ChangesApplyAtOnceOutliveTheGameAndCanBeReset) {
    // Added before the window opens, so a needless notification on opening would also land in
    // heard and break the check for exactly one call.
    GameSettings::OnChanged(GameSettings::kBossScreenEffectKey).Add({this, [this](int value) {
                                                                         heard.push_back(value);
                                                                     }});
    Open();
    EXPECT_THAT(Flags(), testing::Each(true));
    EXPECT_THAT(game.Clickable(), testing::AllOf(Not(Contains("Reload")), Not(Contains("BackToMenu"))));
    // One click must take each of these to its last step, where the arrow disappears. The time
    // scale, for example, goes from 10 to 5 and can go no lower.
    for (const char* arrow :
         {"boss_screen_effect_Right", "view_switch_Right", "need_flip_card_Right", "game_postProcess_Right",
          "click_type_Left", "display_mode_Right", "battle_time_scale_Left"}) {
        game.Click(arrow);
        EXPECT_FALSE(game.Find(arrow)) << arrow << " has nowhere further to go";
    }
    game.Click("music_volume_Left");
    EXPECT_THAT(heard, testing::ElementsAre(1));
    EXPECT_THAT(Flags(), testing::Each(false));

    game.Restart();
    StartRun();
    EXPECT_THAT(Flags(), testing::Each(false));
    EXPECT_EQ(Value("battle_time_scale"), 5);
    EXPECT_NEAR(MusicManager::Instance()->GetVolume01(), 0.7f, 0.01f);

    Open();
    game.Click("ResetSettings");
    EXPECT_THAT(Flags(), testing::Each(true));
    EXPECT_EQ(MyInput::CurrentHandleName(), "Setting");
    game.Press(Key::Escape);
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(Settings, ClearingTheInputFreesAStrayHandle) {
    StartRun();
    Open();
    MyInput::Handle("Stray");
    MyInput::Lock("Stuck");
    ASSERT_THAT(game.Clickable(), Contains("ClearInput"));
    game.Click("ClearInput");
    EXPECT_EQ(MyInput::CurrentHandleName(), "Setting") << "the open window keeps the game behind it still";
    game.Press(Key::Escape);
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(Settings, SavedValuesAreChecked) {
    // Of a key written twice the later value counts, so 3 wins over 2. A key that no setting has
    // reads as 0.
    UserSaveManager::Save({.intSettings = {{"sfx_volume", 2}, {"sfx_volume", 3}, {"gone", 4}}});
    game.Restart();
    EXPECT_EQ(Value("sfx_volume"), 3);
    EXPECT_EQ(Value("gone"), 0);
    Open();
    game.Click("sfx_volume_Right");
    // Nine is one entry per setting: the seven arrows of the first test and the two volumes. The
    // doubled key and "gone" are not written back.
    EXPECT_THAT(UserSaveManager::Load(true)->intSettings, testing::SizeIs(9));

    // A value that the window cannot set was written by no game: the file is set aside, and the defaults hold.
    UserSaveManager::Save({.intSettings = {{"sfx_volume", 3}, {"battle_time_scale", 0}, {"click_type", 9}}});
    game.Restart();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Load failed: ")));
    // The saved 3 was valid, but one bad value rejects the whole file, so this falls back to 8
    // too.
    EXPECT_EQ(Value("sfx_volume"), 8);
    EXPECT_EQ(Value("battle_time_scale"), 10);
}

TEST_F(Settings, AResizedWindowKeepsItsSizeFromSceneToScene) {
    Screen::SetSize({1000, 700});
    StartRun();
    EXPECT_EQ(Screen::Size(), Vec2Int(1000, 700));
}

TEST(SettingDefaults, TheClickModeIsThePlatformsWhateverIsConfigured) {
    const auto settings = BuiltInSettings();
    for (const IntSettingBinding& setting : settings) {
        SCOPED_TRACE(setting.KeyID);
        const bool clicks = setting.KeyID == GameSettings::kClickTypeKey;
        EXPECT_EQ(GameSettingBinder::GetDefaultSettingValue(setting, false), clicks ? 1 : setting.DefaultValue);
        EXPECT_EQ(GameSettingBinder::GetDefaultSettingValue(setting, true), clicks ? 0 : setting.DefaultValue);
    }
    IntSettingBinding configured{.KeyID = GameSettings::kClickTypeKey, .DefaultValue = 7};
    EXPECT_EQ(GameSettingBinder::GetDefaultSettingValue(configured, false), 1);
    EXPECT_EQ(GameSettingBinder::GetDefaultSettingValue(configured, true), 0);
    // Without exactly one click mode among the built-in settings, the loop above could pass
    // without ever reaching its special case.
    EXPECT_EQ(std::ranges::count(settings, std::string(GameSettings::kClickTypeKey), &IntSettingBinding::KeyID), 1);
}

TEST(DisplayMode, TheWindowFitsTheDesktop) {
    // The results fit 16:9 at four fifths of the desktop, at least 960x540, and never larger than
    // the desktop. For 3440x1440 the height gives 1152 and so the width 2048; 800x600 is raised to
    // 960x540 and then cut to 800 wide.
    const std::pair<Vec2Int, Vec2Int> cases[]{{{1920, 1080}, {1536, 864}},
                                              {{1366, 768}, {1092, 614}},
                                              {{3440, 1440}, {2048, 1152}},
                                              {{1000, 600}, {960, 540}},
                                              {{800, 600}, {800, 540}}};
    for (const auto& [desktop, window] : cases) EXPECT_EQ(DisplayMode::WindowedSize(desktop), window);
}

} // namespace
