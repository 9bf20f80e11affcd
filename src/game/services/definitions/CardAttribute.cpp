/*
 * Holds the parts of CardAttribute that need no template: loading a picture and reporting a bad
 * value.
 */
#include "game/services/definitions/CardAttribute.h"

#include "engine/render/Sprite.h"

namespace Game::Cards {

Shared<Sprite> CardAttribute::LoadSprite() const {
    return objectAttributeValue.empty() ? nullptr : Sprite::Load(objectAttributeValue);
}

void CardAttribute::ThrowWrongType(const std::type_info& wanted) const {
    // Quotes whichever of the two texts IsObject marks as the value.
    throw std::invalid_argument(fmt::format("Attribute {}: '{}' is no {}", attributeName,
                                            IsObject ? objectAttributeValue : attributeValue, TypeName(wanted)));
}

} // namespace Game::Cards
