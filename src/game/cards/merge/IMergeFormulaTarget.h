#pragma once
// Anything that stands for a card whose merge formulas the player can open.

#include "engine/core/Math.h"
#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardType.h"

namespace Game::UI {

class IMergeFormulaTarget {
public:
    virtual Shared<Card> MergeFormulaCard() const = 0;
    virtual bool CanOpenMergeFormula() const = 0;
    // Whether the detect mode offers this target, and where it puts its copy.
    virtual bool CanOpenFromDetect() const = 0;
    virtual Vec3 MergeDetectWorldPosition() const = 0;
    // CardType::None without a card.
    CardType MergeFormulaCardType() const;

protected:
    ~IMergeFormulaTarget() = default;
};

} // namespace Game::UI

using Game::UI::IMergeFormulaTarget;
