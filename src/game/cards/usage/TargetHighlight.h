#pragma once
// How the usages mark what a card can be played on: dotted outlines on cards, lines around cells.

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/cards/CardsFwd.h"

class CardGrid;
class SceneObject;

namespace Game::Cards::Usage::TargetHighlight {

inline constexpr Color kCandidate{1, 159 / 255.f, 0, 1};
// Under the pointer, or already chosen.
inline constexpr Color kChosen = Colors::kWhite;

// The cell that a picked object is, or none.
Ref<CardGrid> CellOf(const Ref<SceneObject>& collider);

void Outline(const Ref<CardDriver>& target, Color color);
// Leaves the outline off when it is off.
void Recolour(const Ref<CardDriver>& target, Color color);
void OutlineCandidates(const std::function<bool(const Shared<Card>&)>& accepts);
void ClearOutlines();

void ShowCellLines(const std::function<bool(const Ref<CardGrid>&)>& accepts);
void SetCellHovered(const Ref<CardGrid>& cell, bool hovered);
void ClearCellLines();

} // namespace Game::Cards::Usage::TargetHighlight
