// Card faces of every kind: close up, on a canvas, and in the states that they take on the board.

#include "drive/FullBoard.h"
#include "drive/shots/Shots.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/cards/Rules.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/cards/view/UICardDriver.h"

namespace {

constexpr int kColumns = 5;

// Ten cards, which fill exactly two rows of kColumns.
std::vector<Shared<Card>> Samples() {
    std::vector<Shared<Card>> cards;
    using enum CardType;
    for (const CardType type :
         {Sunflower, Podslinger, IronChestnut, Upas, TwinPod, SunSlash, ThickLenses, Lawn, Wither}) {
        cards.push_back(CardFactory::CreateCard(type));
    }
    cards.push_back(CardFactory::CreateCard(JellyfishZombie, true));
    return cards;
}

// In rows about the origin, one unit apart.
Vec2 PlaceOf(int index) {
    // Index 0 lands at (-2, 0.5) and index 7 at (0, -0.5). The 2 centres a row of five, so it has
    // to change along with kColumns.
    const int row = index / kColumns;
    return Vec2(index % kColumns - 2, 0.5 - row);
}

void TourFaces(GameSession& game, const Snap& snap) {
    game.StartRun();
    const auto cards = Samples();
    // Hung from the camera, so the cards stay in front of it wherever it stands.
    const auto stand = Camera::Main()->Object()->CreateChild("Stand", kForward * 0.7f);
    for (int i = 0; i < Count(cards); ++i) {
        const auto card = CardFactory::CreateCardForDisplay(cards[i], stand)->Object();
        card->SetLocalPosition(Vec3(PlaceOf(i) * Vec2(0.165f, 0.215f), 0));
        card->SetLocalRotation(Euler(-80, 0, 0));
    }
    game.Wait(1);
    snap("table");
    // Clears away the first set, so that it does not show behind the canvas.
    stand->Destroy();

    const auto canvas = Canvas::Create("Stage")->Object();
    for (int i = 0; i < Count(cards); ++i) {
        const auto card = CardFactory::CreateUICardDriver(cards[i], canvas);
        // One unit of PlaceOf becomes a card's size plus a gap of 16.
        RectOf(card->Object())->SetAnchoredPosition(PlaceOf(i) * (CardUIRenderer::kSize + 16.f));
        // The second card shows the selection highlight and the fourth the merge lock; the rest
        // stay plain for comparison.
        card->SetSelectionHighlight(i == 1);
        card->SetMergeLockVisible(i == 3);
    }
    game.Wait(1);
    snap("canvas");
}

void TourStates(GameSession& game, const Snap& snap) {
    SetUpFullBoard(game);
    // The numbers below are places in this list, so they depend on the order in which the full
    // board is laid out. With fewer than 23 cards, at() throws instead of reading past the end.
    const auto cards = GridManager::Instance()->GetAllCardDrivers();
    cards.at(6)->AddDefence(12);
    cards.at(7)->Data().ActualAttackMultiplier = 3;
    cards.at(8)->Skills().AddCardSkill("QuickAttack");
    cards.at(11)->Hurt(8);
    // Three buffs on one card, to show how their marks share the space.
    for (const auto& [buff, layers] : {std::pair{"Venom", 12}, {"Power", 2}, {"Thron", 1}}) {
        cards.at(21)->Skills().AddCardBuff(buff, layers);
    }
    cards.at(22)->CardView()->SetDottedOutlineActive(true);
    game.Wait(2);
    snap("board");

    // The attack, the death and the break run side by side, so that each of the two pictures
    // catches all three, at 0.55 and 0.85 seconds.
    cards.at(12)->StartRoutine(CS_Attack::PlayAttackAnimationAndHit(cards.at(12), cards.at(17), 2));
    cards.at(9)->StartRoutine(cards.at(9)->OnDeadCoroutine());
    cards.at(5)->CardView()->PlayBreakAnimation();
    game.Wait(0.55f);
    snap("blow");
    game.Wait(0.3f);
    snap("ashes");
}

REGISTER_TOUR("card_face", TourFaces);
REGISTER_TOUR("card_state", TourStates);

} // namespace
