/*
 * Turns one seeded random stream into the goods of a store visit and ties each good to its sale.
 * Card offers are drawn first and relic offers after them from the same stream, so the order of
 * the draws shapes both stock and prices. An offer gets a place from the renderer and then passes
 * through RegisterOffer, which hooks up click and sale. A click leads by way of
 * StoreItem::HandleClick to Buy, whose event takes the money and hands over the goods.
 */
#include "game/rooms/store/StoreController.h"

#include "engine/core/Lists.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/DeckUtils.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/run/RogueManager.h"
#include "game/run/draw/RandomCardGetter.h"
#include "game/services/input/MyInput.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"

namespace {

constexpr int kCardCount = 8;
constexpr int kRelicCount = 3;

struct PriceRange {
    int least;
    int limit;
};
// By rarity.
constexpr PriceRange kCardPrices[] = {{20, 60}, {60, 100}, {130, 180}};
constexpr PriceRange kItemPrices[] = {{80, 110}, {100, 150}, {190, 230}};

int DrawPrice(PriceRange range, IGameRandom& random) { return random.Range(range.least, range.limit); }

Player& Shopper() { return *RogueManager::Instance()->player; }

bool CanPay(const Ref<StoreItem>& good) { return good && good->IsAbleToBuy(Shopper().data->Money()); }

} // namespace

StoreController::StoreController(Ref<StoreRenderer> renderer) : renderer_(std::move(renderer)) { GenerateStore(); }

// The rarity's number picks the row, so the three rows must keep the enum's order: number 1 draws
// a card price from {60, 100}.
int StoreController::GetCardPrice(CardRarity rarity, IGameRandom& random) {
    return DrawPrice(kCardPrices[static_cast<int>(rarity)], random);
}

int StoreController::GetItemPrice(ItemRarity rarity, IGameRandom& random) {
    return DrawPrice(kItemPrices[static_cast<int>(rarity)], random);
}

bool StoreController::CanRefresh() const { return !hasRefreshed_ && Shopper().data->Money() >= RefreshCost; }

bool StoreController::TryRefresh() {
    if (!CanRefresh()) return false;
    Shopper().data->CostMoney(RefreshCost);
    hasRefreshed_ = true;
    // Clear dooms the old goods, and a place counts a doomed good as gone, so GenerateStore can
    // fill the same places at once.
    renderer_->Clear();
    GenerateStore();
    return true;
}

void StoreController::GenerateStore() {
    const auto random = RunSeedManager::CreateRandom(RunRandomStreamKeys::Store);
    GenerateCardOffers(random);
    GenerateItemOffers(*random);
}

void StoreController::GenerateCardOffers(const Shared<IGameRandom>& random) {
    const auto getter = RogueManager::Instance()->CreateSharedRandomCardGetter(random);
    for (const auto& card : getter->GetRandomCardDatas(CardAccess::Store, kCardCount)) {
        if (card) DisplayCardOffer(card->CardType, GetCardPrice(card->CardRarity, *random));
    }
}

void StoreController::GenerateItemOffers(IGameRandom& random) {
    auto types = Shopper().ItemManager->GetTheRestItem();
    random.Shuffle(types);
    // With two relics left the bound is min(3, 2) = 2. A type without data is skipped and no
    // fourth type takes its turn.
    for (int i = 0; i < std::min(kRelicCount, Count(types)); ++i) {
        if (const auto item = ItemManager::GetItemData(types[i]))
            DisplayRelicOffer(types[i], GetItemPrice(item->rarity, random));
    }
}

bool StoreController::DisplayCardOffer(CardType cardType, int price) {
    const auto config = CardFactory::GetCardConfig(cardType);
    if (!config) return false;
    const auto good = renderer_->DisplayCard(config, price);
    return RegisterOffer(good, [config, good] {
        // Runs inside Buy after Destroy, so it counts on a doomed good still having its position.
        DeckUtils::AddCardToDeck(config, good->Object()->Position(), DeckPileType::InventoryPile, 0);
    });
}

bool StoreController::DisplayRelicOffer(ItemType itemType, int price) {
    return RegisterOffer(renderer_->DisplayRelic(itemType, price), [itemType] { Shopper().AddItem(itemType); });
}

bool StoreController::DisplayFormulaOffer(const MergeSO& formula, int price) {
    // The two types are copied, so the sale does not need `formula` to outlive this call.
    return RegisterOffer(renderer_->DisplayFormula(formula, price), [a = formula.cardA, b = formula.cardB] {
        Shopper().FormulaManager->UnlockFormulaByTypes(a, b);
    });
}

bool StoreController::RegisterOffer(const Ref<StoreItem>& good, Action deliver) {
    if (!good) return false;
    good->OnPicked.Add({this, &StoreController::OnItemClick});
    // The price is fixed here, when the good is offered, and is paid before delivery.
    good->OnSellEvent.Add([price = good->Price(), deliver = std::move(deliver)] {
        Shopper().data->CostMoney(price);
        deliver();
    });
    return true;
}

void StoreController::OnItemClick(Ref<StoreItem> good) {
    if (!MyInput::IsEnabled() || !CanPay(good)) return;
    // The money may have been spent by the time a marked good is confirmed.
    good->HandleClick({this, [good] {
                           if (CanPay(good)) good->Buy();
                       }});
}
