#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"

namespace Game::Cards::Skill {

// Gives Power to every creature of its side every turn.
class CS_InspireAlliesPower final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override {
        auto allies = Filtered(AlliesOf(*card), [](const auto& ally) { return ally->Data().IsCreature(); });
        std::ranges::stable_sort(allies, {}, [](const auto& ally) { return ally->TargetGrid()->Col; });
        GiveAll(allies, "Power", GetVal("PowerGain"));
        return nullptr;
    }
};
REGISTER_SKILL(CS_InspireAlliesPower);

} // namespace Game::Cards::Skill
