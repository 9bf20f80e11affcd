#pragma once
// What the skill cards share: the usual choices of target, and the steps that many of their effects take.
//
// An effect begins in the frame of the click, so its targets' objects exist until its first wait. After a wait, ask
// IsOnBoard.

#include "game/cards/usage/Usages.h"
#include "game/cards/view/CardCues.h"

namespace Game::Cards::Usage {

// Played on any card on the board, unless a subclass narrows that.
class PlayedOnCard : public UBase_HandleOneCard {
public:
    bool IsTargetType(const Shared<Card>&) override { return true; }

protected:
    // A hit by the played card. It resolves by itself, without the effect waiting for it.
    void SkillHit(const Ref<CardDriver>& victim, int damage, CardCallback onKill = nullptr) const;
};

class PlayedOnFriend : public PlayedOnCard {
public:
    bool IsTargetType(const Shared<Card>& target) override { return !target->IsEnemy(); }
};

class PlayedOnFriendlyCreature : public PlayedOnCard {
public:
    bool IsTargetType(const Shared<Card>& target) override { return target->cardData->IsFriendlyCreature(); }
};

class PlayedOnEnemy : public PlayedOnCard {
public:
    bool IsTargetType(const Shared<Card>& target) override { return target->IsEnemy(); }
};

// The cell only confirms the play.
class PlayedAnywhere : public UBase_HandleOneGrid {
public:
    bool IsTargetGrid(const Ref<CardGrid>&) override { return true; }
};

// The living cards on the board, row by row from the player's side.
std::vector<Ref<CardDriver>> Friends();
std::vector<Ref<CardDriver>> FriendlyCreatures();
std::vector<Ref<CardDriver>> Enemies();

// Slides a card that is on the board already to another cell.
void MoveTo(const Ref<CardDriver>& mover, const Ref<CardGrid>& cell);
// The neighbouring cell when there is one and it is empty; else none.
Ref<CardGrid> FreeCellBeside(const Ref<CardGrid>& cell, GridDir direction);

// The soft sound of a card being altered.
void PlayRustle(const Ref<CardDriver>& target);
// From the draw pile. The excluded card, usually the one being played, is passed over.
Routine Draw(int count, const Ref<Card>& excluded);
void GainSun(int count, Vec3 from);
// By then the play is over and has given the input back.
void EndTurnNextFrame();

} // namespace Game::Cards::Usage
