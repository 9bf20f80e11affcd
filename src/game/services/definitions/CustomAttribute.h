#pragma once
// The tuning values of one definition, in written order. It owns them, so a copy is independent. Every lookup takes the
// first value with the key. In JSON: {"value": 2, "buff": "Venom", "icon": {"asset": "Image/..."}}.

#include <vector>

#include "game/services/definitions/CardAttribute.h"

class JsonField;
struct Json;
template <class T>
struct JsonCodec;

struct CustomAttribute {
    // Null when there is none.
    const CardAttribute* GetCardAttribute(std::string_view attributeName) const;
    bool HasAttribute(std::string_view attributeName) const { return GetCardAttribute(attributeName) != nullptr; }

    // Never adds a key.
    void ModifyAttribute(std::string_view attributeName, std::string valueString);
    // Appends the attribute when its key is new.
    void ModifyAttribute(CardAttribute attribute);

    // A missing key is a logged error and gives T's default.
    template <class T>
    T GetAttributeValue(std::string_view attributeName) const {
        T value{};
        if (!TryGetAttributeValue(attributeName, value)) Log::Error("Attribute {} not found", attributeName);
        return value;
    }
    template <class T>
    bool TryGetAttributeValue(std::string_view attributeName, T& value) const {
        const CardAttribute* attribute = GetCardAttribute(attributeName);
        value = attribute ? attribute->GetValue<T>() : T();
        return attribute != nullptr;
    }

    std::vector<CardAttribute> cardAttributes;
};

template <>
struct JsonCodec<CustomAttribute> {
    static void Read(const JsonField& field, CustomAttribute& attributes);
    static Json Write(const CustomAttribute& attributes);
};
