#pragma once
// Lets the player drag a friendly card on the board: onto a partner to merge, or to an empty cell if it may move.
// It owns the merge usage.

#include "engine/scene/Component.h"
#include "game/cards/CardsFwd.h"
#include "game/cards/IDraggable.h"
#include "game/cards/input/CarriedCard.h"
#include "game/services/input/RayDetector.h"

class CardDragReceiver final : public Component, public IDraggable {
public:
    explicit CardDragReceiver(Ref<CardDriver> card) : driver(std::move(card)) {}

    Ref<SceneObject> GetObject() const override { return Object(); }
    bool IsDraggable() const override;
    void OnBeginDrag() override;
    void OnDrag() override;
    void OnEndDrag() override;
    void CancelDrag() override;
    void OnDestroy() override { EndSelection(); }

    // The usage that a drop on that cell would run.
    Shared<CardUsage> ResolveUsageAtTargetGrid(const Ref<CardGrid>& cell);

    const Ref<CardDriver> driver;

private:
    const Shared<CardUsage>& MergeUsage();
    Shared<CardUsage> CurrentUsage();
    void HandleGridEnter(const Ref<SceneObject>& cell);
    void HandleGridExit(const Ref<SceneObject>& cell);
    void OnUsageExecuteOver(bool success);
    void EndSelection();

    CarriedCard carried_;
    Shared<CardUsage> usageMerge_;
    // The usages that are showing their candidates, the current one first. Empty between drags.
    std::vector<Shared<CardUsage>> selecting_;
    RayDetector detector_{Layer::Grid};
};
