#pragma once
// The base of the shields: each layer cancels one hit that would have done damage. It owns the dome on its card.

#include "engine/scene/SceneObject.h"
#include "game/cards/skill/CardBuff.h"

namespace Game::Cards::Buff {

class ShieldBuff : public CardBuff {
public:
    void OnDriverBind(Ref<CardDriver> self) override;
    void OnDriverDisBind(Ref<CardDriver> self) override;
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;

private:
    Routine OnCardHurt(Shared<AttackData> attack, Ref<CardDriver> self);

    Ref<SceneObject> effect_;
};

} // namespace Game::Cards::Buff
