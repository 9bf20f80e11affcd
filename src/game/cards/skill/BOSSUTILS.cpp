/*
 * Marks a cell by creating a scene object with a GridIndicator on it and handing that indicator
 * back.
 */
#include "game/cards/skill/BOSSUTILS.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/GridManager.h"
#include "game/cards/usage/GridIndicator.h"

namespace Game::Cards::Skill {

Ref<GridIndicator> BOSSUTILS::ShowGridDottedLine(const Ref<CardGrid>& cell, const std::string& description,
                                                 Color color) {
    // Tested before anything is created, so a refused call leaves no empty object behind.
    if (!cell || !GridManager::Instance()) return nullptr;
    const auto outline = SceneObject::Create("BossDashedGrid")->Add<GridIndicator>();
    outline->Init(cell, description, color);
    return outline;
}

} // namespace Game::Cards::Skill
