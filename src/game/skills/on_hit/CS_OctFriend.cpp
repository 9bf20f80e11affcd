#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Binds the first card that it strikes, unless that is a boss.
class CS_OctFriend final : public OnHitSkill {
    void OnDriverBind(Ref<CardDriver>) override { isTriggered_ = false; }

    void OnHit(Ref<CardDriver> target) override {
        if (target->Card()->IsBoss() || std::exchange(isTriggered_, true)) return;
        target->Skills().AddCardBuff("OctAttach", GetVal("layerCount"));
    }

    bool isTriggered_ = false;
};
REGISTER_SKILL(CS_OctFriend);

} // namespace Game::Cards::Skill
