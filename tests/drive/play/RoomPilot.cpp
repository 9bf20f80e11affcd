/*
 * Each call of Act takes one step in the current room: it finds what can be clicked, has the
 * policy rate it, and clicks the best. Extra offers must rate above 0, or the pilot skips or
 * leaves instead. The member controls_ shows the screen as it was when the pilot was made, so
 * whatever follows a wait or a click looks again, through UseNow, a new Controls or a new
 * RoomPilot.
 */
#include "drive/play/RoomPilot.h"

#include "drive/GameSession.h"
#include "drive/play/Policy.h"
#include "engine/core/Lists.h"
#include "engine/scene/Scene.h"
#include "game/cards/CardDriver.h"
#include "game/overworld/MapManager.h"
#include "game/rooms/offer/CardOptionReceiver.h"
#include "game/rooms/store/StoreItemCard.h"
#include "game/rooms/store/StoreItemRelic.h"
#include "game/rooms/widgets/CardDisplayer.h"

namespace {

// For cards and props to reach their places.
constexpr float kDealSeconds = 1.5f;

// A control that was not found stays in the list as an empty one, so callers need not test for
// each button.
struct Choice {
    std::optional<PointerTarget> control;
    float rating = 0;
};

std::optional<PointerTarget> BestControl(const std::vector<Choice>& choices) {
    // A missing control counts as 0 and the floor is 0, so it can never win. With ratings of 0.7
    // for a missing button, 0.2 and -0.3, the one at 0.2 is taken; with none above 0 the caller
    // falls back on Skip or Leave.
    const auto best = Best(choices, [](const Choice& choice) { return choice.control ? choice.rating : 0; }, 0);
    return best ? best->control : std::nullopt;
}

} // namespace

bool RoomPilot::Act(SceneType room) {
    // A confirmation on screen goes before the room's own step, whatever the room.
    if (controls_.Use("ConfirmButton")) return true;
    switch (room) {
        case SceneType::OverWorld: return Travel();
        case SceneType::Start: return controls_.Use("Continue") || TakeOffer();
        case SceneType::CardOption: return TakeOffer();
        case SceneType::Store: return Shop();
        case SceneType::Fire: return Camp();
        case SceneType::Lake: return Bathe();
        case SceneType::Merge: return Merge();
        case SceneType::CardCopy:
            return ChooseAndConfirm([&](const Card& card) { return policy_.RateCard(card, 0); }) || UseNow("Leave");
        case SceneType::Chest:
            game_.Wait(kDealSeconds);
            // Options come before the chest and the chest before leaving, so that nothing is left
            // behind. The new pilot sees the options that appeared during the wait.
            return RoomPilot(game_, policy_).ChooseOption("Option_") || UseNow("Chest") || UseNow("Leave");
        case SceneType::Battle: break;
    }
    return false;
}

bool RoomPilot::ChooseOption(std::string_view prefix) {
    const auto rate = [&](const PointerTarget& option) { return policy_.RateOption(TextOf(option.object)); };
    // There is no floor of 0 here: some option is taken even when all are rated below it.
    return controls_.Use(Best(controls_.Numbered(prefix), rate));
}

bool RoomPilot::Travel() {
    // A node is matched to its control by name, and an open node without a control on screen is
    // passed over.
    const auto reachable = Filtered(MapManager::Instance()->GetMap()->OpenNodes(),
                                    [&](const auto& node) { return controls_.Find(node->Name()).has_value(); });
    const auto next = Best(reachable, [&](const auto& node) { return policy_.RateNode(*node); });
    return next && controls_.Use((*next)->Name());
}

bool RoomPilot::TakeOffer() {
    game_.Wait(kDealSeconds);
    const auto receiver = [](const PointerTarget& offer) { return offer.object->GetInParent<CardOptionReceiver>(); };
    const Controls dealt(game_);
    for (const PointerTarget& offer : dealt.Numbered("Offer_")) {
        // Cards lying face down are turned first, since a card is rated only once its front shows.
        if (offer.object && !receiver(offer)->IsTurnFront()) dealt.Use(offer);
    }
    const Controls turned(game_);
    std::vector<Choice> choices{{turned.Find("Refresh"), policy_.RateService(Service::NewOffers)}};
    for (const PointerTarget& offer : turned.Numbered("Offer_")) {
        // A card still turning makes this step end as done; the next one finds it face up and
        // rates the whole offer.
        if (!receiver(offer)->IsTurnFront()) return true;
        choices.push_back({offer, policy_.RateCard(*receiver(offer)->driver->Card(), 0)});
    }
    return turned.Use(BestControl(choices)) || turned.Use("Skip");
}

