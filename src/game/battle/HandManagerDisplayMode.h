#pragma once
// The two layouts of the hand: a fan, and rows of five that run up the table beside the board.

#include <vector>

#include "engine/core/Ref.h"
#include "game/cards/CardsFwd.h"

class SceneObject;

class HandManagerDisplayMode {
public:
    virtual ~HandManagerDisplayMode() = default;
    // Each card starts moving `staggerSeconds` after the one before it.
    virtual void UpdateCardTransform(const std::vector<Ref<CardDriver>>& cards, float staggerSeconds) const;

    float MaxWidth = 0.5f;
    float minGap = 0.02f;
    float maxGap = 0.08f;
    // How far the outer cards fall back.
    float curve = 0.6f;
    // Degrees of yaw for each unit of offset.
    float rotDegree = 70;
    // The parent of the card objects.
    Ref<SceneObject> root;
    Ref<SceneObject> enterPosition;
    Ref<SceneObject> discardPostion;
};

class HandManagerDisplayModeVertical final : public HandManagerDisplayMode {
public:
    void UpdateCardTransform(const std::vector<Ref<CardDriver>>& cards, float staggerSeconds) const override;
};
