#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Makes "RepeatVal" more volleys. If it names a "Buff", every strike leaves a layer of that.
class CS_RepeatAttack final : public OnHitSkill {
    void OnAdd() override {
        OnHitSkill::OnAdd();
        Data().RepeatVolleys = GetVal("RepeatVal");
    }

    void OnRemove() override { Data().RepeatVolleys = 0; }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    void OnHit(Ref<CardDriver> target) override {
        if (const auto buff = GetVal<std::string>("Buff"); !buff.empty()) target->Skills().AddCardBuff(buff, 1);
    }
};
REGISTER_SKILL(CS_RepeatAttack);

} // namespace Game::Cards::Skill
