#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Alternates every turn between two strikes down its own lane and one down each lane beside it.
class CS_Scissor final : public CardSkillBase {
    void OnAdd() override {
        target_ = Skills().TryGetSkill<CS_Attack>();
        if (!target_) return Log::Error("Cant find CS_ATTACK");
        Enter();
    }

    void OnRemove() override {
        if (target_) ApplyState(-1);
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        if (!target_) co_return;
        co_await Seconds(0.2f);
        if (!IsAlive() || !target_ || !::IsOnBoard(self)) co_return;
        ApplyState(-1);
        isOpen_ = !isOpen_;
        Enter();
    }

    void Enter() {
        ApplyState(1);
        const auto self = Driver();
        if (!self) return;
        self->CardView()->SetCardArt(isOpen_ ? GetVal<Shared<Sprite>>("sprite2") : GetVal<Shared<Sprite>>("sprite1"));
    }

    // A sign of -1 takes the present state's strikes back.
    void ApplyState(int sign) {
        if (!isOpen_) return target_->AddAttackMode(0, sign);
        target_->AddAttackMode(0, -2 * sign);
        target_->AddAttackMode(-1, sign);
        target_->AddAttackMode(1, sign);
    }

    Ref<CS_Attack> target_;
    bool isOpen_ = false;
};
REGISTER_SKILL(CS_Scissor);

} // namespace Game::Cards::Skill
