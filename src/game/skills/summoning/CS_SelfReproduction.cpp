/*
 * On its turn the card looks for free neighbouring cells that its own planting rule accepts,
 * copies itself onto a random one and writes the lowered count into both cards. The count
 * therefore limits each line of descent, not the whole family.
 */
#include "game/cards/Rules.h"
#include "game/cards/usage/Usage_Display.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Buds a copy of itself onto a free cell beside it every turn. Both are left with one bud fewer.
class CS_SelfReproduction final : public CardSkillBase {
    static constexpr Color kBudFlash = Colors::kGray.WithAlpha(0.5f);

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        // A count of 1 gives rest 0 and still buds once; the next turn gives -1 and stops.
        const int rest = GetVal("RestCopyCount") - 1;
        if (rest < 0) co_return;
        const auto cells =
            Filtered(FreeCellsBeside(self->TargetGrid()), [&](const auto& cell) { return CanRootOn(cell); });
        // Leaving before the count is stored means that a turn without room costs no bud.
        if (cells.empty()) co_return;

        SetVal("RestCopyCount", rest);
        if (const auto copy = CardFactory::CopyCardAtGrid(self->Card(), Random().Pick(cells))) {
            // Set explicitly, so that the copy holds the same count as its parent: from 3, both go
            // on with 2.
            if (const auto bud = copy->Skills().TryGetSkill<CS_SelfReproduction>()) bud->SetVal("RestCopyCount", rest);
            Flash(self, kBudFlash);
            co_await Wobble(self);
        }
        co_await Seconds(0.2f);
    }

    bool CanRootOn(const Ref<CardGrid>& cell) const {
        const auto planting = std::dynamic_pointer_cast<Usage::Usage_Display>(card->Usage);
        // A card whose usage is not a Usage_Display has no planting rule to ask, so each free cell
        // will do.
        return !planting || planting->IsPlantable(cell, card);
    }
};
REGISTER_SKILL(CS_SelfReproduction);

} // namespace Game::Cards::Skill
