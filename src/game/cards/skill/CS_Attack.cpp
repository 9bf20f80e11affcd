/*
 * Plays a card's attack and deals its damage. Execute goes through the volleys and the column
 * offsets in attackModes_ and awaits one Attack per strike; Attack sets the speed and the
 * callbacks, and PlayAttackAnimationAndHit does the wind-up, the lunge, the hit through Land and
 * the retreat, then offers the rest to TAG_Trample. Cards can vanish during any awaited step, so
 * attacker and target are tested again along the way. GetAttackRangeList walks the same offsets,
 * but only collects cells.
 */
#include "game/cards/skill/CS_Attack.h"

#include "engine/tween/TransformTweens.h"
#include "game/cards/Rules.h"
#include "game/cards/skill/HitSlowMotion.h"
#include "game/cards/skill/TAG_Trample.h"
#include "game/cards/view/CardEffects.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Skill {
namespace {

constexpr float kWindUpTime = 0.2f;
constexpr float kWindUpDistance = 0.03f;
constexpr float kWindUpYaw = 10;
// Where the attacker stops short of the target's centre, and how far above it.
constexpr float kImpactGap = 0.12f;
constexpr float kImpactLift = 0.004f;
constexpr float kCameraShake = 0.3f;

// Stays in the row and shifts the column: from column 2, an offset of -1 asks for column 1.
Ref<CardGrid> CellBeside(const Ref<CardGrid>& cell, int columns) {
    const auto board = GridManager::Instance();
    return board && cell ? board->GetGrid(cell->Row, cell->Col + columns) : nullptr;
}

void Land(const Shared<AttackData>& hit, const Ref<CardDriver>& target, const CardCallback& onAttackTarget) {
    HitSlowMotion::Trigger();
    ShakeCamera(kCameraShake);
    // Handlers run before the damage, so they still meet the target as it was before this hit.
    onAttackTarget(target);
    if (!target) return; // a splash has set off deaths that took it away
    SpawnHitParticle(target->Position(), target->IsEnemy() ? kNoRotation : Euler(0, 180, 0));
    target->Hurt(hit);
    PlaySoundAt("hit", target->Position(), 0.7f);
}

} // namespace

Shared<CS_Attack> CS_Attack::GetAttackSkill(const Ref<Card>& owner) {
    if (!owner || !owner->SkillManager) return nullptr;
    for (const auto& skill : owner->SkillManager->GetSkillList()) {
        // Matches classes derived from CS_Attack too; the first in the list wins.
        if (auto attack = std::dynamic_pointer_cast<CS_Attack>(skill)) return attack;
    }
    return nullptr;
}

Routine CS_Attack::Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) {
    // The stats are read once, so a change during the attack does not alter the range, damage or
    // number of volleys of this run.
    const GridDir facing = CardSkillUtils::Facing(*card);
    const int distance = Data().AttackRange();
    const int damage = Data().AttackDamage();
    const int volleys = Data().AttackMultiplier();
    if (damage <= 0 && !Data().MustAttackEven0Damage) co_return;

    for (int volley = 0; volley < volleys; ++volley) {
        // A copy, because a hit may change the modes.
        for (const auto& [offset, strikes] : OrderedMap(attackModes_)) {
            // Two volleys over one offset with 1 strike and another with 2 make 2 * 3 = 6 strikes.
            for (int strike = 0; strike < strikes; ++strike) {
                if (!::IsOnBoard(self)) co_return;
                // Looked up again for each strike, so an attacker that has been moved strikes from
                // its new cell.
                const auto source = CellBeside(self->TargetGrid(), offset);
                co_await Attack(FindTarget(source, facing, distance), self, damage);
            }
        }
    }
}

Ref<CardDriver> CS_Attack::FindTarget(const Ref<CardGrid>& source, GridDir facing, int distance) const {
    return CardSkillUtils::FindTargetCard(*card, source, facing, distance);
}

Routine CS_Attack::Attack(Ref<CardDriver> target, Ref<CardDriver> self, int damage) {
    // Cards that strike often strike faster.
    const int multiplier = Data().AttackMultiplier();
    // One attack gives 0.5, two give 0.25, and from five on it rests at 0.1. Zero is handled apart
    // to avoid dividing by it.
    const float factor = multiplier == 0 ? 1 : std::clamp(0.5f / static_cast<float>(multiplier), 0.1f, 1.f);
    // The kill handlers are captured as a copy, so that callback does not reach back into this
    // skill.
    return PlayAttackAnimationAndHit(self, target, damage, AttackType::Normal,
                                     [handlers = OnKillAction](Ref<CardDriver> victim) { handlers.Invoke(victim); },
                                     factor, {this, [this](Ref<CardDriver> struck) { OnAttackTarget.Invoke(struck); }});
}

