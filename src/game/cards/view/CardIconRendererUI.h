#pragma once
// The icon strip of a canvas card. It colours a number of layers by the direction of its last change.

#include "game/cards/view/CardIconStrip.h"

class CardIconRendererUI final : public CardIconStrip {
    Ref<SceneObject> CreateIcon(Shared<Sprite> picture, Vec2 position) override;
    void ShowLayers(const Ref<SceneObject>& icon, std::string text, Color color) override;
    int ColorKey(int oldVal, int newVal) const override { return newVal - oldVal; }
};
