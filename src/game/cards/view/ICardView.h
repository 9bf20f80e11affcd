#pragma once
// A card's face, on the table or on a canvas. The reactions do nothing on a face that cannot show them.

#include <string_view>

#include "engine/core/Color.h"
#include "game/cards/CardsFwd.h"

class SceneObject;

namespace Game::Cards::Buff {
class ICardIconRenderer;
}

class ICardView {
public:
    virtual Ref<SceneObject> Transform() const = 0;
    virtual Ref<Game::Cards::Buff::ICardIconRenderer> BuffRenderer() const = 0;
    // Whether the health badge shows the maximum after the health, in smaller figures.
    virtual bool ShowMaxHealth() const = 0;
    virtual void SetShowMaxHealth(bool show) = 0;
    virtual void Init(const Shared<Card>& card) = 0;
    // Any picture fills the window, whatever its pixel size.
    virtual void SetCardArt(Shared<Sprite> sprite) = 0;
    virtual void RefreshDisplayArt() = 0;
    // White is the ordinary look.
    virtual void SetCostTextColor(Color color) = 0;

    virtual void Flash(Color color, float inTime, float waitTime, float outTime) {}
    // A colour that does not parse does nothing.
    virtual void Flash(std::string_view color, float inTime, float waitTime, float outTime) {}
    virtual void PlayDeathAnimation() {}
    virtual void Shake() {}
    virtual void SetOutlineActive(bool active) {}
    virtual void SetDottedOutlineActive(bool active) {}
    virtual void SetDottedOutlineColor(Color color) {}
    virtual void EpicEffect() {}
    virtual void ResetPos() {}

protected:
    ~ICardView() = default;
};
