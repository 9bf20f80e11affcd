/*
 * Reads, looks up, changes and writes a definition's tuning values. Reading turns each JSON member
 * into a CardAttribute that holds either text or the name of an asset, and writing restores those
 * two shapes. Lookups scan the list from the front by key.
 */
#include "game/services/definitions/CustomAttribute.h"

#include "engine/assets/JsonRecord.h"

namespace {

// The one-member object that marks a value as an asset. Reading and writing share it, so both use
// the same "asset" key.
struct AssetValue {
    void Fields(JsonRecord& json) { json("asset", asset); }

    std::string asset;
};

CardAttribute ReadAttribute(const std::string& key, const JsonField& value) {
    if (value.Is(Json::Kind::Object)) {
        AssetValue reference;
        FromJson(value, reference);
        // Reports the reference to Definitions with its JSON path, since here it is kept only as a
        // plain name.
        Definitions::Mention(value.Path(), reference.asset, std::nullopt);
        return {.IsObject = true, .attributeName = key, .objectAttributeValue = reference.asset};
    }
    // Numbers are kept as text, so the attribute needs a single value field for numbers and
    // strings alike.
    const bool isNumber = value.Is(Json::Kind::Number);
    return {.attributeName = key, .attributeValue = isNumber ? fmt::format("{}", value.AsNumber()) : value.AsString()};
}

} // namespace

const CardAttribute* CustomAttribute::GetCardAttribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(cardAttributes, attributeName, &CardAttribute::attributeName);
    // Points into the vector, so the result must not be held across a change that adds or removes
    // attributes.
    return found == cardAttributes.end() ? nullptr : &*found;
}

void CustomAttribute::ModifyAttribute(std::string_view attributeName, std::string valueString) {
    const auto found = std::ranges::find(cardAttributes, attributeName, &CardAttribute::attributeName);
    // Replaces the text only; an unknown key leaves the list as it was.
    if (found != cardAttributes.end()) found->attributeValue = std::move(valueString);
}

void CustomAttribute::ModifyAttribute(CardAttribute attribute) {
    const auto found = std::ranges::find(cardAttributes, attribute.attributeName, &CardAttribute::attributeName);
    if (found == cardAttributes.end()) {
        cardAttributes.push_back(std::move(attribute));
    } else {
        found->attributeValue = std::move(attribute.attributeValue);
        found->objectAttributeValue = std::move(attribute.objectAttributeValue);
    }
}

void JsonCodec<CustomAttribute>::Read(const JsonField& field, CustomAttribute& attributes) {
    attributes.cardAttributes.clear();
    for (const std::string& key : field.Keys()) {
        attributes.cardAttributes.push_back(ReadAttribute(key, field.Child(key, *field.Value().Find(key))));
    }
}

Json JsonCodec<CustomAttribute>::Write(const CustomAttribute& attributes) {
    Json object{.kind = Json::Kind::Object};
    for (const CardAttribute& value : attributes.cardAttributes) {
        // A value read as a number goes out as a JSON string, because only its text was kept. Read
        // takes either form.
        object.AddMember(value.attributeName, value.IsObject ? ToJson(AssetValue{value.objectAttributeValue})
                                                             : ToJson(value.attributeValue));
    }
    return object;
}
