// The rooms between battles, each at every stage of its main path.

#include "drive/shots/Shots.h"
#include "engine/scene/Scene.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/settings/GameSettings.h"

namespace {

// Props take this long to arrive.
constexpr float kFurnishSeconds = 1.5f;

void Enter(GameSession& game, SceneType room) {
    game.EnterRoom(room);
    game.Wait(kFurnishSeconds);
}

// And takes the pointer away, so that no tooltip covers the picture.
void Choose(GameSession& game, std::string_view name, float seconds = 0.8f) {
    game.Click(name);
    game.Hover(Vec2(2));
    game.Wait(seconds);
}

// Does nothing unless NeedFlipCard is set; then each of the three offers gets one click. The pick
// itself is a further click, as in Reward, which chooses Offer_0 again after this call.
void TurnOffers(GameSession& game) {
    if (!GameSettings::NeedFlipCard) return;
    for (const char* offer : {"Offer_0", "Offer_1", "Offer_2"}) Choose(game, offer);
}

void FirstIntro(GameSession& game, const Snap& snap) {
    game.StartRun();
    // Set before the switch, so that it already holds when the Start scene comes up.
    SceneDataBridge::FirstPlayThisGame = true;
    // Not through EnterRoom, which would hear the guide out and so carry the intro on to the map.
    SceneSwitcher::Instance()->Switch(SceneType::Start);
    // The switch goes on after the call returns, so the furnishing time is counted from its end
    // and not from its start.
    game.WaitUntil([] { return !SceneSwitcher::Instance()->IsSwitching(); });
    game.Wait(kFurnishSeconds);
    snap("guide");
    const auto legendShows = [] {
        const auto legend = Scene::FindObject("MapLegend");
        return legend && legend->IsActiveSelf();
    };
    // Each round first waits a moment for the legend and clicks the middle of the screen only if
    // it has not shown, so that no click lands once the map is up. The bound of 100 keeps a stuck
    // intro from looping for ever.
    for (int clicks = 0; clicks < 100 && !game.WaitUntil(legendShows, 1); ++clicks)
        game.Click(Vec2(Screen::Width(), Screen::Height()) / 2.f);
    game.Wait(3);
    snap("map");
}

void Intro(GameSession& game, const Snap& snap) {
    // Clicks the middle of the screen until an object of this name exists, without aiming at that
    // object; if it is there already, no click is made. The pointer is moved off at the end,
    // before the picture.
    const auto clickOnTo = [&](std::string_view name) {
        for (int clicks = 0; clicks < 100 && !GameSession::Find(name); ++clicks) {
            game.Click(Vec2(Screen::Width(), Screen::Height()) / 2.f);
            game.Wait(1);
        }
        game.Hover(Vec2(2));
        game.Wait(1);
    };
    Enter(game, SceneType::Start);
    clickOnTo("Continue");
    snap("deck");
    clickOnTo("Offer_0");
    TurnOffers(game);
    snap("offer");
}

void Reward(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::CardOption);
    snap("dealt");
    TurnOffers(game);
    snap("offer");
    Choose(game, "Offer_0");
    snap("picked");
}

void Chest(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::Chest);
    snap("closed");
    // Needs the chest room as the current scene, so it comes after Enter, and before the click
    // that opens the chest.
    SceneSwitcher::Instance()->CurrentScene().As<IChestRoom>()->Init(3, true);
    Choose(game, "Chest", 3);
    snap("open");
}

void Store(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::Store);
    snap("goods");
    Choose(game, "Remove");
    snap("removal");
}

void Campfire(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::Fire);
    snap("actions");
    Choose(game, "Upgrade");
    Choose(game, "Card_0");
    snap("choice");
    Choose(game, "Confirm", 1.1f);
    snap("upgraded");
}

// The other choice at the same fire. Each tour has a game of its own, so Campfire's upgrade does
// not get in its way.
void Sleep(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::Fire);
    Choose(game, "Sleep", 1);
    snap("night");
}

void Lake(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::Lake);
    Choose(game, "Card_0");
    snap("choice");
    Choose(game, "Confirm");
    snap("skills");
    Choose(game, "Option_0", 3);
    snap("sinking");
    // Adds to the 3 seconds already waited after the click, so this second picture is taken about
    // 9 seconds after it.
    game.Wait(6);
    snap("marked");
}

void Copy(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::CardCopy);
    Choose(game, "Card_0");
    snap("choice");
    Choose(game, "Confirm", 2.2f);
    snap("copied");
}

void Merge(GameSession& game, const Snap& snap) {
    Enter(game, SceneType::Merge);
    Choose(game, "Card_0");
    Choose(game, "Card_2");
    snap("choice");
    Choose(game, "Confirm", 0.6f);
    snap("merged");
}

} // namespace

REGISTER_TOUR("first_intro", FirstIntro);
REGISTER_TOUR("intro", Intro);
REGISTER_TOUR("reward", Reward);
REGISTER_TOUR("chest", Chest);
REGISTER_TOUR("store", Store);
REGISTER_TOUR("campfire", Campfire);
REGISTER_TOUR("sleep", Sleep);
REGISTER_TOUR("lake", Lake);
REGISTER_TOUR("copy", Copy);
REGISTER_TOUR("merge", Merge);
