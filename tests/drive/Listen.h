#pragma once
// The `listen` verb: a battle played by the skilled pilot with the sound device open, keeping to the clock as the real
// game does, so that what the device renders can be laid beside what happened. It prints one line for each moment that
// a player should hear, in seconds since the device opened:
//   SECONDS ready         the volumes are set and the game has started again with them; the battle follows
//   SECONDS hit TYPE      a card on the board lost health or armour
//   SECONDS plant TYPE    a plant was put on a cell (a merge's product too)
//   SECONDS enter TYPE    an enemy came onto the board
//   SECONDS death TYPE    a card died on the board
//   SECONDS ash           a dead card fell to ash
// and, last, `end OUTCOME` (won, lost, or stopped when the time ran out).

#include <optional>
#include <string>

#include "drive/GameSession.h"

struct ListenOptions {
    SessionOptions session;
    std::string battle;
    // The settings "music_volume" and "sfx_volume", set in the settings window at the menu, after which the game is
    // started again; none leaves them.
    std::optional<int> musicVolume, sfxVolume;
    // The setting "battle_time_scale", set likewise: 10 is the normal pace, 40 four times as fast.
    std::optional<int> battleSpeed;
    float maxSeconds = 120;
};

void RunListen(ListenOptions options);
