#pragma once
// The march: the card steps forward on its turn. An enemy that walks off the board hurts the player.

#include "framework/cmd/CoroutineEvent.h"
#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Move : public CardSkillBase {
public:
    // The context may be none. Walking off the board ends the card's turn.
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;
    // The blow that an enemy deals the player as it walks off.
    Routine Attack(Ref<CardDriver> self);

    int Step() const { return GetVal("Step"); }
    void SetStep(int step) { SetVal("Step", step); }

    bool IsDisable = false;
    // With the cell in the way and the marching card. The march ends afterwards.
    CoroutineEvent<Ref<CardGrid>, Ref<CardDriver>> OnCardBlock;
};

} // namespace Game::Cards::Skill

using Game::Cards::Skill::CS_Move;
