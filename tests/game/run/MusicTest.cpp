/*
 * Takes one run through rooms and battles and, after each change of place, compares the clip on
 * the music manager's audio source with the piece expected there.
 */
#include "engine/audio/AudioSource.h"
#include "game/services/sound/MusicManager.h"
#include "support/GameTest.h"

namespace {

class Music : public GameTest {
protected:
    // Once the fade from the last piece is over.
    std::string Playing() {
        game.Wait(2 * MusicManager::Instance()->fadeDuration);
        const auto source = MusicManager::Instance()->Object()->Get<AudioSource>();
        // Silence reads as "nothing" and so fails the comparison, and a missing clip is never
        // asked for its name.
        return source->clip && source->IsPlaying() ? source->clip->Name() : "nothing";
    }
};

TEST_F(Music, EveryPlacePlaysItsOwnPiece) {
    EXPECT_EQ(Playing(), "Music/Menu");
    StartRun();
    // No two neighbours share a piece, so a change of place that leaves the old music playing is
    // noticed.
    const std::pair<std::function<void()>, const char*> places[] = {
        {[&] { game.EnterRoom(SceneType::OverWorld); }, "Music/Map"},
        {[&] { game.EnterBattle("court_weak_1"); }, "Music/Court"},
        {[&] { game.EnterRoom(SceneType::Store); }, "Music/Store"},
        {[&] { game.EnterBattle("beach_weak_1"); }, "Music/Beach"},
        {[&] { game.EnterRoom(SceneType::CardOption); }, "Music/CardReward"},
        {[&] { game.EnterBattle("boss_1"); }, "Music/CourtBoss"},
        {[&] { game.EnterBattle("beach_boss_fight"); }, "Music/BeachBoss"},
        {[&] { game.EnterRoom(SceneType::OverWorld); }, "Music/Map"},
    };
    for (const auto& [go, piece] : places) {
        go();
        EXPECT_EQ(Playing(), piece);
    }
}

} // namespace
