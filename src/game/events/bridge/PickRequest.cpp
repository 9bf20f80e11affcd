/*
 * Drives a pick as one routine that waits a frame between its windows. The offer is built only
 * after the payment has gone through, so it sees the player as the payment left them.
 */
#include "game/events/bridge/PickRequest.h"

#include "engine/core/Lists.h"
#include "game/events/GameEventPanel.h"
#include "game/events/bridge/EventEffectBridge.h"
#include "game/run/RogueManager.h"
#include "game/services/input/ScopedInputLock.h"

namespace {

// No click may reach the map between the closing of one window and the opening of the next.
Routine PassFrame() {
    // Local to this short routine, so the lock is released once the frame has passed and before
    // the dialog opens.
    const ScopedInputLock lock("EventPick");
    co_await NextFrame();
}

Routine Run(PickRequest request) {
    if (const auto panel = GameEventPanel::Instance()) panel->ClosePanel();
    co_await PassFrame();
    if (request.pay) {
        if (!request.pay()) co_return;
        co_await PassFrame();
    }

    // Looked up after the waits and the payment, since either may have changed what is there.
    const auto player = EventEffectBridge::CurrentPlayer();
    const auto dialog = UICardDisplayManager::Instance();
    if (!player || !dialog) co_return;
    PickRequest::Offer offer = request.offer(*player);
    // With no candidates even a minimum of 1 fails, so an empty dialog is never opened.
    if (offer.minPick < 1 || offer.minPick > Count(offer.candidates)) co_return;

    const auto selection = dialog->OpenForSelection(
        std::move(offer.candidates),
        [apply = request.apply, least = offer.minPick](const PickRequest::Cards& picks) {
            // Keeps short or empty lists from `apply`, where some requests take the first pick
            // without looking.
            if (Count(picks) >= least) apply(picks);
        },
        offer.sortType, offer.minPick, offer.maxPick, offer.hint);
    co_await selection->Ended();
}

} // namespace

void PickRequest::Start(PickRequest request) {
    if (const auto run = RogueManager::Instance()) run->StartRoutine(Run(std::move(request)));
}
