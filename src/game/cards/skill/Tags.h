#pragma once
// Skills that do nothing themselves: other rules ask whether a card carries them.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

// Goes to the exhaust pile when it leaves play.
class TAG_Exhaust final : public CardSkillBase {};
// Cannot be swapped, pushed or pulled.
class TAG_Heavy final : public CardSkillBase {};
// Is drawn first in a battle.
class TAG_Inherent final : public CardSkillBase {};
// Comes back to the hand for the next turn.
class TAG_Loyalty final : public CardSkillBase {};
// Acts before the enemies.
class TAG_QuickAttack final : public CardSkillBase {};
// Stays in the hand at the end of the turn.
class TAG_Retain final : public CardSkillBase {};
// Acts after the other friendly cards.
class TAG_SlowAttack final : public CardSkillBase {};
// Is exhausted when it leaves play, or when the turn ends with it in the hand.
class TAG_Void final : public CardSkillBase {};
// The player may drag this creature to another cell.
class CS_Moveable final : public CardSkillBase {};
// This friendly creature returns to the discard pile after it has left the board.
class CS_Loop final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override;
};

// These three are only there for descriptions to refer to.
class TAG_Inherit final : public CardSkillBase {};
class TAG_NoLawnPlanting final : public CardSkillBase {};
class TAG_OverLap final : public CardSkillBase {};

} // namespace Game::Cards::Skill

using Game::Cards::Skill::CS_Loop;
using Game::Cards::Skill::CS_Moveable;
using Game::Cards::Skill::TAG_Exhaust;
using Game::Cards::Skill::TAG_Heavy;
using Game::Cards::Skill::TAG_Inherent;
using Game::Cards::Skill::TAG_Loyalty;
using Game::Cards::Skill::TAG_QuickAttack;
using Game::Cards::Skill::TAG_Retain;
using Game::Cards::Skill::TAG_SlowAttack;
using Game::Cards::Skill::TAG_Void;
