/*
 * Drives the card collection view, its atlas pages and the formula panel by pressing named buttons
 * and cells, then reads back what they show. The fixture defines five cards, and Pick opens the
 * view as a selection whose callbacks add to answers and cancels, so a test can tell a confirmed
 * choice from a cancelled or replaced one. Cells are pressed by their index in the list on
 * display, while the expected results name the cards themselves. FormulaRows turns the formula
 * panel into short strings for the tests at the end.
 */
#include <set>

#include "engine/core/Lists.h"
#include "engine/ui/ScrollView.h"
#include "game/card_ui/collection/UIRelicDisplayItem.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/card_ui/formula/MergeFormulaContent.h"
#include "game/card_ui/formula/MergeFormulaPanel.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/widgets/Kit.h"
#include "support/PanelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using CardList = UICardDisplayManager::CardList;
using Outcome = CardSelection::Outcome;
using SortType = UICardDisplayManager::SortType;

class Collection : public PanelTest {
protected:
    // Both callbacks capture the fixture and keep counting across several calls in one test, so
    // answers and cancels are totals and not the result of the latest selection.
    Shared<CardSelection> Pick(int min, int max, bool cancellable = false) {
        return view->OpenForSelection(
            cards, [this](const CardList& picks) { answers.push_back(picks); }, SortType::Default, min, max, "",
            cancellable, [this] { ++cancels; });
    }
    static void PressCells(std::initializer_list<int> cells) {
        for (const int cell : cells) Press("Cell" + std::to_string(cell));
    }

    CardList cards = DefineCards(5);
    std::vector<CardList> answers;
    int cancels = 0;
};

TEST_F(Collection, PicksStayWithinTheirBoundsAndComeBackInPickOrder) {
    Pick(2, 3);
    // One pick is under the minimum of 2, so completing does nothing, and Escape does nothing
    // either because this selection is not cancellable.
    PressCells({3});
    view->TryCompleteSelection();
    Tap(Key::Escape);
    EXPECT_THAT(Clickable(), Not(testing::Contains("CollectionConfirm")));
    // After card 3, cells 0 and 1 fill the maximum of 3, so 4 is refused. The second press on 0
    // takes it back and makes room for 2, which leaves 3, 1, 2 in pick order.
    PressCells({0, 1, 4, 0, 2});
    Press("CollectionConfirm");
    EXPECT_THAT(answers, ElementsAre(CardList{cards[3], cards[1], cards[2]}));
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(MyInput::IsEnabled());
    EXPECT_THAT(Clickable(), IsEmpty());
}

TEST_F(Collection, ASinglePickMovesAndANewOrderDropsIt) {
    const auto selection = Pick(1, 1);
    // With a maximum of one, a second press replaces the pick instead of being refused as it is
    // for larger maximums.
    PressCells({0, 1});
    EXPECT_THAT(selection->picks, ElementsAre(cards[1]));
    Press("CollectionSort");
    Press("CollectionSort1");
    EXPECT_THAT(selection->picks, IsEmpty());
}

TEST_F(Collection, TheHintSaysWhatIsAsked) {
    struct Case {
        int min, max;
        const char* hint;
    };
    constexpr int kAny = UICardDisplayManager::kNoLimit;
    // Odd bounds are mended before the hint is worded: -3 to 0 asks for 0 cards, and 2 to 1 lifts
    // the maximum to the minimum and asks for exactly 2.
    for (const Case& c :
         {Case{-3, 0, "请选择 0 张卡牌"}, Case{2, 1, "请选择 2 张卡牌"}, Case{1, 3, "请选择 1 到 3 张卡牌"},
          Case{1, kAny, "至少选 1 张（可多选）"}, Case{0, kAny, "点击卡牌多选，确认完成"}}) {
        EXPECT_EQ(Pick(c.min, c.max)->DefaultHint(), c.hint);
    }
}

TEST_F(Collection, EveryWayOutOfASelectionReleasesItsWaiter) {
    auto selection = Pick(1, 1, true);
    PressCells({0});
    Press("CollectionClose");
    EXPECT_EQ(selection->outcome, Outcome::Cancelled);
    EXPECT_THAT(selection->picks, IsEmpty());

    selection = Pick(1, 1, true);
    // The selection goes in as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would die with this temporary lambda.
    const auto waiter = Start([](Shared<CardSelection> awaited) -> Routine { co_await awaited->Ended(); }(selection));
    // Showing a plain list over an open selection ends it, which must wake the waiter although
    // nobody confirmed or cancelled.
    view->Display(cards);
    Step();
    EXPECT_FALSE(waiter.IsRunning());

    selection = Pick(1, 1);
    view->Object()->Destroy();
    Step();
    EXPECT_EQ(selection->outcome, Outcome::Replaced);
    EXPECT_THAT(answers, IsEmpty());
    // Only the close button counts as a cancel. The selections ended by a new list and by
    // destroying the view call neither callback.
    EXPECT_EQ(cancels, 1);
}

