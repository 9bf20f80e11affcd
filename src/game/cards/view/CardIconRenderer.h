#pragma once
// The icon strip of a card on the table. It colours a number of layers by the nature of the buff.

#include "game/cards/view/CardIconStrip.h"

class CardIconRenderer final : public CardIconStrip {
    Ref<SceneObject> CreateIcon(Shared<Sprite> picture, Vec2 position) override;
    void ShowLayers(const Ref<SceneObject>& icon, std::string text, Color color) override;
    int ColorKey(int oldVal, int newVal) const override { return newVal; }
};
