#pragma once
// The window in which the player takes one of a few cards that a draw effect offers. It owns their canvas cards.

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"

class ModalWindow;

class DrawCardUI final : public Component {
public:
    // Starts closed, and lasts as long as the parent.
    static Ref<DrawCardUI> Build(const Ref<SceneObject>& parent);

    void ShowUI();
    void CloseUI();
    void Select(const std::vector<Shared<Card>>& cards, const Callback<void(Shared<Card>)>& onCardSelect);

private:
    Ref<ModalWindow> window_;
    Ref<SceneObject> cardRect_;
};