TEST_F(Collection, TooFewCardsCannotTrapThePlayer) {
    // The minimum of 9 drops to the five cards there are, and the hint then names that one number.
    // In the next case the minimum of 2 can be met, so the maximum of 9 is worded as it was given.
    EXPECT_EQ(Pick(9, 12)->DefaultHint(), "请选择 5 张卡牌");
    EXPECT_EQ(Pick(2, 9)->DefaultHint(), "请选择 2 到 9 张卡牌");
    Pick(9, 9);
    PressCells({0, 1, 2, 3, 4});
    Press("CollectionConfirm");
    EXPECT_THAT(answers, ElementsAre(cards));
}

TEST_F(Collection, ThePickDialogBlocksWhatIsBeneathItAndItsCallbackMayOpenTheNext) {
    Kit::Button(Canvas::Create("Hud", CanvasOrder::kTopBar), "Beneath", "", At(Anchor::kTopLeft, Vec2(0), {20, 20}));
    // A minimum of 0 lets the dialog be confirmed with no pick. The callback opens another
    // selection while the first is finishing, so the closing steps of the first must not close the
    // second.
    view->OpenForSelection(cards, [this] { Pick(1, 1); }, SortType::Default, 0);
    EXPECT_THAT(Clickable(), Not(testing::Contains("Beneath")));
    Press("CollectionConfirm");
    PressCells({2});
    Press("CollectionConfirm");
    EXPECT_THAT(answers, ElementsAre(CardList{cards[2]}));
}

TEST_F(Collection, SortsPutAbsentCardsLastAndFiltersDropThem) {
    const auto epic = DefineCard(CardType{1}, CardRarity::Epic);
    // The filter dereferences its card, so the view has to drop absent cards before it asks.
    const auto isEven = [](const Shared<Card>& card) { return static_cast<int>(card->cardData->CardType) % 2 == 0; };
    const auto reversed = [](const CardList& list) { return CardList(list.rbegin(), list.rend()); };
    // The reordering function turns the list into 0, epic, null, 2. By rarity epic then moves
    // behind card 2, and the null goes last under either sort.
    view->Display({cards[2], nullptr, epic, cards[0]}, SortType::ByRarity, reversed, nullptr, "", {{"even", isEven}});
    EXPECT_THAT(view->DisplayList(), ElementsAre(cards[0], cards[2], epic, nullptr));
    view->Resort(SortType::ByType);
    EXPECT_THAT(view->DisplayList(), ElementsAre(cards[0], epic, cards[2], nullptr));
    // Cell 3 holds the absent card here, and pressing it must do no harm.
    Press("Cell3");
    view->Resort(SortType::Default);
    // Custom filters count from 1, so this picks "even". The result 0, 2 follows the reordered
    // list, not the 2, 0 that was passed in.
    view->ApplyCustomActive(1);
    EXPECT_THAT(view->DisplayList(), ElementsAre(cards[0], cards[2]));
}

TEST_F(Collection, TheAtlasScrollsThroughItsCardsWithCellsForTheVisibleOnesOnly) {
    DefineCards(210);
    atlas->OpenSelector();
    Press("AtlasPlants");
    std::set<CardType> seen;
    // The pointer has to be over the list for the injected scrolling to reach it.
    Hover({400, 200});
    for (int notch = 0; notch < 100; ++notch) {
        const auto cells = view->Object()->GetAllInChildren<UICardDriver>();
        // The limit is checked at each scroll position and counts inactive cells too, so cells
        // must be reused or removed while scrolling and not just hidden.
        ASSERT_LE(Count(cells), 28);
        for (const auto& cell : cells) {
            if (cell->IsActiveAndEnabled()) seen.insert(cell->MergeFormulaCardType());
        }
        Input::InjectScroll(-1);
        Step(4);
    }
    EXPECT_EQ(Count(seen), 210);
    EXPECT_THAT(Clickable(), testing::Contains("Cell209"));

    Tap(Key::Escape);
    EXPECT_THAT(view->Object()->GetAllInChildren<UICardDriver>(), IsEmpty());
    EXPECT_EQ(MyInput::CurrentHandleName(), "Atlas");
}

