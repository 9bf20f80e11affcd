/*
 * Turns a bare class name into a usage object through the global class registry.
 */
#include "game/cards/usage/UsageRegistry.h"

#include <stdexcept>

namespace Game::Cards::Usage {
namespace {

const BehaviourClass* Find(const std::string& className) {
    // The name "Usage_Display" is looked up as "Game.Cards.Usage.Usage_Display".
    return BehaviourClass::Find("Game.Cards.Usage." + className);
}

} // namespace

bool UsageRegistry::Contains(const std::string& className) { return Find(className) != nullptr; }

Shared<CardUsage> UsageRegistry::Create(const std::string& className) {
    // Keeps the lookup below from yielding null.
    if (!Contains(className)) throw std::invalid_argument("no usage class is named " + className);
    return Find(className)->Create<CardUsage>();
}

} // namespace Game::Cards::Usage
