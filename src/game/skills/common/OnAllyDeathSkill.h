#pragma once
// The base of skills that act, while their card is on the board, whenever a creature of its side leaves the battle.

#include "game/cards/skill/CardSkillBase.h"
#include "game/services/messages/GameEventMessage.h"

namespace Game::Cards::Skill {

class OnAllyDeathSkill : public CardSkillBase {
protected:
    virtual void OnAllyKilled(const Card& ally, Ref<CardDriver> self) = 0;

private:
    void OnDriverBind(Ref<CardDriver> self) final;
    void OnDriverDisBind(Ref<CardDriver> self) final;
    void OnAnyKilled(Shared<GameEventMessage::OnCardKilled> message);
};

} // namespace Game::Cards::Skill
