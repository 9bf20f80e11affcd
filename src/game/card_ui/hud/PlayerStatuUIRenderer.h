#pragma once
// The player's sanity, money and deck size as rolling numbers. It holds no state: the player pushes the values in.

#include "engine/scene/Component.h"

class TextNumberRollEffect;

namespace Game::UI {

class IPlayerStatusUI {
public:
    virtual void SetHpText(int current, int max) = 0;
    virtual void SetMoneyText(int value) = 0;
    virtual void SetCardPileText(int count) = 0;

protected:
    ~IPlayerStatusUI() = default;
};

class PlayerStatuUIRenderer final : public Component, public IPlayerStatusUI {
public:
    // At the top left of the parent.
    static Ref<PlayerStatuUIRenderer> Build(const Ref<SceneObject>& parent);

    void SetHpText(int current, int max) override;
    void SetMoneyText(int value) override;
    void SetCardPileText(int count) override;
    // Opens the collection view on the run's deck.
    void DisplayCardPiles();

    Ref<TextNumberRollEffect> hpText;
    Ref<TextNumberRollEffect> moneyText;
    Ref<TextNumberRollEffect> pileText;
    Ref<SceneObject> deckButton;
};

} // namespace Game::UI

using Game::UI::PlayerStatuUIRenderer;
