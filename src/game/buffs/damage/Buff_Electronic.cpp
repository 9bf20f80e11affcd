/*
 * Hurts the carrier and some random allies through ElectronicCoroutine, which is reached from
 * PhaseEnd, from the card's death and from Trigger. IsWorkedThisTurn lets the first of these
 * through and turns the others away until Execute clears it. PhaseEnd and Trigger go by way of
 * HandleCoroutine, which takes layers off afterwards; the death path leaves them alone.
 */
#include "game/buffs/damage/Buff_Electronic.h"

#include "game/buffs/PhaseEnd.h"
#include "game/buffs/damage/Buff_Superconductor.h"
#include "game/cards/Rules.h"
#include "game/cards/view/CardCues.h"
#include "game/effects/card_effects/Bursts.h"
#include "game/run/GameBattleState.h"
#include "game/run/GameGloabalState.h"

namespace Game::Cards::Buff {

namespace {

// Before the other buffs wear off, so that a superconductor still counts.
constexpr int kPhaseEndPriority = 1;
constexpr int kBaseSpread = 2;
constexpr float kLongestHesitation = 0.4f;
constexpr Color kChargeFlash = Color::Hex(0x3bfff5);

// The carrier, and then the allies that the arc jumps to.
std::vector<Ref<CardDriver>> PickTargets(const Ref<CardDriver>& carrier) {
    auto targets = Filtered(GridManager::Instance()->GetAllCardDrivers(), [&](const Ref<CardDriver>& other) {
        return other != carrier && other->IsEnemy() == carrier->IsEnemy();
    });
    Random().Shuffle(targets);
    const int bonus = carrier->IsEnemy() ? 0 : GameGloabalState::FriendlyElectricitySpreadBonus;
    // Cutting a shuffled list gives a random pick without repeats. The clamp keeps resize from
    // padding the list with null references: with a spread of 3 and only 2 allies, both are taken.
    targets.resize(std::clamp(kBaseSpread + bonus, 0, Count(targets)));
    targets.insert(targets.begin(), carrier);
    return targets;
}

} // namespace

void Buff_Electronic::OnAdd() { card->OnDead.AddListener({this, &Buff_Electronic::HandleDead}); }

void Buff_Electronic::OnDriverBind(Ref<CardDriver>) {
    EventMgrCoroutine::AddListener<PhaseEnd>({this, &Buff_Electronic::HandleOnTurnEnd}, kPhaseEndPriority);
}

void Buff_Electronic::OnDriverDisBind(Ref<CardDriver>) {
    EventMgrCoroutine::RemoveListener<PhaseEnd>({this, &Buff_Electronic::HandleOnTurnEnd});
}

Routine Buff_Electronic::Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) {
    IsWorkedThisTurn = false;
    co_return;
}

void Buff_Electronic::Trigger(int incentive, Ref<CardDriver> self, CardCallback) {
    if (IsLiving(self) && Layer() > 0) self->StartDriverCoroutine(HandleCoroutine(incentive, self));
}

Routine Buff_Electronic::HandleOnTurnEnd() {
    // A card in the hand, or one that has just walked off the board, has an object too.
    if (IsOnBoard()) co_await HandleCoroutine(1, Driver());
}

Routine Buff_Electronic::HandleDead(Shared<AttackData>, Ref<CardDriver> self) { return ElectronicCoroutine(1, self); }

Routine Buff_Electronic::HandleCoroutine(int incentive, Ref<CardDriver> self) {
    co_await ElectronicCoroutine(incentive, self);
    // The division rounds down, so the charge still runs out in the end: 5 layers keep 15 / 4 = 3,
    // then 2, then 1, then 0.
    const int kept = GameBattleState::ElectrostaticInductionCount > 0 ? Layer() * 3 / 4 : 0;
    RemoveLayer(Layer() - kept);
}

Routine Buff_Electronic::ElectronicCoroutine(int incentive, Ref<CardDriver> self) {
    // Tests and sets the flag in one step, ahead of the first wait, so a second discharge that
    // starts during the pauses finds it set.
    if (std::exchange(IsWorkedThisTurn, true)) co_return;
    co_await Seconds(Random().Range(0.f, kLongestHesitation));
    Flash(self, kChargeFlash);
    co_await Seconds(0.2f);
    // The card's object may have gone during the waits above.
    if (!self) co_return;

    SpawnLightning(self->Position());
    for (const auto& target : PickTargets(self)) {
        // The targets were picked before the pauses between hits, so each is checked again when
        // its moment comes.
        if (::IsOnBoard(target)) {
            // With 4 layers here and an incentive of 1, a target with 3 layers of superconductor
            // takes 12, and one with none takes 4. Layer() is read afresh for each target, which
            // is why the layers may only go after the loop.
            const int conduction = std::max(1, target->Skills().GetbuffLayer<Buff_Superconductor>());
            target->Hurt({.attackType = AttackType::Electronic, .Damage = conduction * Layer() * incentive});
            SpawnLightning(target->Position());
        }
        co_await Seconds(0.1f);
    }
    co_await Seconds(0.3f);
}

REGISTER_BUFF(Buff_Electronic);

} // namespace Game::Cards::Buff
