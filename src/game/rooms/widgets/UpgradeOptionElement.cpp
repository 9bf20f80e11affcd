/*
 * Makes a choice tile in two steps: Build lays out an empty picture, text and button, and Init
 * fills them in and attaches the click action.
 */
#include "game/rooms/widgets/UpgradeOptionElement.h"

#include "engine/render/Sprite.h"
#include "game/effects/widgets/Kit.h"

Ref<UpgradeOptionElement> UpgradeOptionElement::Build(const Ref<SceneObject>& parent, std::string name, Vec2 size) {
    const auto tile = Kit::Panel(parent, std::move(name), Sized(size.x, size.y));
    const auto element = tile->Object()->Add<UpgradeOptionElement>();
    element->image = Kit::Picture(tile, "", At(Anchor::kTop, {0, -12}, {84, 50}));
    element->text = Kit::Label(tile, "", Fill({14, 65, 14, 11}), FontSize::kBody, Palette::kInk, Align::Top);
    element->button = Kit::MakeButton(tile);
    element->button->look = {.hoveredScale = 1.04f, .pressedScale = 0.98f};
    return element;
}

void UpgradeOptionElement::Init(const std::string& picture, std::string description, Action onConfirm) {
    image->sprite = picture.empty() ? nullptr : Sprite::Load(picture);
    // Without a sprite the image is switched off, and the text keeps its place.
    image->SetEnabled(image->sprite != nullptr);
    text->SetText(std::move(description));
    // This adds a listener and replaces none, so call Init once for each tile.
    button->onClick.Add(std::move(onConfirm));
}
