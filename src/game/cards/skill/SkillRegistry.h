#pragma once
// Lets skill assets name a class as their ScriptObject. Each macro follows its class in a source file, inside the
// namespace Game::Cards::Skill or Game::Cards::Buff.

#include "framework/registry/BehaviourClass.h"
#include "game/cards/skill/CardBuff.h"

#define REGISTER_SKILL(Class)                                 \
    static_assert(std::derived_from<Class, ::CardSkillBase>); \
    REGISTER_CLASS(Class)

#define REGISTER_BUFF(Class)                             \
    static_assert(std::derived_from<Class, ::CardBuff>); \
    REGISTER_CLASS(Class)
