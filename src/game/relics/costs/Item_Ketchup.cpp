/*
 * Puts a pass that takes one off the cost on SunSlash and SunArmor cards, at two points of a
 * battle's start and when the relic is added.
 */
#include "game/relics/costs/CostRelic.h"

namespace Game::ITEM::Logic {

// The two starting skill cards cost one less.
class Item_Ketchup final : public CostRelic {
    static constexpr const char* PassKey = "Ketchup";

    void OnAdd() override {
        Listen<EventDefine_Game::BeforeDrawInitialCard>(&Item_Ketchup::ApplyToBattle, kFirst);
        Listen<EventDefine_Game::OnBattleInit>(&Item_Ketchup::ApplyToBattle, kFirst);
        // Covers a relic gained in mid-battle; without a deck it does nothing.
        ApplyToBattle();
    }

    void OnRemove() override {
        Relic::OnRemove();
        // Goes over all the cards, with the key that Discount used.
        ChangeCosts([](CardData& data) { data.SunCostCalculator().RemovePass(PassKey); });
    }

    void Discount(CardData& data) override {
        if (data.CardType != CardType::SunSlash && data.CardType != CardType::SunArmor) return;
        data.SunCostCalculator().AddPass(PassKey, 0, [](int cost) { return cost - 1; });
    }
};
REGISTER_RELIC(Item_Ketchup);

} // namespace Game::ITEM::Logic
