#pragma once
// The console's commands for rooms, battles, events and the player. Only what others call is declared here.

#include <string>

#include "engine/core/Enum.h"

namespace BattleCmds {

// The battles that "fight" can load.
NAMED_ENUM(FightTestName, court_weak_1, court_weak_2, court_weak_3, court_weak_4_weedkiller, court_weak_5_vagrant,
           court_strong_slime, court_strong_warrior, court_strong_3, elite_Guargature, court_strong_hyponShroomZombie,
           elite_BruteZombie, court_strong_ghosts, court_strong_drill, boss_1, tutorial, beach_weak_1, beach_weak_2,
           beach_weak_3, beach_weak_4, beach_weak_5, beach_strong_1, beach_strong_2, beach_strong_3, beach_strong_4,
           beach_strong_5, beach_elite_1, beach_elite_2, beach_boss_fight);

// Shows the event whatever its condition, without counting it as seen.
void OpenEventById(const std::string& eventId);
// Makes the console suggest the events' ids.
void RegisterEventConsoleHints();

} // namespace BattleCmds
