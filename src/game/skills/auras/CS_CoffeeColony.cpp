#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"

namespace Game::Cards::Skill {

// Makes the player's small and scaredy shrooms act first. When any card with this skill leaves the board or the hand,
// those on the board slow down again.
class CS_CoffeeColony final : public CardSkillBase {
    using CardDisplay = GameEventMessage::OnCardDisplay;

    static bool IsTarget(const CardData& data) {
        return !data.IsEnemy && (data.CardType == CardType::SmallShroom || data.CardType == CardType::ScaredyShroom);
    }

    static void Quicken(const Card& other) {
        if (IsTarget(*other.cardData)) other.SkillManager->AddCardSkill("QuickAttack");
    }

    Routine OnCardDisplay(Ref<CardDriver>) override {
        EventMgr::AddListener<CardDisplay>({this, &CS_CoffeeColony::HandleCardDisplay});
        for (const auto& plant : Friends()) Quicken(*plant->Card());
        return nullptr;
    }

    void HandleCardDisplay(Shared<CardDisplay> message) { Quicken(*message->targetCard); }

    void OnDriverDisBind(Ref<CardDriver>) override {
        EventMgr::RemoveListener<CardDisplay>({this, &CS_CoffeeColony::HandleCardDisplay});
        for (const auto& plant : Friends()) {
            if (IsTarget(plant->Data())) plant->Skills().RemoveSkill<TAG_QuickAttack>();
        }
    }
};
REGISTER_SKILL(CS_CoffeeColony);

} // namespace Game::Cards::Skill
