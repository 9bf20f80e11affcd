/*
 * Joins swipe, key and wheel readings into one answer per action; the first source that says yes
 * ends the search. S counts for both BackWard and ExitDisplay, so one press can answer both.
 */
#include "game/battle/PlayerInput.h"

#include "game/battle/MobileBattleInput.h"
#include "game/services/input/MyInput.h"

// The swipe comes first: it has to see every frame of a touch.
bool PlayerInput::Forward() {
    return MobileBattleInput::Forward() || MyInput::GetKeyDown(Key::W) || MyInput::GetKeyDown(Key::UpArrow) ||
           MyInput::GetMouseScroll() > 0;
}

bool PlayerInput::BackWard() {
    return MobileBattleInput::BackWard() || MyInput::GetKeyDown(Key::S) || MyInput::GetKeyDown(Key::DownArrow) ||
           MyInput::GetMouseScroll() < 0;
}

bool PlayerInput::EndMyTurn() { return MyInput::GetKeyDown(Key::Space); }

bool PlayerInput::ExitDisplay() { return MyInput::GetKeyDown(Key::S) || MyInput::GetMouseButtonDown(kRightButton); }
