#pragma once
// A player's hands on the card art screens.

#include "drive/GameSession.h"
#include "game/services/definitions/CardType.h"

// From the menu or a run, scrolling through the collection to the card.
void OpenArtSelector(GameSession& game, CardType type);
// The window pixel over a point of the open drawing panel's canvas, given from (0, 0) to (1, 1).
Vec2 CanvasPoint(Vec2 uv);
// One stroke through these points of the canvas.
void DrawLine(GameSession& game, const std::vector<Vec2>& uvs, int button = kLeftButton);
// Picks a preset colour and the bucket, and clicks the canvas.
void FillWith(GameSession& game, int preset, Vec2 uv);
