/*
 * Picks one name at random from an attribute's comma-separated value.
 */
#include "game/events/effects/EventEffectBase.h"

#include "game/events/bridge/EventEffectBridge.h"

std::optional<std::string> Game::Events::Effects::EventEffectBase::DrawName(const CustomAttribute& attribute) {
    const std::string list = ValueOf<std::string>(attribute).value_or("");
    std::vector<std::string> names;
    for (const std::string_view piece : Split(list, ',')) {
        // Blank pieces don't count: "a, ,b" leaves two names, so DrawIndex is given 2.
        if (!Trim(piece).empty()) names.emplace_back(Trim(piece));
    }
    if (names.empty()) return std::nullopt;
    return names[EventEffectBridge::DrawIndex(names.size())];
}
