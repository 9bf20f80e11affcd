#pragma once
// One run of the pick dialog: its bounds, the cards picked so far, and how it ended. The dialog and whoever waits for
// it share it.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/cards/CardsFwd.h"

class CardSelection final : public Tracked {
public:
    // Replaced: something else took over the panel, or the panel is gone. No callback runs then.
    enum class Outcome { Open, Confirmed, Cancelled, Replaced };

    CardSelection(int minPick, int maxPick);

    bool IsOpen() const { return outcome == Outcome::Open; }
    bool IsConfirmed() const { return outcome == Outcome::Confirmed; }
    // However it ends.
    Wait Ended();

    // True when this picked the card.
    bool Toggle(const Shared<Card>& card);
    bool CanConfirm() const;
    std::string DefaultHint() const;
    // "已选 1/3", without the bound when there is none.
    std::string Tally() const;

    Outcome outcome = Outcome::Open;
    // In the order picked. Empty after any end but a confirm.
    std::vector<Shared<Card>> picks;

private:
    int min_;
    int max_;
};
