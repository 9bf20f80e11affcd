// Binding, hurts, heals and armour. Dying and leaving play are in CardDriverLeaving.cpp.

#include "game/cards/CardDriver.h"

#include "engine/assets/Definitions.h"
#include "engine/core/ScopeExit.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CardGrid.h"
#include "game/card_ui/BuffFloatText.h"
#include "game/card_ui/formula/MergeFormulaTargetUtility.h"
#include "game/cards/CardUtils.h"
#include "game/cards/HealData.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/view/CardView.h"
#include "game/cards/view/ICardIconRenderer.h"
#include "game/effects/FloatTextUI.h"
#include "game/services/definitions/AudioClipSO.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/messages/GameEventMessage.h"
#include "game/services/sound/SoundAt.h"

namespace {

constexpr Color kHurtFlash{0.7f, 0.7f, 0.7f, 0.7f};
constexpr float kKnockOutTime = 0.1f;
constexpr float kKnockBackTime = 0.2f;

std::string DamageText(int amount) { return fmt::format("<size=150%>{}</size>", amount); }

// The override counts only when the card has a definition and the override ID finds a clip;
// otherwise the default sound plays.
std::string ArmorHitSound(const Card& card) {
    const auto config = card.Config();
    const bool overridden = config && Definitions::Find<AudioClipSO>(config->ArmorHitSoundOverrideID);
    return overridden ? config->ArmorHitSoundOverrideID : "sheildHit";
}

} // namespace

// Binds this object to its card. SetDriver comes last, and OnDestroy later compares the card's
// driver with this object to decide whether it may still strip the buffs.
void CardDriver::Init(Shared<::Card> card) {
    card_ = std::move(card);
    view_->Init(card_);
    // Taken once, while the face is at rest. Each knock starts from and returns to this point, so
    // it must not be read again in the middle of a tween.
    hurtMoveBaseLocalPosition_ = view_->Object()->LocalPosition();
    // A card can be dealt again while its former object still fades. Clearing first leaves this
    // object as the one that shows layer changes.
    Skills().OnBuffLayerChange.Clear();
    Skills().OnBuffLayerChange.Add({this, &CardDriver::DisplayBuff});
    card_->SetDriver(this);
}

// cardStateType is a public field that others set directly, so the layout follows it by polling.
// States other than Battle and InHand leave the layout as it was.
void CardDriver::Update() {
    if (cardStateType == CardStateType::Battle) view_->SetBoardLayout(true);
    if (cardStateType == CardStateType::InHand) view_->SetBoardLayout(false);
}

Vec3 CardDriver::Position() const { return Object()->Position(); }

bool CardDriver::IsAbleToDisplay() const {
    const auto battle = BattleManager::Instance();
    return cardStateType == CardStateType::InHand && battle && battle->IsSunCountEnough(Data().SunCost());
}

void CardDriver::SetTargetGrid(Ref<CardGrid> grid) {
    // Raised while targetGrid_ still holds the old cell, and before the move empties grid.
    OnCardGridChange.Invoke(targetGrid_, grid);
    targetGrid_ = std::move(grid);
}

void CardDriver::Hurt(int damage, CardCallback onKill) {
    StartRoutine(HurtCoroutine(MakeShared<AttackData>(AttackData{.Damage = damage, .OnKill = std::move(onKill)})));
}

void CardDriver::Hurt(Shared<AttackData> attack) {
    if (Data().IsCreature()) StartRoutine(HurtCoroutine(std::move(attack)));
}

// The caller shares the result with the running hit. FinalDamage and OverflowDamage are filled in
// only after the hooks before the damage have finished, so wait for HurtResolved before reading
// them. For a card that is no creature they are not filled in at all.
Shared<AttackData> CardDriver::Hurt(AttackData attack) {
    auto shared = MakeShared<AttackData>(std::move(attack));
    Hurt(shared);
    return shared;
}

// Static, with its own Ref, because the driver may be destroyed during the wait. The wait covers
// the death hooks of a killing hit, but not the fade that follows them.
Wait CardDriver::HurtResolved(Ref<CardDriver> driver) {
    return Until([driver] { return !driver || !driver->IsResolvingHurt(); });
}

// The caller may be the host, so this object can be destroyed during any of the waits.
Routine CardDriver::HurtCoroutine(Shared<AttackData> attack) {
    // A count rather than a flag, because hits can overlap: with two running it goes 2, 1, 0, and
    // the card counts as resolving until the last one ends.
    ++resolvingHurtCount_;
    const ScopeExit resolved([this] { --resolvingHurtCount_; });

    // Listeners here and the OnHurt hooks below share the attack and may change it. Damage and
    // IgnoreArmor are read only after both.
    EventMgr::Trigger(
        GameEventMessage::OnCardIncomingDamageModify{.targetCard = card_, .targetDriver = this, .attackData = attack});
    co_await card_->OnHurt.Invoke(attack, this);
    if (!IsAlive()) co_return;

    CardData& data = Data();
    // A Damage below 0 counts as 0, so a modifier cannot turn a hit into a heal. For Damage 5 on
    // armour 3 and health 1, absorbed is 3, the armour breaks, FinalDamage is 2 and OverflowDamage
    // is 1. IgnoreArmor leaves the armour unspent and unbroken.
    const int damage = std::max(0, attack->Damage);
    const int absorbed = attack->IgnoreArmor ? 0 : std::min(data.Defence(), damage);
    data.SetDefence(data.Defence() - absorbed);
    const bool shieldBroken = absorbed > 0 && data.Defence() == 0;
    attack->FinalDamage = damage - absorbed;
    // Must be worked out before SetHealth, since it needs the health from before the hit.
    attack->OverflowDamage = std::max(0, attack->FinalDamage - data.Health());
    if (attack->FinalDamage > 0) data.SetHealth(data.Health() - attack->FinalDamage);

    // OnKill runs before the death hooks. A killing hit ends here, without shield break,
    // OnAfterHurt, OnCardHurtResolved or hurt visuals. The isDead_ test keeps a later hit on a
    // dying card from calling OnKill again.
    if (data.Health() == 0 && !isDead_) {
        Guarded(attack->OnKill.Source(), [&] { attack->OnKill(this); });
        co_await OnDeadCoroutine(attack->attacker);
        co_return;
    }

    if (shieldBroken) co_await card_->OnShieldBreak.Invoke(this);
    for (const auto& skill : Skills().GetSkillList()) {
        // Both are asked again for each skill, because the wait on an earlier one may have removed
        // the card or this skill.
        if (IsAlive() && skill->IsAlive()) co_await skill->OnAfterHurt(attack, this);
    }
    if (!IsAlive()) co_return;
    EventMgr::Trigger(
        GameEventMessage::OnCardHurtResolved{.targetCard = card_, .targetDriver = this, .attackData = attack});
    ShowHurt(*attack, absorbed);
}

