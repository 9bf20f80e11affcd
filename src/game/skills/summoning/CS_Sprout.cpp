/*
 * On its turn the card collects the distinct types that the creature pool offers, picks one and
 * has itself replaced by a new card of that type. With no pool or no fitting type it stays a
 * sprout and tries again on its next turn.
 */
#include "game/cards/Rules.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/CardPoolSO.h"

namespace Game::Cards::Skill {

// Turns into a random plant of the creature pool on its turn.
class CS_Sprout final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const auto types = Candidates();
        if (types.empty() || !::IsOnBoard(self)) return nullptr;
        self->DieWithAnimation = false;
        self->ReplaceAs(CardFactory::CreateCard(Random().Pick(types)));
        return nullptr;
    }

    static std::vector<CardType> Candidates() {
        std::vector<CardType> types;
        const auto pool = CardPoolMgr::GetConfig(CardAccess::Creature);
        if (!pool) return types;
        for (const auto& config : pool->cards) {
            // Leaving out Sprouts keeps it from turning into another sprout.
            const bool isGrown = config->CardClass == CardClass::Creature && config->CardType != CardType::Sprouts;
            // Each type is listed once, so a type with several configs in the pool is no likelier
            // to be picked.
            if (isGrown && !Contains(types, config->CardType)) types.push_back(config->CardType);
        }
        return types;
    }
};
REGISTER_SKILL(CS_Sprout);

} // namespace Game::Cards::Skill
