#pragma once
// The warning outline with which bosses and other planners mark a cell.

#include <string>

#include "engine/core/Color.h"
#include "game/cards/CardsFwd.h"

namespace Game::Cards::Skill {

class GridIndicator;

class BOSSUTILS {
public:
    // None without the cell or the board. The caller destroys the outline's object.
    static Ref<GridIndicator> ShowGridDottedLine(const Ref<CardGrid>& cell, const std::string& description,
                                                 Color color);
};

} // namespace Game::Cards::Skill
