#pragma once
// The cards that have moved on the board in one turn of one battle. Each moves once, or two places could take turns
// for ever. Cards and battles are known by identity, not by address: a card that merged away may leave its memory to
// the card it became, which has not moved yet.

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/BattleManager.h"
#include "game/cards/Card.h"

class TurnMoves {
public:
    // Forgets the moves of any other turn or battle.
    void Begin(const Ref<BattleManager>& battle, int turn) {
        if (battle == battle_ && turn == turn_) return;
        battle_ = battle;
        turn_ = turn;
        moved_.clear();
    }
    bool HasMoved(const Ref<Card>& card) const { return std::ranges::find(moved_, card) != moved_.end(); }
    void Add(const Ref<Card>& card) {
        if (!HasMoved(card)) moved_.push_back(card);
    }

private:
    Ref<BattleManager> battle_;
    int turn_ = 0;
    std::vector<Ref<Card>> moved_;
};
