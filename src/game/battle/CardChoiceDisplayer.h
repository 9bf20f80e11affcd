#pragma once
// Holds what is to happen when a choice among cards is made or given up. It shows nothing and keeps no card.

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"

class CardChoiceDisplayer final : public Component {
public:
    using Answer = Callback<void(Shared<Card>)>;

    void Select(const std::vector<Shared<Card>>&, Answer onCardSelect, Answer onCardCancle) {
        OnCardSelect = std::move(onCardSelect);
        OnCardCancle = std::move(onCardCancle);
    }

    Answer OnCardSelect;
    Answer OnCardCancle;
};
