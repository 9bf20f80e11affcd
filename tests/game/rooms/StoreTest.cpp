/*
 * Checks buying, restocking, removing cards and formula offers by clicking the store's goods and
 * buttons and comparing money, deck and stock. EnterWith sets the money before the room is built,
 * and later changes are made directly on the player's data. The prices of cards and relics are
 * read from the goods, while those of a restock, a removal and a formula offer are fixed in the
 * tests.
 */
#include "game/cards/merge/FormulaManager.h"
#include "game/rooms/RoomTest.h"
#include "game/rooms/store/SceneStore.h"
#include "game/rooms/store/StoreController.h"
#include "game/rooms/store/StoreItemCard.h"
#include "game/rooms/store/StoreItemRelic.h"
#include "game/services/definitions/ConfigLoader.h"

using testing::AllOf;
using testing::IsEmpty;
using testing::Ne;
using testing::SizeIs;

class Store : public RoomTest {
protected:
    void EnterWith(int money) {
        Data().SetMoney(money);
        Enter(SceneType::Store);
    }
    template <class T = StoreItem>
    static ::Ref<T> Good(std::string_view name) {
        return Scene::FindObject(name)->Get<T>();
    }
    static std::vector<std::string> Stock() {
        std::vector<std::string> stock;
        // Name and price are joined, so two stocks count as equal only if both agree for every
        // good, in the same order.
        for (const auto& good : Scene::FindComponents<StoreItem>())
            stock.push_back(fmt::format("{} {}", good->GetMessage().at(0).Content, good->Price()));
        return stock;
    }
};

TEST_F(Store, SellsCardsAndRelicsToThoseWhoCanPay) {
    EnterWith(1000);
    EXPECT_THAT(Clickable("Goods_"), SizeIs(11));
    const CardType card = Good<StoreItemCard>("Goods_3")->MergeFormulaCardType();
    const int price = Good("Goods_3")->Price();
    Click("Goods_3");
    EXPECT_EQ(Data().Money(), 1000 - price);
    EXPECT_EQ(Deck().back()->CardType, card);
    EXPECT_FALSE(GameSession::Find("Goods_3"));

    const ItemType relic = Good<StoreItemRelic>("Goods_8")->Item().type;
    // One coin short must buy nothing. Adding one coin afterwards gives the exact price only if
    // the refused click took no money.
    Data().SetMoney(Good("Goods_8")->Price() - 1);
    Click("Goods_8");
    EXPECT_FALSE(ThePlayer().ItemManager->IsContainsItem(relic));
    Data().SetMoney(Data().Money() + 1);
    Click("Goods_8");
    EXPECT_TRUE(ThePlayer().ItemManager->IsContainsItem(relic));
}

TEST_F(Store, TheConfirmButtonBuysTheLastMarkedGoodIfTheMoneyIsStillThere) {
    // In two-step mode a click only marks a good. The second mark replaces the first, so Confirm
    // buys Goods_1 alone.
    SetClickModes(true);
    EnterWith(1000);
    Click("Goods_0");
    Click("Goods_1");
    EXPECT_EQ(Data().Money(), 1000);
    Click("ConfirmButton");
    EXPECT_TRUE(GameSession::Find("Goods_0"));
    EXPECT_FALSE(GameSession::Find("Goods_1"));

    Click("Goods_0");
    // The money goes after the marking, so the price has to be checked again at the moment of
    // confirming.
    Data().SetMoney(0);
    Click("ConfirmButton");
    EXPECT_TRUE(GameSession::Find("Goods_0"));
    EXPECT_EQ(Data().Money(), 0);

    Data().SetMoney(1000);
    Click("Goods_0");
    Click("Leave");
    ExpectRoom(SceneType::OverWorld);
    EXPECT_FALSE(CanClick("ConfirmButton"));
}

TEST_F(Store, RestocksOnceAndRepeatsItsStockAfterAReload) {
    EnterWith(74);
    const auto first = Stock();
    EXPECT_FALSE(CanClick("Refresh"));
    Data().SetMoney(75);
    // A step lets the Refresh button take notice of the new money before it is clicked.
    game.Step();
    Click("Refresh");
    EXPECT_EQ(Data().Money(), 0);
    EXPECT_THAT(Stock(), AllOf(SizeIs(11), Ne(first)));
    // There is plenty of money now, so the button can be closed only because the one restock is
    // used up.
    Data().SetMoney(500);
    game.Step();
    EXPECT_FALSE(CanClick("Refresh"));

    Reload();
    // The reload brings back the stock from before the restock.
    EXPECT_EQ(Stock(), first);
}

TEST_F(Store, RemovalsGetDearerAndACancelIsFree) {
    SetDeck(std::vector(4, CardType::Sunflower));
    EnterWith(200);
    Click("Remove");
    Click("CollectionClose");
    // The first removal costs 50 and the second 75, so 200 becomes 150 and then 75. A charge or a
    // price rise from the cancelled removal would already show in the first number.
    for (const int left : {150, 75}) {
        for (const char* name : {"Remove", "Cell0", "CollectionConfirm"}) Click(name);
        EXPECT_EQ(Data().Money(), left);
    }
    EXPECT_THAT(Deck(), SizeIs(2));
    EXPECT_FALSE(CanClick("Remove"));
}

TEST_F(Store, ABoughtFormulaIsUnlockedAndFreesItsPlace) {
    EnterWith(100);
    auto& formulas = *ThePlayer().FormulaManager;
    const MergeSO& formula = *ConfigLoader::MergeSOList.front();
    // The formula has to be locked first, so that the purchase has something to unlock.
    formulas.LockFormula(formulas.TryGetMergeFormula(formula.cardA, formula.cardB));
    auto& store = *Scene::FindComponent<SceneStore>()->Controller();
    EXPECT_TRUE(store.DisplayFormulaOffer(formula, 30));
    // The single place for a formula is taken until the offer is bought; after that the same call
    // succeeds again.
    EXPECT_FALSE(store.DisplayFormulaOffer(formula, 30));
    Settle();
    Click("Goods_11");
    EXPECT_EQ(Data().Money(), 70);
    EXPECT_THAT(formulas.GetLockedFormulas(), IsEmpty());
    EXPECT_TRUE(store.DisplayFormulaOffer(formula, 30));
}
