#pragma once
// What the icon strips on the table and on a canvas share. A strip owns its icons, which are its children.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/cards/view/ICardIconRenderer.h"

class CardIconStrip : public Component, public Game::Cards::Buff::ICardIconRenderer {
public:
    void Clear() override;
    void UpdateLayerText(CardBuff& buff, int oldVal, int newVal) override;
    void UpdateView(const std::vector<Shared<CardSkillBase>>& skills) override;

private:
    virtual Ref<SceneObject> CreateIcon(Shared<Sprite> picture, Vec2 position) = 0;
    virtual void ShowLayers(const Ref<SceneObject>& icon, std::string text, Color color) = 0;
    // The number by whose sign CardUtils::GetBuffColor colours the layers.
    virtual int ColorKey(int oldVal, int newVal) const = 0;

    void UpdateText(const Ref<SceneObject>& icon, const CardBuff& buff, int colorKey);

    OrderedMap<Ref<CardSkillBase>, Ref<SceneObject>> icons_;
};
