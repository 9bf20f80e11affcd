#pragma once
// One thing done to the run, tuned by an attribute named "value": an event's effect for C++ callers, where scripts use
// the bridge. Whoever makes one owns it. Without a value it does nothing.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "game/services/definitions/CustomAttribute.h"

class GameEventPanel;
class Player;

namespace Game::Events::Effects {

class EventEffectBase {
public:
    virtual ~EventEffectBase() = default;
    virtual void Execute(Player& player, const CustomAttribute& attribute) = 0;

    Ref<GameEventPanel> panel;

protected:
    template <class T>
    static std::optional<T> ValueOf(const CustomAttribute& attribute) {
        const CardAttribute* value = attribute.GetCardAttribute("value");
        if (!value || Trim(value->attributeValue).empty()) return std::nullopt;
        return attribute.GetAttributeValue<T>("value");
    }

    // One of the names between the value's commas. With none there, the run's stream is left alone.
    static std::optional<std::string> DrawName(const CustomAttribute& attribute);

    template <NamedEnum E>
    static std::optional<E> FromNameInAnyCase(std::string_view name) {
        for (const E member : EnumValues<E>()) {
            if (EqualsIgnoreCase(EnumName(member), name)) return member;
        }
        return std::nullopt;
    }
};

} // namespace Game::Events::Effects
