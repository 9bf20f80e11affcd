#pragma once
// The base of every relic's behaviour, owned by its relic. Register one with REGISTER_RELIC(Item_Name).

#include "engine/core/Routine.h"
#include "framework/registry/BehaviourClass.h"
#include "game/services/definitions/PassiveItem.h"

#define REGISTER_RELIC(Class) REGISTER_CLASS(Class)

namespace Game::ITEM::Logic {

class ItemLogic : public Tracked {
public:
    // The one-time effect of gaining the relic. A restored run never repeats it.
    virtual Routine OnAcquire() { co_return; }
    // Subscribes and sets modifiers, on gaining the relic and again on every restore.
    virtual void OnAdd() = 0;
    virtual void OnRemove() = 0;

    void SetItem(Ref<PassiveItem> relic) { item = std::move(relic); }

protected:
    // Pulses the relic's icon.
    void TriggerEffectFeedback() const;
    // Safe inside the behaviour's own listeners and routines, which keep it alive. `item` is none afterwards.
    void RemoveSelf() const;

    Ref<PassiveItem> item;
};

} // namespace Game::ITEM::Logic
