#include "game/cards/AshPlantUtility.h"
#include "game/cards/Rules.h"
#include "game/skills/summoning/CS_Grow.h"

namespace Game::Cards::Skill {

// Slips away underground when it is killed and leaves a random ash plant in its place. A mine is left armed.
class CS_EscapeRoot final : public CardSkillBase {
    Routine OnCardKilled(Ref<CardDriver> self) override {
        self->DieWithAnimation = false;
        const Ref<CardGrid> cell = self->TargetGrid();
        if (!cell) return nullptr;
        cell->RemoveCard();

        const auto& types = AshPlantUtility::GetAshTypes();
        const CardType chosen = types[Random().Range(0, Count(types))];
        const auto spawned = CardFactory::CreateCardAtGrid(chosen, cell->Row, cell->Col, self->IsEnemy());
        if (!spawned || chosen != CardType::PotatoMine) return nullptr;
        if (const auto grow = spawned->Skills().TryGetSkill<CS_Grow>()) grow->GrowUp(spawned);
        return nullptr;
    }
};
REGISTER_SKILL(CS_EscapeRoot);

} // namespace Game::Cards::Skill
