#pragma once
// A card as an object on the battle table, from the deal until it leaves play. It keeps its card alive, and resolves
// the card's hurts, heals, death and way back to a pile.

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/cmd/ICoroutineDriver.h"
#include "game/cards/Card.h"
#include "game/cards/ICardDriver.h"
#include "game/cards/description/IDescriberMessage.h"
#include "game/cards/merge/IMergeFormulaTarget.h"

class CardDriver final : public Component,
                         public ICoroutineDriver,
                         public ICardDriver,
                         public IDescriberMessage,
                         public IHoverHandler,
                         public IMergeFormulaTarget {
public:
    explicit CardDriver(Ref<::CardView> view) : view_(std::move(view)) {}
    void Init(Shared<::Card> card) override;

    const Shared<::Card>& Card() const override { return card_; }
    CardData& Data() const { return *card_->cardData; }
    CardSkillManager& Skills() const { return *card_->SkillManager; }
    const Ref<::CardView>& CardView() const { return view_; }
    Ref<SceneObject> Transform() const override { return Object(); }
    Vec3 Position() const override;

    bool IsEnemy() const { return Data().IsEnemy; }
    // From the start of its death. A card that leaves play without dying is never dead.
    bool IsDead() const override { return isDead_; }
    // Alive, on a cell and not on its way out.
    bool IsOnBoard() const { return !isDead_ && !isLeaving_ && targetGrid_; }
    // In the hand and affordable.
    bool IsAbleToDisplay() const;
    // The cell that it stands on, or none. Only cells set it.
    const Ref<CardGrid>& TargetGrid() const { return targetGrid_; }
    void SetTargetGrid(Ref<CardGrid> grid);

    // Hurts a card of any class.
    void Hurt(int damage, CardCallback onKill = nullptr) override;
    // These two hurt only creatures. `Hurt({.attackType = AttackType::Skill, .Damage = 3, .attacker = self})`
    void Hurt(Shared<AttackData> attack) override;
    Shared<AttackData> Hurt(AttackData attack);
    // The hit itself, for those who run it on their own host.
    Routine HurtCoroutine(Shared<AttackData> attack);
    bool IsResolvingHurt() const override { return resolvingHurtCount_ > 0; }
    // Waits until every hit on this card is resolved, or the card is gone.
    static Wait HurtResolved(Ref<CardDriver> driver);
    void Heal(int amount);
    void AddDefence(int amount);
    void SwitchForce();

    // Kills a living card on the board: its death hooks run, and then it starts to leave play.
    Routine OnDeadCoroutine(Ref<ICardDriver> attacker = nullptr);
    // Files the card in its pile, announces OnCardKilled and destroys the object. A card leaves only once.
    Routine DestroySelf(bool withAnimation);
    // Puts a merge product on this card's cell; this card goes to no pile. Returns the new object.
    Ref<CardDriver> ReplaceAs(Shared<::Card> card);

    RoutineHandle StartDriverCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    Signal<>& OnDriverDestry() override { return onDriverDestry_; }
    std::vector<DescriberMessage> GetMessage() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    Shared<::Card> MergeFormulaCard() const override { return card_; }
    bool CanOpenMergeFormula() const override;
    bool CanOpenFromDetect() const override { return true; }
    Vec3 MergeDetectWorldPosition() const override;
    void Update() override;
    void OnDestroy() override;

    CardStateType cardStateType = CardStateType::Default;
    bool DieWithAnimation = true;
    // Old cell and new cell, either of which may be none; raised before TargetGrid changes.
    Signal<Ref<CardGrid>, Ref<CardGrid>> OnCardGridChange;

private:
    void ShowHurt(const AttackData& attack, int absorbed);
    void PlayHurtMoveTween(const AttackData& attack);
    void DisplayBuff(CardBuff& buff, int oldLayer, int newLayer);
    Routine Die(Ref<ICardDriver> attacker);
    void LeaveCell();

    Shared<::Card> card_;
    Ref<::CardView> view_;
    Ref<CardGrid> targetGrid_;
    Signal<> onDriverDestry_;
    Tween hurtMoveTween_;
    Vec3 hurtMoveBaseLocalPosition_{0};
    int resolvingHurtCount_ = 0;
    bool isDead_ = false;
    bool isLeaving_ = false;
};

// True for a card object that still exists and has not died.
inline bool IsLiving(const Ref<CardDriver>& driver) { return driver && !driver->IsDead(); }
// True for a card object that still exists and stands alive on a cell. Ask again after every wait.
inline bool IsOnBoard(const Ref<CardDriver>& driver) { return driver && driver->IsOnBoard(); }
