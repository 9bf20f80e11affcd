/*
 * On death the free neighbouring cells are gathered and shuffled, and up to two of them receive a
 * little slime on the same side as the dead card, one after another.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/OnDeathSkill.h"
#include "game/skills/summoning/ListExtensions.h"

namespace Game::Cards::Skill {

// Splits into little slimes on the free cells beside it when it dies.
class CS_Slime final : public OnDeathSkill {
    static constexpr int kLittleSlimes = 2;

    Routine OnDead(Ref<CardDriver>, Ref<CardDriver> self) override {
        if (!self->TargetGrid()) co_return;
        // Read before the first wait, so the loop does not need the dying card any more.
        const bool isEnemy = self->IsEnemy();
        auto cells = FreeCellsBeside(self->TargetGrid());
        ListExtensions::Shuffle(cells);
        // Cutting a shuffled list is what makes the choice random. Of three free cells one is
        // dropped; with one or none, fewer slimes appear.
        cells.resize(std::min(Count(cells), kLittleSlimes));
        for (const auto& cell : cells) {
            co_await Seconds(0.1f);
            if (cell) CardFactory::CreateCardAtGrid(CardType::Zombie_LittleSlime, cell->Row, cell->Col, isEnemy);
        }
    }
};
REGISTER_SKILL(CS_Slime);

} // namespace Game::Cards::Skill
