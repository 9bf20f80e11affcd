/*
 * Tests a card type against one fixed list and hands out that same list, so both answers agree.
 */
#pragma once
// The plants that spend themselves in one blast.

#include <array>

#include "engine/core/Lists.h"
#include "game/services/definitions/CardType.h"

namespace Game::Cards {

class AshPlantUtility {
public:
    static bool IsAshPlant(CardType cardType) { return Contains(kAshTypes, cardType); }
    static const std::array<CardType, 5>& GetAshTypes() { return kAshTypes; }

private:
    // The size is deduced here but written out in GetAshTypes, so a new entry needs that return
    // type changed too.
    static constexpr std::array kAshTypes{CardType::PotatoMine, CardType::CherryBomb, CardType::Squash,
                                          CardType::PoisonousPotato, CardType::IceShroom};
};

} // namespace Game::Cards

using Game::Cards::AshPlantUtility;
