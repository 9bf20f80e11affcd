/*
 * Drives the battle's panels the way a player does, by clicking, hovering and pressing keys
 * through game, and checks what is then on the screen. Objects are found by name, so the names of
 * buttons and cells are part of what the tests rely on. Waits and steps between the actions give
 * windows and tweens time to run before the next look. Some tests start the battle themselves,
 * while others raise its events by hand to reach a state that play would take longer to produce.
 */
#include <set>

#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/HandManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/card_ui/formula/MergeFormulaContent.h"
#include "game/card_ui/hover/HoverUI.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/ConfirmUI.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"
#include "support/Battle.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class BattlePanels : public Battle {
protected:
    // The wait gives the window that the click opens time to appear, so that a following Press can
    // find its buttons by name.
    void Press(const std::string& name) {
        game.Click(name);
        game.Wait(0.3f);
    }
};

// Of the units on the board only the seed gets a detect button: the enemy has a formula but is no
// plant, and the last plant has none. The twin needs nothing but seeds, so it is listed before the
// result that needs the stranger, although its formula was defined later.
TEST_F(BattlePanels, TheDetectModeOffersPlantsWithFormulasAndListsWhatTheDeckCanMakeFirst) {
    const CardType seed = DefinePlant();
    const CardType stranger = DefinePlant();
    const CardType outOfReach = DefinePlant();
    const CardType twin = DefinePlant();
    const CardType enemy = DefineEnemy();
    setup.deck = {seed};
    DefineFormula(seed, stranger, outOfReach);
    DefineFormula(seed, seed, twin);
    DefineFormula(enemy, enemy, stranger);
    Place({.row = 1, .col = 1}, seed, false);
    Place({.row = 3, .col = 3}, enemy, true);
    Plant({.row = 1, .col = 2});

    Press("FormulaButton");
    EXPECT_THAT(GameSession::Clickable(), Contains(StartsWith("Detect_")).Times(1));
    Press("Detect_" + EnumName(seed));
    std::vector<CardType> outputs;
    // The last card of a row is the result of its formula.
    for (const auto& row : Scene::FindComponents<MergeFormulaContent>())
        outputs.push_back(row->cards.back()->MergeFormulaCardType());
    EXPECT_THAT(outputs, ElementsAre(twin, outOfReach));
    Press("FormulaClose");
    EXPECT_TRUE(MyInput::IsEnabled());
}

TEST_F(BattlePanels, CoversExplainThemselvesAgainAfterATurnThatNeverEnded) {
    Cell({.row = 2, .col = 2})->SetCover(GridCoverType::Lotus);
    const auto hover = Scene::FindComponent<Game::UI::HoverUI>();
    // Raises the start of a battle by hand and no turn end after it, which leaves the explanations
    // off. The pointer then stays where it is, so the panel that shows up later is due to
    // OnBattleInit alone.
    hover->StartRoutine(EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleStartCoroutine>());
    game.Wait(2);
    game.Hover(GameSession::PointOf("Cell_2_2"));
    game.Step(2);
    EXPECT_FALSE(Scene::FindObject("HoverPanel"));
    EventMgr::Trigger<EventDefine_Game::OnBattleInit>();
    game.Step(2);
    EXPECT_TRUE(Scene::FindObject("HoverPanel"));
}

TEST_F(BattlePanels, TheSunAndEveryPileExplainThemselves) {
    Begin();
    for (const char* name : {"Sun", "DrawPile", "DiscardPile", "ExhaustPile"}) {
        game.Hover(GameSession::PointOf(name));
        game.Wait(0.1f);
        const auto window = Describer::TryGetMainWindow();
        EXPECT_TRUE(window && window->IsActiveAndEnabled()) << name;
    }
}