Routine CS_Attack::PlayAttackAnimationAndHit(Ref<CardDriver> driver, Ref<CardDriver> target, int damage,
                                             AttackType attackType, CardCallback onKill, float attackMultiplierFactor,
                                             CardCallback onAttackTarget) {
    // A missing target is an ordinary case, as FindTarget may come back with none; the strike then
    // passes without any motion.
    if (!driver || !IsLiving(target)) co_return;
    // Remembered now, because the target may have left its cell by the time the overflow is dealt
    // out.
    const Ref<CardGrid> targetCell = target->TargetGrid();
    const Ref<SceneObject> body = driver->Object();
    const Ref<SceneObject> face = driver->CardView()->Object();
    const Vec3 start = driver->Position();
    const Vec3 aim = target->Position();
    const Vec3 back = Normalized(start - aim);
    // The distance sets the pace between 1 and 2: 0.5 units give 1.5, and with a factor of 0.5
    // that is 0.75. The lunge then takes 0.0375 seconds and the flight home 0.225.
    const float pace = std::clamp(3 * glm::distance(start, aim), 1.f, 2.f) * attackMultiplierFactor;

    const Vec3 impact = aim + back * kImpactGap + kUp * kImpactLift;
    // Joined tweens run together with the one before them, so the face turns during the wind-up
    // and the lunge follows.
    co_await Tween::Sequence(body)
        .Append(TweenLocalRotate(face, Euler(0, LookRandom().Range(-kWindUpYaw, kWindUpYaw), 0), kWindUpTime))
        .Join(TweenMove(body, start + back * kWindUpDistance, kWindUpTime).SetEase(Ease::InCubic))
        .Append(TweenMove(body, impact, 0.05f * pace).SetEase(Ease::InCubic));
    // Only the attacker is tested here. If just the target is gone, the card still has to travel
    // back.
    if (!driver) co_return;

    const float recoilTime = 0.2f * attackMultiplierFactor;
    // One tween, so that the card gets home even if this routine is stopped. The cell is where it belongs: `start` may
    // lie anywhere along a move that was still going on.
    const auto home = [driver, start] { return driver->TargetGrid() ? driver->TargetGrid()->Position() : start; };
    const Tween retreat =
        Tween::Sequence(body)
            .Append(TweenLocalRotate(face, kNoRotation, recoilTime))
            .Join(ShakeRotation(body, recoilTime, kUp * 8.f, 15))
            .Append(Tween::Custom(body, "position", 0.3f * pace, [body, home]() -> Tween::Writer {
                // home() is asked at each step, so a card that is given another cell on the way
                // ends up on the new one.
                return [body, home, from = body->Position()](float t) { body->SetPosition(Lerp(from, home(), t)); };
            }));

    // Stays null if the target died during the lunge, which later skips the overflow.
    Shared<AttackData> hit;
    if (IsLiving(target)) {
        hit = MakeShared<AttackData>(AttackData{.attackType = attackType,
                                                .Damage = damage,
                                                .OnKill = std::move(onKill),
                                                .attacker = driver,
                                                .hurter = target,
                                                .KnockForce = kKnockForce});
        Land(hit, target, onAttackTarget);
    }
    co_await retreat;
    if (!hit) co_return;
    // The overflow depends on the outcome of the hit, so the hurt has to be settled first.
    co_await CardDriver::HurtResolved(target);
    co_await TAG_Trample::TryPropagateOverflowDamage(driver, targetCell, hit);
}

std::vector<Ref<CardGrid>> CS_Attack::GetAttackRangeList(const Ref<CardGrid>& sourceGrid) const {
    const auto config = card->Config();
    // A card without damage normally shows no range, unless its data or its config insists.
    const bool mustShow = Data().MustAttackEven0Damage || (config && config->MustShowAttackRange);
    if (Data().AttackDamage() <= 0 && !mustShow) return {};

    std::vector<Ref<CardGrid>> cells;
    for (const auto& [offset, strikes] : attackModes_) {
        Ref<CardGrid> cell = strikes > 0 ? CellBeside(sourceGrid, offset) : nullptr;
        for (int step = 0; cell && step < Data().AttackRange(); ++step) {
            // Steps before it adds, so the starting cell is left out, and the walk ends at the
            // first missing cell. A range of 2 gives at most two cells per offset.
            cell = CardSkillUtils::FindNearGrid(CardSkillUtils::Facing(*card), cell);
            if (cell) cells.push_back(cell);
        }
    }
    return cells;
}

REGISTER_SKILL(CS_Attack);

} // namespace Game::Cards::Skill