void CardDriver::ShowHurt(const AttackData& attack, int absorbed) {
    view_->Flash(kHurtFlash, 0.1f, 0.2f, 0.2f);
    view_->Shake();
    PlayHurtMoveTween(attack);
    // Armour and health losses get separate numbers: 5 damage on armour 3 shows 3 and 2. A hit for
    // 0 still flashes and shakes.
    if (absorbed > 0) {
        ShowFloatText(Object(), DamageText(absorbed), CardUtils::GetShieldDamageFloatTextColor());
        PlaySoundAt(ArmorHitSound(*card_), Position(), 0.7f);
    }
    if (attack.FinalDamage > 0) {
        ShowFloatText(Object(), DamageText(attack.FinalDamage), CardUtils::GetHealthDamageFloatTextColor());
    }
}

void CardDriver::PlayHurtMoveTween(const AttackData& attack) {
    // The old knock is stopped and the face put back at rest before a new one starts, so quick
    // hits do not add up to a drift.
    hurtMoveTween_.Kill();
    const Ref<SceneObject> face = view_->Object();
    const Vec3 rest = hurtMoveBaseLocalPosition_;
    const Vec3 away = IsEnemy() ? kForward : -kForward;
    face->SetLocalPosition(rest);
    hurtMoveTween_ = Tween::Sequence(face)
                         .Append(TweenLocalMove(face, rest + away * attack.KnockForce, kKnockOutTime))
                         .Append(TweenLocalMove(face, rest, kKnockBackTime))
                         .OnEnd([face, rest] { face->SetLocalPosition(rest); });
}

// Listeners may change the shared heal before its value is read. What was really gained is
// measured from the health read back: at health 8, if SetHealth stops at 10, a value of 5 gives
// healed 2 and overheal 3.
void CardDriver::Heal(int amount) {
    const auto heal = MakeShared<HealData>(this, amount);
    EventMgr::Trigger(GameEventMessage::BeforeCardHeal{.data = heal});

    const int before = Data().Health();
    Data().SetHealth(before + heal->value);
    const int healed = std::max(0, Data().Health() - before);
    const int overheal = std::max(0, heal->value - healed);
    if (healed > 0 || overheal > 0) {
        EventMgr::Trigger(GameEventMessage::OnCardHealed{
            .targetCard = card_, .targetDriver = this, .healValue = healed, .overhealValue = overheal});
    }
    if (healed > 0) ShowFloatText(Object(), fmt::format("生命+{}", heal->value), CardUtils::GetHealFloatTextColor());
}

void CardDriver::AddDefence(int amount) {
    if (amount <= 0) return;
    // The amount is capped before the addition, so a huge one does not reach the sum. The event
    // and the text carry the amount asked for.
    Data().SetDefence(Data().Defence() + std::min(amount, CardData::kMaxDefence));
    EventMgr::Trigger(
        GameEventMessage::OnCardDefenceGain{.targetCard = card_, .targetDriver = this, .defenceGain = amount});
    ShowFloatText(Object(), fmt::format("护甲+{}", amount), CardUtils::GetDefenceFloatTextColor());
    PlaySoundAt("sheildUp", Position(), 0.8f);
}

void CardDriver::SwitchForce() {
    Data().IsEnemy = !IsEnemy();
    // The card's front depends on its side, so the view is set up again after the flip.
    view_->Init(card_);
}

void CardDriver::DisplayBuff(CardBuff& buff, int oldLayer, int newLayer) {
    view_->BuffRenderer()->UpdateLayerText(buff, oldLayer, newLayer);
    const int delta = newLayer - oldLayer;
    // From 3 to 5 layers gives a delta of 2 and the upward animation.
    ShowBuffDelta(Object(), buff, delta, delta > 0 ? FloatTextUtils::Anim_TextUp : FloatTextUtils::Anim_TextDown);
}

std::vector<DescriberMessage> CardDriver::GetMessage() { return card_->describer->GetDescriberMessage(); }

void CardDriver::OnPointerEnter(const PointerEvent&) { view_->SetShowMaxHealth(true); }

void CardDriver::OnPointerExit(const PointerEvent&) { view_->SetShowMaxHealth(false); }

bool CardDriver::CanOpenMergeFormula() const {
    // card_ must be tested first, because Data() dereferences it.
    return card_ && Data().IsFriendlyCreature() && !isDead_ && MergeFormulaTargetUtility::HasFormula(Data().CardType);
}

Vec3 CardDriver::MergeDetectWorldPosition() const { return view_->Object()->Position(); }
