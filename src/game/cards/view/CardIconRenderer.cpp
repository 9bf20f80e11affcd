/*
 * Builds the icons of a table card from face sprites and writes the layer numbers on them.
 */
#include "game/cards/view/CardIconRenderer.h"

#include "game/cards/view/CardViewParts.h"

Ref<SceneObject> CardIconRenderer::CreateIcon(Shared<Sprite> picture, Vec2 position) {
    const auto icon = Object()->CreateChild("Icon", Vec3(position, 0));
    AddFaceSprite(icon, std::move(picture), Vec2(CardFace::kUnit));
    // Every icon gets a label, even one without layers, because ShowLayers expects to find it.
    AddFaceText(icon, "Layers", CardFace::kLayerNumber, CardFace::kLayerStyle);
    return icon;
}

void CardIconRenderer::ShowLayers(const Ref<SceneObject>& icon, std::string text, Color color) {
    const auto label = icon->GetInChildren<WorldText>();
    label->SetText(std::move(text));
    label->color = color;
}