TEST_F(BattlePanels, ACardFliesIntoTheButtonOfItsOwnPile) {
    const auto card = PlantCard().card;
    const auto flights = CardTweenPanel::Instance();
    for (const auto& [anchor, name] : {std::pair{CardTweenPanel::DrawPilePos, "DrawPile"},
                                       {CardTweenPanel::DiscardPilePos, "DiscardPile"},
                                       {CardTweenPanel::ExhaustPilePos, "ExhaustPile"}}) {
        flights->CardEnterPileTween(card, CardTweenPanel::kSpreadCentre, anchor, 0);
        // Looks 0.05 seconds before the flight ends, when the image still exists and should be
        // almost at its button.
        game.Wait(CardTweenPanel::GetCardEnterPileTweenTotalDuration(0) - 0.05f);
        const auto image = flights->Object()->GetInChildren<UICardDriver>();
        ASSERT_TRUE(image) << name;
        const Vec2 button = Canvas::PositionOf(Scene::FindObject(name));
        EXPECT_LT(glm::distance(Vec2(image->Object()->Position()), button), 10) << name;
        // Runs past the end of the flight, so that the next round does not find this image in
        // place of its own.
        game.Wait(0.2f);
    }
}

TEST_F(BattlePanels, OnePressOfEscapeClosesOneWindow) {
    Press("AtlasButton");
    Press("AtlasRelics");
    // The third window on the stack. Each press must uncover the handle just below, so the list
    // names what is left after one, two and three presses.
    ConfirmUI::Instance()->ShowConfirmWindow("?", nullptr);
    for (const char* beneath : {"UI", "Atlas", ""}) {
        game.Press(Key::Escape);
        EXPECT_EQ(MyInput::CurrentHandleName(), beneath);
    }
}

TEST_F(BattlePanels, ACoveredCellExplainsItselfWhileItIsHovered) {
    Cell({.row = 2, .col = 2})->SetCover(GridCoverType::Lotus);
    game.Hover(GameSession::PointOf("Cell_2_2"));
    game.Step(2);
    EXPECT_TRUE(Scene::FindObject("HoverPanel"));
    // A neighbouring cell without a cover: moving there has to take the panel away.
    game.Hover(GameSession::PointOf("Cell_2_1"));
    game.Step(2);
    EXPECT_FALSE(Scene::FindObject("HoverPanel"));
}

// The tooltip of the card picked to play hides none of the cells that it may be aimed at, nor the card.
TEST_F(BattlePanels, ThePickedCardsTooltipHidesNoCell) {
    // All three sizes have the same 16:9 shape and differ in scale, so a tooltip placed in the
    // wrong units would miss its spot in at least some of them.
    for (const Vec2Int& window : {Vec2Int(960, 540), Vec2Int(1280, 720), Vec2Int(2048, 1152)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Screen::SetSize(window);
        game.EnterBattle("court_weak_1");
        game.Idle();
        const auto picked = HandManager::Instance()->Drivers().front();
        game.Click(GameSession::Find(picked->Object()).value().point);
        game.Wait(0.8f);
        // The card's place is looked up anew for every use, because a picked card need not stay
        // where it was clicked.
        game.Hover(GameSession::Find(picked->Object()).value().point);
        game.Wait(1);
        ASSERT_TRUE(Describer::TryGetMainWindow() && Describer::MainWindow()->IsActiveAndEnabled());
        const Rect shown = RectOf(Describer::MainWindow()->Object())->CanvasRect();
        std::set<std::string> hidden;
        // Samples the tooltip's area in steps of a tenth and casts a ray from each point onto the
        // grid layer. A cell that is hit there lies beneath the tooltip; the set names it once
        // however many points hit it.
        for (float x = 0; x <= 1; x += 0.1f) {
            for (float y = 0; y <= 1; y += 0.1f) {
                const Vec2 point = Canvas::CanvasToScreen(shown.Min() + shown.Size() * Vec2(x, y));
                if (const auto cell = Physics::RaycastScreen(point, Layer::Grid).object) hidden.insert(cell->name);
            }
        }
        EXPECT_THAT(hidden, testing::IsEmpty());
        // The tooltip's rectangle is in canvas units and the card's point in screen pixels, hence
        // the conversion.
        EXPECT_FALSE(shown.Contains(Canvas::ScreenToCanvas(GameSession::Find(picked->Object()).value().point)));
        game.Click(GameSession::Find(picked->Object()).value().point, kRightButton);
    }
    // The size belongs to the screen and not to this test, so later tests would otherwise run in
    // the last window.
    Screen::SetSize(Screen::kDefaultSize);
}

} // namespace
