#pragma once
// Runs one offer of cards, from the deal to its end, which comes once. It owns the offered card objects, named "Offer_"
// and their place in the row; its displayer owns it and hosts its routines.

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardConfig.h"

class CardOptionReceiver;

class CardOptionController final : public Tracked {
public:
    CardOptionController(Ref<Component> host, float displayGap, Ref<SceneObject> displayCenter,
                         Ref<SceneObject> showPos);

    void DisplayCardOption(std::vector<Shared<CardConfig>> datas);
    bool IsSelectionAnimating() const { return hasSelectedCard_; }
    void Exit();
    // Takes the cards away without raising OnExit, now or later.
    void Clear();

    Signal<> OnExit;

private:
    Routine Deal(std::vector<Shared<CardConfig>> datas);
    void DisplaySingleCardOption(const Shared<CardConfig>& data, Vec3 position);
    void OnCardSelect(Ref<CardDriver> driver);
    Routine OnCardSelectIenumerator(Ref<SceneObject> picked);

    Ref<Component> host_;
    float displayGap_;
    Ref<SceneObject> displayCenter_;
    Ref<SceneObject> showPos_;
    std::vector<Ref<CardOptionReceiver>> optionList_;
    // The deal, and then the pick.
    RoutineHandle routine_;
    bool hasSelectedCard_ = false;
    bool isOver_ = false;
};
