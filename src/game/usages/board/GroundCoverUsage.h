#pragma once
// The base of the cards that make an unplantable cell plantable, whether or not a card stands on it.

#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

class GroundCoverUsage : public UBase_HandleOneGrid {
public:
    bool IsTargetGrid(const Ref<CardGrid>& grid) override { return grid->gridType == GridType::UnPlantable; }

protected:
    Routine Cover(GridCoverType cover) {
        targetGrid->gridType = GridType::lawn;
        targetGrid->SetCover(cover);
        targetGrid->SetWaterEffectEnabled(false);
        co_await Seconds(0.2f);
    }
};

} // namespace Game::Cards::Usage
