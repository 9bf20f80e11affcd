/*
 * When a creature's hit does damage and leaves this card living, a new Unnamable is made, flown
 * from the card's position towards the draw pile, and put into the deck at a random place after
 * the wait. Without a CardTweenPanel only the flight is missing.
 */
#include "game/battle/DeckManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Slips an Unnamable into the draw pile whenever a creature wounds it.
class CS_ApostleZombie final : public CardSkillBase {
    Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver> self) override {
        const auto attacker = BattleAttacker(*attack);
        // A hit reduced to 0 damage, one without an attacker and one from a non-creature add
        // nothing.
        if (attack->FinalDamage < 1 || !attacker || !attacker->Data().IsCreature() || !IsLiving(self)) co_return;
        const auto curse = CardFactory::CreateCard(CardType::Unnamable);
        if (const auto flights = CardTweenPanel::Instance()) {
            flights->CardEnterPileTween(curse, self->Position(), CardTweenPanel::DrawPilePos, 0);
        }
        Shake(self);
        co_await Seconds(0.2f);
        if (const auto deck = DeckManager::Instance()) deck->PutCardIntoDrawPileRandom(curse);
    }
};
REGISTER_SKILL(CS_ApostleZombie);

} // namespace Game::Cards::Skill
