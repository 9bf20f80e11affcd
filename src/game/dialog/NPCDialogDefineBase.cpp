/*
 * Finds a script's handler by message type and runs it; a type without one is passed over.
 */
#include "game/dialog/NPCDialogDefineBase.h"

#include "engine/core/Random.h"
#include "game/dialog/DialogHelper.h"

void NPCDialogDefineBase::Trigger(DialogEventContext& context) const {
    if (const auto* handler = triggerHandlers.Find(context.eventType)) (*handler)(context);
}

// Taken by value, so the context lives in this coroutine's frame while the handler is suspended.
Routine NPCDialogDefineBase::TriggerCoroutine(DialogEventContext context) const {
    if (const auto* handler = coroutineTriggerHandlers.Find(context.eventType)) co_await (*handler)(context);
}

void NPCDialogDefineBase::Insert(std::string key) { DialogHelper::Insert(std::move(key)); }

bool NPCDialogDefineBase::Probability(int percent) { return Random().Range(0, 100) < percent; }
