#pragma once
// One named tuning value of a skill, usage or event effect: a text, or the name of an asset.

#include <string>

#include "engine/assets/Definitions.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

struct Sprite;

namespace Game::Cards {

struct CardAttribute {
    // T is int, float, std::string, an enumeration, Shared<Sprite> or Shared<a definition>. Throws when the value is
    // no T.
    template <class T>
    T GetValue() const {
        if constexpr (std::same_as<T, int>) {
            return Require(ParseInt(attributeValue));
        } else if constexpr (std::same_as<T, float>) {
            return Require(ParseFloat(attributeValue));
        } else if constexpr (std::same_as<T, std::string>) {
            return attributeValue;
        } else if constexpr (NamedEnum<T>) {
            const auto number = ParseInt(attributeValue);
            return number ? static_cast<T>(*number) : Require(EnumFromName<T>(Trim(attributeValue)));
        } else if constexpr (std::same_as<T, Shared<Sprite>>) {
            return LoadSprite();
        } else if constexpr (std::convertible_to<T, Shared<Definition>>) {
            if (objectAttributeValue.empty()) return nullptr;
            const T definition = Definitions::Find<typename T::element_type>(objectAttributeValue);
            if (!definition) ThrowWrongType(typeid(T));
            return definition;
        } else {
            Log::Error("Unsupported type: {}", TypeName(typeid(T)));
            return T();
        }
    }

    bool IsObject = false;
    std::string attributeName;
    std::string attributeValue;
    // An asset's name; empty for none.
    std::string objectAttributeValue;

private:
    template <class T>
    T Require(const std::optional<T>& value) const {
        if (!value) ThrowWrongType(typeid(T));
        return *value;
    }
    Shared<Sprite> LoadSprite() const;
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;
};

} // namespace Game::Cards

using Game::Cards::CardAttribute;
