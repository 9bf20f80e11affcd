#pragma once
// The game's two scenes, put together from their parts.

void BuildMenuScene();
// The run: the table and everything that stays while the rooms on it change.
void BuildMainScene();
