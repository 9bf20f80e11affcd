// Every screen, once it has settled with the pointer still, lets the window rest: nothing but standing motion moves.
// A room or an effect that moves without marking its motion as standing keeps the window drawing at the full rate,
// and fails here under its own name.

#include "drive/Sketching.h"
#include "engine/core/FramePacing.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenPass.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/effects/scenery/FlameFlicker.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/run/SanManager.h"
#include "game/run/SceneSwitcher.h"
#include "support/GameTest.h"

namespace {

// Long enough for what a screen sets going as it opens to end, and for the pointer's tooltip to settle.
constexpr float kSettleSeconds = 2.5f;
constexpr float kWatchedSeconds = 2;
// The window at rest draws one frame in this many steps.
constexpr int kStepsPerRestingFrame = 60 / FramePacer::kRestingRate;

class Resting : public GameTest {
protected:
    // Steps and draws as the window does at rest, and counts the steps in which anything but standing motion
    // changed what is shown. Of the frames drawn, those that repainted much of the screen are counted in `costly`.
    int ChangedSteps(float seconds) {
        const int steps = static_cast<int>(seconds * 60);
        FramePacing::TakeChanged();
        int changed = 0;
        costly = 0;
        for (int step = 0; step < steps; ++step) {
            game.Step();
            if (step % kStepsPerRestingFrame == 0) {
                game.Display().DrawFrame(false);
                costly += Graphics::RepaintedShare() > FramePacer::kCostlyShare ? 1 : 0;
            }
            changed += FramePacing::TakeChanged() ? 1 : 0;
        }
        return changed;
    }

    // The pointer is left where it points at nothing, and the screen is given time to come to rest.
    void ExpectRests(const std::string& screen) {
        game.Hover(Vec2(1));
        game.Idle();
        ChangedSteps(kSettleSeconds);
        EXPECT_EQ(ChangedSteps(kWatchedSeconds), 0) << screen << " does not rest";
    }

    int costly = 0;

    void Enter(SceneType room) {
        SceneSwitcher::Instance()->Switch(room);
        game.Idle();
        ExpectRests(EnumName(room));
    }

    static bool AScreenEffectShows() {
        return std::ranges::any_of(Scene::FindComponents<ScreenPass>(),
                                   [](const Ref<ScreenPass>& pass) { return pass->IsEnabled(); });
    }

    // A plant on the board, in armour that gleams for as long as it lasts.
    static void ArmourAPlant() {
        const auto plant = CardFactory::CreateCardAtGrid(CardType::Sunflower, 0, 0, false);
        plant->AddDefence(3);
    }
};

TEST_F(Resting, TheMenuTheMapAndTheScreensOverThem) {
    ExpectRests("the menu");
    OpenArtSelector(game, CardType::Sunflower);
    game.Click("ArtNew");
    ExpectRests("the sketch board");

    game.StartRun();
    game.EnterRoom(SceneType::OverWorld);
    ExpectRests("the map");
    game.Console("events open bone_mill");
    ExpectRests("an event");
    game.EnterRoom(SceneType::OverWorld);
    game.Press(Key::BackQuote);
    ExpectRests("the console");
}

TEST_F(Resting, EveryRoom) {
    game.StartRun();
    for (const SceneType room : {SceneType::Start, SceneType::CardOption, SceneType::Store, SceneType::Fire,
                                 SceneType::CardCopy, SceneType::Chest, SceneType::Merge, SceneType::Lake}) {
        Enter(room);
    }
}

TEST_F(Resting, BattlesWithArmourTheBossAndLowSanity) {
    game.EnterBattle("court_weak_1");
    ArmourAPlant();
    ExpectRests("a battle with an armoured plant");
    EXPECT_FALSE(AScreenEffectShows());
    // The lamp's light reaches the whole lit board, so it steps only now and then; the frames between repaint only
    // the flame, the gleam and the motes.
    EXPECT_LE(costly, static_cast<int>(FlameFlicker::kStepsPerSecond * kWatchedSeconds) + 1);

    game.EnterBattle("boss_1");
    ArmourAPlant();
    ExpectRests("the first boss's fight, with its screen effect");
    EXPECT_TRUE(AScreenEffectShows());

    RogueManager::Instance()->player->data->SetHealth(1);
    ASSERT_TRUE(SanManager::IsInLowSanMode);
    ExpectRests("the boss's fight at low sanity");
}

} // namespace
