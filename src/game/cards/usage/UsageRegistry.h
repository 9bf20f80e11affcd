#pragma once
// Finds usage classes by the bare name that a definition gives as its ScriptObject.

#include <string>

#include "framework/registry/BehaviourClass.h"
#include "game/cards/usage/CardUsage.h"

namespace Game::Cards::Usage {

class UsageRegistry {
public:
    static bool Contains(const std::string& className);
    // Throws for an unknown name.
    static Shared<CardUsage> Create(const std::string& className);
};

} // namespace Game::Cards::Usage

// Follows the class in a source file, inside the namespace Game::Cards::Usage.
#define REGISTER_USAGE(Class)                             \
    static_assert(std::derived_from<Class, ::CardUsage>); \
    REGISTER_CLASS(Class)
