#pragma once
// The busiest sight in the game, for the benchmark and the pictures.

class GameSession;

// A battle with a card on every cell, waiting for the player to end the turn.
void SetUpFullBoard(GameSession& game);
