#pragma once
// All that a skill, buff, usage or relic needs of cards and the board, in one include.
//
//   namespace Game::Cards::Skill {
//   // Stings the card in front of it on its own turn.
//   class CS_Example final : public CardSkillBase {
//       Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
//           const auto target = CardSkillUtils::FindTargetCard(*card, self->TargetGrid(), GridDir::up, 1);
//           if (!target) co_return;
//           target->Hurt({.attackType = AttackType::Skill, .Damage = GetVal("damage"), .attacker = self});
//           target->Skills().AddCardBuff("Venom", 1);
//           co_await Seconds(0.25f);
//       }
//   };
//   REGISTER_SKILL(CS_Example);
//   }

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/event/EventMgr.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/cards/skill/CS_Attack.h"
#include "game/cards/skill/CS_Move.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/CardSkillUtils.h"
#include "game/cards/skill/SkillExecuteContext.h"
#include "game/cards/skill/SkillRegistry.h"
#include "game/cards/skill/Tags.h"
#include "game/cards/view/CardView.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/sound/SoundAt.h"
