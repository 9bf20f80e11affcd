/*
 * Marches a card along its facing, one cell at a time. Execute asks once by event whether the card
 * may move, then repeats StepOnto until the steps run out, a cell is occupied or the board ends.
 * At the edge, Attack lets an enemy hurt the player before the card is destroyed.
 */
#include "game/cards/skill/CS_Move.h"

#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "game/cards/Rules.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Skill {
namespace {

constexpr float kBeat = 0.2f;

Routine StepOnto(Ref<CardGrid> cell, Ref<CardDriver> self) {
    cell->SetCard(self, false, false);
    ShakeRotation(self->Object(), kBeat, kUp * 10.f, 20);
    PlaySoundAt("move", self->Position(), 0.5f);
    co_await Seconds(kBeat);
    // Whatever answered the move may have killed the card, or put it somewhere else.
    if (!IsOnBoard(self)) co_return;
    // The destination is read again instead of taken from `cell`, so a card moved during the pause
    // glides to its present place.
    co_await TweenMove(self->Object(), self->TargetGrid()->Position(), kBeat).SetEase(Ease::InOutQuad);
}

} // namespace

Routine CS_Move::Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) {
    if (IsDisable || !::IsOnBoard(self)) co_return;
    const auto attempt =
        EventMgr::Trigger(GameEventMessage::OnCardMoveAttempt{.movingCard = self->Card(), .movingDriver = self});
    if (!attempt->canMove) co_return;

    const GridDir facing = CardSkillUtils::Facing(*card);
    // A Step of 0 or less still gives one step. The board check is repeated because a step may
    // cost the card its place.
    for (int steps = std::max(1, Step()); steps > 0 && ::IsOnBoard(self); --steps) {
        const auto next = CardSkillUtils::FindNearGrid(facing, self->TargetGrid());
        if (!next) {
            if (context) context->ShouldBreak = true;
            co_await Seconds(kBeat);
            co_await Attack(self);
            if (::IsOnBoard(self)) co_await self->DestroySelf(true);
            co_return;
        }
        if (!next->IsEmpty()) {
            co_await OnCardBlock.Invoke(next, self);
            co_return;
        }
        co_await StepOnto(next, self);
    }
}

Routine CS_Move::Attack(Ref<CardDriver> self) {
    if (!self || !self->IsEnemy()) co_return;
    co_await Seconds(kBeat);
    // The pause may have seen the card die, and a dead enemy deals nothing.
    if (IsLiving(self)) EventMgr::Trigger(GameEventMessage::OnPlayerHurt{.hurtValue = self->Data().AttackDamage()});
}

REGISTER_SKILL(CS_Move);

} // namespace Game::Cards::Skill
