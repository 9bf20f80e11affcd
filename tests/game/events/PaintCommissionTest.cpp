/*
 * Plays a painting commission through the game's own panels, then compares the result text, the
 * money and the painted cards in the deck. A test first requests the commission, by an event
 * choice or through EventEffectBridge. Paint relies on that request, since it starts at the card
 * panel and clicks on through canvas and result.
 */
#include "engine/ui/Text.h"
#include "game/events/EventTest.h"
#include "game/events/bridge/EventEffectBridge.h"
#include "game/services/input/MyInput.h"
#include "game/sketch/CustomCardArtDatabase.h"

namespace {

using testing::HasSubstr;

class PaintCommission : public EventTest {
protected:
    static const CardDataList& Deck() { return RogueManager::Instance()->player->Inventory()->CardList(); }
    static auto PaintedCards() { return std::ranges::count_if(Deck(), &CardData::HasCustomArt); }

    // Picks the first card and leaves the drawing panel by that button. Gives the texts of the result.
    std::string Paint(std::string_view button) {
        game.Idle();
        game.Click("Cell0");
        game.Click("CollectionConfirm");
        game.Idle();
        game.Click("SketchCanvas");
        game.Click(button);
        game.Idle();
        std::string result;
        // The texts are read before Choose(0) answers the panel, and are joined with nothing
        // between them.
        for (const auto& text : GameEventPanel::Instance()->Object()->GetAllInChildren<Text>())
            result += text->GetText();
        Choose(0);
        EXPECT_TRUE(MyInput::IsEnabled());
        return result;
    }
};

TEST_F(PaintCommission, ThePaintingStaysOnThatOneCardAndIsPaidFor) {
    const int money = Data().Money();
    Show("graffiti_commission");
    Choose(0);
    const std::string result = Paint("SketchConfirm");
    // The brackets hold the number to its full length: a gain of 5 looks for >5<, which >15< does
    // not contain.
    EXPECT_THAT(result, HasSubstr(fmt::format(">{}<", Data().Money() - money)));
    EXPECT_THAT(Data().Money() - money, testing::AllOf(testing::Ge(1), testing::Le(100)));
    EXPECT_EQ(PaintedCards(), 1);
    EXPECT_TRUE(CustomCardArtDatabase::GetSprites(CardType::Sunflower).empty());
}

TEST_F(PaintCommission, TheVerdictGoesByTheReward) {
    // The larger bound comes first. The first row pays at most 29 and the second exactly 30, so
    // the verdict has to change between those two sums.
    for (const auto& [bound, otherBound, words] :
         {std::tuple(29, 20, "颜色挺丰富"), {30, 30, "有点抽象"}, {60, 60, "艺术感"}, {90, 90, "代笔"}}) {
        const int money = Data().Money();
        EventEffectBridge::RequestPaintCardAndGainRandomMoney(bound, otherBound);
        EXPECT_THAT(Paint("SketchConfirm"), HasSubstr(words));
        EXPECT_THAT(Data().Money() - money, testing::AllOf(testing::Ge(otherBound), testing::Le(bound)));
    }
}

TEST_F(PaintCommission, NoPaintingNoPay) {
    const int money = Data().Money();
    EventEffectBridge::RequestPaintCardAndGainRandomMoney();
    EXPECT_THAT(Paint("SketchCancel"), HasSubstr("绘画中断"));
    EXPECT_EQ(PaintedCards(), 0);

    // With the whole deck marked as enemies no card can be picked, so the request has to end by
    // itself and leave input enabled.
    for (const auto& card : Deck()) card->IsEnemy = true;
    EventEffectBridge::RequestPaintCardAndGainRandomMoney();
    game.Step(3);
    EXPECT_TRUE(MyInput::IsEnabled());
    EXPECT_EQ(Data().Money(), money);
}

} // namespace
