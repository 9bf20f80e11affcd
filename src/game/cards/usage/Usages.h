#pragma once
// All that a skill card's usage needs, in one include.
//
//   namespace Game::Cards::Usage {
//   // Gives a plant armour.
//   class U_Example final : public UBase_HandleOneCard {
//       bool IsTargetType(const Shared<Card>& target) override { return target->cardData->IsFriendlyCreature(); }
//       Routine HandleExecute() override {
//           targetCardDriver->AddDefence(GetVal("value"));
//           co_await Seconds(0.2f);
//       }
//   };
//   REGISTER_USAGE(U_Example);
//   }

#include "game/cards/Rules.h"
#include "game/cards/usage/UBase_HandleOneCard.h"
#include "game/cards/usage/UBase_HandleOneCardAndOneGrid.h"
#include "game/cards/usage/UBase_HandleOneGrid.h"
#include "game/cards/usage/UBase_HandleTwoCards.h"
#include "game/cards/usage/UsageRegistry.h"
