#pragma once
// "OctAttach": the card changes sides and can neither act nor move, until its old side has knocked every layer off.
// It owns the octopus on its card.

#include "engine/scene/SceneObject.h"
#include "game/buffs/Debuff.h"
#include "game/services/messages/GameEventMessage.h"

namespace Game::Cards::Buff {

class Buff_OctAttach final : public Debuff {
public:
    void OnAdd() override;
    void OnRemove() override { RestoreForce(); }
    void OnDriverBind(Ref<CardDriver> self) override;
    void OnDriverDisBind(Ref<CardDriver> self) override { Destroy(effect_); }
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;
    Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver> self) override;

private:
    void OnCardMoveAttempt(Shared<GameEventMessage::OnCardMoveAttempt> message);
    void ApplyForceOverride(const Ref<CardDriver>& self);
    void RestoreForce();

    Ref<SceneObject> effect_;
    bool originalIsEnemy_ = false;
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_OctAttach;