TEST_F(Collection, ThePlantPagesFiltersAreMadeWhenItIsFirstOpened) {
    DefineFormula(CardType{0}, CardType{1}, CardType{2});
    atlas->OpenSelector();
    Press("AtlasPlants");
    // This formula comes after the page's first opening, so card 3 must not join the filter. Only
    // card 2, the product of the earlier formula, is shown.
    DefineFormula(CardType{0}, CardType{2}, CardType{3});
    Tap(Key::Escape);
    Press("AtlasPlants");
    Press("CollectionFilter");
    Press("CollectionFilter2");
    std::vector<CardType> shown;
    for (const auto& card : view->DisplayList()) shown.push_back(card->cardData->CardType);
    EXPECT_THAT(shown, ElementsAre(CardType{2}));
}

TEST_F(Collection, TheRelicPageCanShowBossRelicsAlone) {
    DefineRelic(ItemType::Scallion);
    DefineRelic(ItemType::Cola)->IsBossItem = true;
    atlas->OpenSelector();
    Press("AtlasRelics");
    EXPECT_TRUE(Scene::FindObject("Relic_Scallion"));
    Press("CollectionFilter");
    Press("CollectionFilter1");
    EXPECT_FALSE(Scene::FindObject("Relic_Scallion"));
    EXPECT_TRUE(Scene::FindObject("Relic_Cola"));
}

TEST_F(Collection, ARelicCellWithoutADefinitionShowsItsTypeAloneAndNoTooltip) {
    const auto hud = Canvas::Create("Hud");
    const auto cell = UIRelicDisplayItem::Build(hud->Object(), ItemType::Scallion);
    const auto background = cell->Object()->Get<UiImage>();
    const Color templateColor = background->color;
    EXPECT_EQ(cell->Object()->GetInChildren<Text>()->GetText(), "Scallion");
    const auto images = cell->Object()->GetAllInChildren<UiImage>();
    // The background is the one image left active, so a relic without a definition shows no empty
    // picture over it.
    EXPECT_EQ(std::ranges::count_if(images, [](const auto& image) { return image->IsActiveAndEnabled(); }), 1);
    EXPECT_EQ(background->color, templateColor);
    EXPECT_THAT(cell->GetMessage(), IsEmpty());
    Hover({400, 225});
    StepSeconds(0.5f);
    EXPECT_FALSE(Describer::TryGetMainWindow() && Describer::MainWindow()->IsActiveAndEnabled());
}

// The formula panel's rows, the grey ones that make the card shown marked "makes ".
std::vector<std::string> FormulaRows() {
    std::vector<std::string> texts;
    for (const auto& row : Scene::FindComponents<MergeFormulaContent>()) {
        std::string text = row->backGroundImage->color == Colors::kWhite ? "" : "makes ";
        // Type numbers are joined without a separator, so the strings are clear only for types
        // below 10. Cards 0 and 1 making 2 read as "012".
        for (const auto& card : row->cards) text += std::to_string(static_cast<int>(card->MergeFormulaCardType()));
        texts.push_back(text);
    }
    return texts;
}

TEST_F(Collection, ACardMadeTwoWaysShowsBothRecipesGrey) {
    DefineFormula(CardType{0}, CardType{1}, CardType{2});
    DefineFormula(CardType{3}, CardType{4}, CardType{2});
    DefineFormula(CardType{0}, CardType{2}, CardType{3});
    view->Display(cards);
    Press("Cell2");
    // In "203" the card shown leads its partner 0 and the product 3, although the formula was
    // defined with 0 first.
    EXPECT_THAT(FormulaRows(), testing::UnorderedElementsAre("makes 012", "makes 342", "203"));
}

TEST_F(Collection, AClickOpensACardsFormulasWhichLeadOnAndBack) {
    const auto rows = FormulaRows;
    DefineFormula(CardType{0}, CardType{2}, CardType{3});
    DefineFormula(CardType{0}, CardType{1}, CardType{2});
    const auto panel = MergeFormulaPanel::Instance();
    view->Display(cards);
    Press("Cell4");
    // Card 4 is in no formula, so the click leaves the panel without a card.
    EXPECT_FALSE(panel->CurrentCardType());
    Press("Cell2");
    // The recipe that makes the card comes first although it was defined second.
    EXPECT_THAT(rows(), ElementsAre("makes 012", "203"));

    // The first card of row 1 is card 2, which is already shown, so this press must leave no step
    // to go back to. Card 1 from row 0 does leave one, and a single FormulaBack uses up the
    // history.
    Press("Formula1A");
    Press("Formula0B");
    EXPECT_THAT(rows(), ElementsAre("102"));
    Press("FormulaBack");
    EXPECT_EQ(panel->CurrentCardType(), CardType{2});
    EXPECT_THAT(Clickable(), Not(testing::Contains("FormulaBack")));
    Tap(Key::Escape);
    EXPECT_FALSE(panel->CurrentCardType());
    EXPECT_TRUE(view->IsOpen());
}

} // namespace
