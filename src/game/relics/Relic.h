#pragma once
// The base of the relics' behaviours, with the questions that they share. It owns their subscriptions and ends them
// when the relic is removed; a subclass that overrides OnRemove and listens to anything calls this one too.

#include "framework/event/EventMgrCoroutine.h"
#include "game/cards/Rules.h"
#include "game/run/ItemLogic.h"
#include "game/services/messages/GameEventMessage.h"

namespace Game::ITEM::Logic {

class Relic : public ItemLogic {
public:
    void OnAdd() override {}
    void OnRemove() override;

protected:
    // The priority that runs ahead of the battle's own listeners.
    static constexpr int kFirst = 100;

    // The handler is a method of the relic, or a lambda.
    template <class Message, class Handler>
    void Listen(Handler handler, int priority = 0) {
        Subscribe<EventMgr, Message>(handler, priority);
    }
    // For a handler that is a routine, which the battle waits for.
    template <class Message, class Handler>
    void ListenInTurn(Handler handler, int priority = 0) {
        Subscribe<EventMgrCoroutine, Message>(handler, priority);
    }
    void RemoveAtNextWin();

    static bool Chance(float probability) { return Random().Value() <= probability; }
    // A friendly creature.
    static bool IsPlant(const Shared<Card>& card) { return card && card->cardData->IsFriendlyCreature(); }
    static bool IsLivingEnemy(const Ref<CardDriver>& driver) { return IsLiving(driver) && driver->IsEnemy(); }
    static bool IsSkillCardHit(const AttackData& hit);
    // A plant that lost health to the hit and has some left.
    static bool IsWoundedPlant(const GameEventMessage::OnCardHurtResolved& hurt);
    // Both are empty outside a battle.
    static std::vector<Ref<CardDriver>> FriendsOnBoard();
    static std::vector<Ref<CardDriver>> PlantsOnBoard();

private:
    template <class Method, class Self>
    Self* OwnerOf(Method Self::*) {
        return static_cast<Self*>(this);
    }
    Relic* OwnerOf(const auto& /*lambda*/) { return this; }

    template <class Bus, class Message, class Handler>
    void Subscribe(Handler handler, int priority) {
        const typename Bus::template Listener<Message> listener(OwnerOf(handler), handler);
        Bus::template AddListener<Message>(listener, priority);
        unsubscribers_.emplace_back([listener] { Bus::template RemoveListener<Message>(listener); });
    }

    Routine Expire();

    std::vector<std::function<void()>> unsubscribers_;
};

} // namespace Game::ITEM::Logic
