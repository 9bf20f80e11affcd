// The title screen, and the settings window in both scenes.

#include "drive/shots/Shots.h"

namespace {

constexpr float kEntranceSeconds = 2;

void Use(GameSession& game, std::string_view name) {
    game.Click(name);
    // Takes the pointer off the button, so that no hover look gets into the picture.
    game.Hover(Vec2(2));
    game.Idle();
}

void Menu(GameSession& game, const Snap& snap) {
    game.Wait(kEntranceSeconds);
    snap("title");
    Use(game, "Settings");
    snap("settings");
    Use(game, "SettingClose");
    Use(game, "NewGame");

    game.EnterRoom(SceneType::OverWorld);
    game.Wait(kEntranceSeconds);
    Use(game, "Settings");
    snap("settings_in_run");
    Use(game, "BackToMenu");
    game.Wait(kEntranceSeconds);
    // Unlike the first click on NewGame, this one comes with a run already begun, which brings up
    // the question of giving it up.
    Use(game, "NewGame");
    snap("give_up_saved_run");
}

} // namespace

REGISTER_TOUR("menu", Menu);
