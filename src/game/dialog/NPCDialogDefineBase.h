#pragma once
// The base of an NPC's dialog script, which is made anew for each appearance and owned by NPCDialogManager. A script
// registers its handlers in its constructor: those that return a routine hear the resumable bus, the others the plain.
//
//   void OnFreeze(Shared<OnCardFreeze> message, DialogEventContext& context);
//   Routine OnWin(Shared<OnGameWinCoroutine> message, DialogEventContext context);

#include <functional>

#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "game/dialog/CountedMessages.h"

struct DialogEventContext {
    std::string NPCID;
    MessageType eventType;
    // None for a message without fields.
    Shared<IEventMessage> message;
    // This NPC's earlier counted reactions to this type of message, over all runs.
    int triggerCount = 0;
    // A plain handler clears it to keep this call from being counted.
    bool shouldPlusTriggerCount = true;
};

class NPCDialogDefineBase : public Tracked {
public:
    bool HasTriggerHandler(MessageType type) const { return triggerHandlers.Contains(type); }
    bool HasCoroutineTriggerHandler(MessageType type) const { return coroutineTriggerHandlers.Contains(type); }
    void Trigger(DialogEventContext& context) const;
    Routine TriggerCoroutine(DialogEventContext context) const;

    // Every key that the script may speak, so that its NPC's text can be checked.
    virtual std::vector<std::string> Keys() const { return {}; }

protected:
    template <class Script, class Message>
    void RegisterHandler(void (Script::*handler)(Shared<Message>, DialogEventContext&)) {
        triggerHandlers[Counted<Message>()] = [this, handler](DialogEventContext& context) {
            (static_cast<Script*>(this)->*handler)(std::static_pointer_cast<Message>(context.message), context);
        };
    }
    template <class Script, class Message>
    void RegisterHandler(Routine (Script::*handler)(Shared<Message>, DialogEventContext)) {
        coroutineTriggerHandlers[Counted<Message>()] = [this, handler](const DialogEventContext& context) {
            return (static_cast<Script*>(this)->*handler)(std::static_pointer_cast<Message>(context.message), context);
        };
    }

    // Speaks the key as the next command of the global sequence.
    static void Insert(std::string key);
    static bool Probability(int percent);

private:
    template <class Message>
    static MessageType Counted() {
        static_cast<void>(CountedMessages::kRegistered<Message>);
        return MessageType::Of<Message>();
    }

    OrderedMap<MessageType, std::function<void(DialogEventContext&)>> triggerHandlers;
    OrderedMap<MessageType, std::function<Routine(const DialogEventContext&)>> coroutineTriggerHandlers;
};