bool RoomPilot::Shop() {
    game_.Wait(kDealSeconds);
    const Controls shelves(game_);
    std::vector<Choice> choices{{shelves.Find("Remove"), policy_.RateService(Service::RemoveCard)},
                                {shelves.Find("Refresh"), policy_.RateService(Service::NewOffers)}};
    for (const PointerTarget& good : shelves.Numbered("Goods_")) {
        if (const auto card = good.object->Get<StoreItemCard>()) {
            choices.push_back({good, policy_.RateCard(*card->MergeFormulaCard(), card->Price())});
        } else if (const auto relic = good.object->Get<StoreItemRelic>()) {
            choices.push_back({good, policy_.RateRelic(relic->Item(), relic->Price())});
        }
    }
    return shelves.Use(BestControl(choices)) || shelves.Use("Leave");
}

bool RoomPilot::Camp() {
    if (!controls_.Find("Sleep")) return controls_.Use("Back");
    const auto choice = BestControl({{controls_.Find("Sleep"), policy_.RateService(Service::Rest)},
                                     {controls_.Find("Upgrade"), policy_.RateService(Service::Upgrade)},
                                     {controls_.Find("Remove"), policy_.RateService(Service::RemoveCard)}});
    if (!choice) return controls_.Use("Leave");
    // Read before the click, which may change the screen.
    const bool upgrades = choice->object->name == "Upgrade";
    controls_.Use(choice);
    // Only an upgrade goes on to pick a card. When none can be picked and confirmed, the pilot
    // backs out and sleeps instead.
    if (!upgrades || ChooseAndConfirm([&](const Card& card) { return policy_.RateUpgrade(card); })) return true;
    UseNow("Back");
    game_.Wait(kDealSeconds);
    return UseNow("Sleep");
}

bool RoomPilot::Bathe() {
    if (ChooseAndConfirm([&](const Card& card) { return policy_.RateUpgrade(card); })) {
        RoomPilot(game_, policy_).ChooseOption("Option_");
        // A skill that the card has already only closes the panel.
        for (const char* other : {"Option_0", "Option_1", "Option_2"}) {
            if (!UseNow("Confirm")) return true;
            UseNow(other);
        }
    }
    UseNow("Back");
    return UseNow("Leave");
}

bool RoomPilot::Merge() {
    const auto rate = [&](const Card& card) { return policy_.RateUpgrade(card); };
    // Two cards are needed, so the grid is searched again for the second before confirming.
    return (ChooseFromGrid(rate) && ChooseAndConfirm(rate)) || UseNow("Leave");
}

bool RoomPilot::ChooseFromGrid(const CardRating& rate) {
    game_.Wait(kDealSeconds);
    const auto grid = Scene::FindComponent<CardDisplayer>();
    if (!grid) return false;
    const auto listed = Filtered(grid->Cards(), [](const Shared<Card>& card) { return card != nullptr; });
    const auto best = Best(listed, [&](const Shared<Card>& card) { return rate(*card); });
    if (!best) return false;
    // The index counts the empty places too, because the buttons are numbered over the whole grid:
    // in card, empty, card, the last is Card_2, not Card_1.
    const int index = IndexOf(grid->Cards(), *best);
    const int page = index / CardDisplayer::kCountPerPage;
    // The number of turns is fixed beforehand, so a page button that does not respond cannot keep
    // the loop going. The grid is tested again because it may close during a wait.
    for (int turns = std::abs(page - grid->CurrentPage()); turns > 0 && grid; --turns) {
        UseNow(page > grid->CurrentPage() ? "NextPage" : "PrevPage");
        game_.Wait(kDealSeconds);
    }
    return UseNow(fmt::format("Card_{}", index));
}

bool RoomPilot::ChooseAndConfirm(const CardRating& rate) { return ChooseFromGrid(rate) && UseNow("Confirm"); }
