/*
 * Builds the icons of a canvas card as images and writes the layer numbers on them.
 */
#include "game/cards/view/CardIconRendererUI.h"

#include "game/cards/view/CanvasCardParts.h"

Ref<SceneObject> CardIconRendererUI::CreateIcon(Shared<Sprite> picture, Vec2 position) {
    const auto image = AddCanvasImage(Object(), "Icon", std::move(picture), {position, Vec2(CardFace::kUnit)});
    // A skill without a picture keeps its icon object and label; just the image is switched off.
    image->SetEnabled(image->sprite != nullptr);
    AddCanvasText(image->Object(), "Layers", CardFace::kLayerNumber, CardFace::kLayerStyle);
    return image->Object();
}

void CardIconRendererUI::ShowLayers(const Ref<SceneObject>& icon, std::string text, Color color) {
    const auto label = icon->GetInChildren<Text>();
    label->SetText(std::move(text));
    label->color = color;
}
