/*
 * Plays cards in a running battle and checks where they end up, what they cost and what the board
 * shows meanwhile. The first group goes straight to the battle through Play, while the tests under
 * BattleInput inject mouse, key, touch and scroll events and step frames so that the same battle
 * reacts to them. Probe cards append to the shared static trace, so the order of its entries is
 * the order of events. Tests that change the setup do so before they place a card, and listeners
 * are added before the play or the Begin that should reach them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/Probe.h"
#include "game/battle/states/StateBattle.h"
#include "game/battle/states/StateDefault.h"
#include "game/battle/states/StateDisplay.h"
#include "game/battle/states/StateDraw.h"
#include "game/battle/states/StateObserve.h"
#include "game/battle/view/CellView.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/cards/CardFactory.h"
#include "game/cards/view/CardView.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/settings/UserSetting.h"
#include "game/services/sound/Audio3DManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using CardPlay = ProbedBattle;

TEST_F(CardPlay, ACreatureIsPlantedOnlyWhereItMayStand) {
    setup.field.PlantableRowList = {0};
    setup.sun = 3;
    Plant({0, 1});
    const Unit seed = PlantCard({.cost = 2});
    // The first two spots fail because their row is not in the plantable list, the third because a
    // plant already stands there. The sun is read after all three, so a refused play that charged
    // its price would show up as less than 3.
    for (const Spot refused : {Spot{1, 0}, Spot{4, 0}, Spot{0, 1}}) EXPECT_FALSE(Play(seed, refused)) << refused;
    EXPECT_EQ(Sun(), 3);
    EXPECT_TRUE(Play(seed, {0, 0}));
    EXPECT_EQ(At({0, 0}), seed);
    EXPECT_EQ(Sun(), 1);
    EXPECT_THAT(Hand(), IsEmpty());
}

TEST_F(CardPlay, MergingFromTheHandPaysAndLeavesNothingInThePiles) {
    const CardType part = DefinePlant({.cost = 1});
    const CardType whole = DefinePlant();
    DefineFormula(part, part, whole);
    // Exactly the price of one part, so the payment leaves 0. The other part is placed on the
    // board beforehand and costs nothing here.
    SetSun(1);
    EXPECT_TRUE(Play(Hold(part), Place({0, 0}, part, false)));
    EXPECT_EQ(At({0, 0}).Type(), whole);
    EXPECT_EQ(Sun(), 0);
    EXPECT_THAT(Deck()->GetAllTempCards(), IsEmpty());
    EXPECT_THAT(ExhaustPile(), IsEmpty());
}

TEST_F(CardPlay, ASkillCardIsPaidAndAnnouncedBeforeItsLockedEffect) {
    EventMgr::AddListener<GameEventMessage::OnCardUsed>(
        {this, [this] { trace.push_back(fmt::format("used, {} sun", Sun())); }});
    SetSun(7);
    const Unit skill = ProbeCard("U_ProbeEnemy", {.xCost = true});
    // The probe accepts enemies only, so a plant and an empty cell are both refused. The trace
    // below holds a single pair of entries, which shows that a refused play neither announces the
    // card nor runs its effect.
    EXPECT_FALSE(Play(skill, Plant({0, 0})));
    EXPECT_FALSE(Play(skill, {2, 2}));
    EXPECT_TRUE(Play(skill, Enemy({3, 0})));
    // An X card takes all the sun there is: 7 becomes 0 before the listener reads it, while the
    // effect still sees the 7 that was paid.
    EXPECT_THAT(trace, ElementsAre("used, 0 sun", "X=7 under LOCK"));
    EXPECT_THAT(DiscardPile(), ElementsAre(skill));
}

TEST_F(CardPlay, TwoStepCardsNeedBothTargetsRight) {
    const Unit plant = Named("plant", Plant({0, 0}));
    const Unit enemy = Named("enemy", Enemy({3, 0}));
    const Unit pair = ProbeCard("U_ProbePair");
    const Unit carry = ProbeCard("U_ProbeCarry");
    EXPECT_FALSE(Play(pair, enemy, plant));
    // The probe's own second check takes any card, so this refusal comes from the handling around
    // it: one card cannot serve as both targets.
    EXPECT_FALSE(Play(pair, plant, plant));
    // The second step of this card wants an empty cell, and the enemy stands on its own.
    EXPECT_FALSE(Play(carry, plant, enemy));
    EXPECT_THAT(Hand(), ElementsAre(pair, carry));
    EXPECT_TRUE(Play(pair, plant, enemy));
    EXPECT_TRUE(Play(carry, enemy, Spot{2, 4}));
    EXPECT_THAT(trace,
                ElementsAre("plant>enemy under UBase_HandleTwoCards", "carry under UBase_HandleOneCardAndOneGrid"));
    EXPECT_EQ(At({2, 4}), enemy);
}

TEST_F(CardPlay, ACardThatEndsTheTurnStaysSpent) {
    const Unit skill = ProbeCard("U_ProbeEndTurn").With("Exhaust");
    Named("plant", Plant({0, 0}));
    // The effect ends the turn from inside itself and runs on for another 0.1 seconds. The card
    // must still reach the exhaust pile once and leave the temporary cards, and the plant gets
    // exactly one turn.
    EXPECT_TRUE(Play(skill, {1, 1}));
    EXPECT_THAT(trace, ElementsAre("plant"));
    EXPECT_THAT(ExhaustPile(), ElementsAre(skill));
    EXPECT_THAT(Deck()->GetAllTempCards(), IsEmpty());
    EXPECT_FALSE(Cell({1, 1})->view->IsLineShown());
}

TEST_F(CardPlay, AWinWaitsForTheEffectThatBroughtIt) {
    // With no further waves planned, the enemy placed below is the last one, and its death decides
    // the battle.
    setup.config.turnList = {};
    EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>({this, []() -> Routine {
                                                                              trace.emplace_back("won");
                                                                              return nullptr;
                                                                          }});
    Play(ProbeCard("U_ProbeSlay"), Enemy({3, 0}));
    // Longer than the 3 seconds that the probe waits after the kill. A win announced at the moment
    // of death would stand before "effect over" in the trace.
    game.Wait(4);
    EXPECT_THAT(trace, ElementsAre("effect over", "won"));
}

TEST_F(CardPlay, TheTurnCannotEndBeforeTheBattleIsAnnounced) {
    EventMgr::AddListener<EventDefine_Game::BeforeDrawInitialCard>(
        {this, [] {
             // The state is read straight after the request, so a request that was granted at once
             // would be noted as "ended".
             BattleManager::Instance()->EndMyTurn();
             trace.emplace_back(BattleManager::Instance()->GetFSM().IsCurrentType<StateBattle>() ? "ended" : "refused");
         }});
    Begin();
    EXPECT_THAT(trace, ElementsAre("refused"));
}

// A card's own entrances and the cell's announcement to everyone else are two routines side by side: the cell speaks
// when the card has slid onto it, whether or not the entrances are over. Played from the hand, the entrances follow
// one another once the short lock is over; put straight onto a cell, they all begin at once.
TEST_F(CardPlay, TheCellAnnouncesANewCardWhileItsEntrancesRun) {
    // Replaces the 20 seconds set by the fixture's constructor, so that both entrances finish
    // while the test is looking.
    entranceSeconds = 0.25f;
    Begin();
    EventMgr::AddListener<GameEventMessage::OnCardDisplay>({this, [] { trace.emplace_back("announced"); }});
    // The inner call adds the first entrance class, and the outer one finds it there and adds the
    // second. The order of nesting is therefore the order of the entrances.
    const Unit played = Entering(Entering(PlantCard(), "First"), "Second");
    EXPECT_TRUE(Play(played, {0, 0}));
    EXPECT_THAT(trace, ElementsAre("First enters", "announced", "First is in", "Second enters", "Second is in"));

    trace.clear();
    const Unit summoned = Entering(Entering(CardFactory::CreateCard(DefinePlant(), false), "First"), "Second");
    ASSERT_TRUE(CardFactory::CreateCardAtGrid(summoned.card, 1, 1, false));
    Settle();
    EXPECT_THAT(trace, ElementsAre("First enters", "Second enters", "announced", "First is in", "Second is in"));
}

// The same battle under the player's own hands.
class BattleInput : public ProbedBattle {
protected:
    template <class State>
    bool IsIn() {
        return Manager()->GetFSM().IsCurrentType<State>();
    }
    // The position is projected through the camera as it stands now, so a view that is still
    // moving has to settle first or the pointer ends up beside its target.
    static void PointAt(Vec3 position) {
        Input::InjectMouseMove(Camera::Main()->WorldToScreen(position));
        Step(2);
    }
    static void Press(int button, bool down) {
        Input::InjectMouseButton(button, down);
        Step(2);
    }
    static void Click(Vec3 position, int button = kLeftButton) {
        PointAt(position);
        Press(button, true);
        Press(button, false);
    }
    // Waits before the click because the card's position is read only once, and after it because a
    // click that follows a pick too closely is ignored.
    void Pick(const Unit& held) {
        Settle();
        Click(held->Position());
        Settle();
    }
    // Both events are injected before a frame passes, so the key goes down and up without being
    // held over a step.
    static void Tap(Key key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        Step(3);
    }
    static void Swipe(Vec2 travel) {
        const Vec2 start(640, 330);
        Input::InjectTouch({.position = start, .phase = TouchPhase::Began});
        Step(2);
        Input::InjectTouch({.position = start + travel, .phase = TouchPhase::Ended});
        Step(2);
    }
};

TEST_F(BattleInput, ClicksPickAimAndPlant) {
    const Unit archer = PlantCard({.attack = 1, .range = 2});
    const Unit dear = PlantCard({.cost = 1});
    Pick(dear);
    // With one card already held, clicking another in the hand swaps the pick: dear goes back and
    // archer is held instead, so the hand below lists dear alone.
    Click(archer->Position());
    Click(Cell({0, 2})->Position());
    EXPECT_THAT(Hand(), ElementsAre(dear));
    EXPECT_FALSE(At({0, 2})) << "a click straight after the pick is ignored";
    // From {0, 2} a range of 2 reaches {1, 2} and {2, 2}. The cell at {3, 2} is three steps ahead
    // and stays bare.
    EXPECT_TRUE(Cell({2, 2})->view->IsArrowShown());
    EXPECT_FALSE(Cell({3, 2})->view->IsArrowShown());

    Settle();
    // A click away from the board's cells gives the pick up, and archer returns to its old place
    // before dear.
    Click({0.7f, 0, 0});
    EXPECT_THAT(Hand(), ElementsAre(archer, dear));
    Pick(archer);
    Click(Cell({0, 2})->Position());
    EXPECT_EQ(At({0, 2}), archer);
}

TEST_F(BattleInput, AClickOnACardTheSunCannotPayForShakesItAndChangesNothing) {
    const Unit dear = PlantCard({.cost = 3});
    SetSun(2);
    Settle();
    const auto view = dear->CardView()->Object();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, so 0.99999 lets through a turn of about half a
    // degree.
    const auto atRest = [&view] { return std::abs(glm::dot(view->LocalRotation(), kNoRotation)) > 0.99999f; };
    // The pointer rests on the card before anything is measured, so that a movement caused by
    // hovering is over and a later turn can only come from the click.
    PointAt(dear->Position());
    Settle();
    ASSERT_TRUE(atRest());
    const auto state = Manager()->GetFSM().GetCurrentState();
    Press(kLeftButton, true);
    Press(kLeftButton, false);
    bool turned = false;
    bool heard = false;
    // The shake and the sound both pass quickly, so they are looked for in every one of 20 frames
    // and remembered once seen, instead of being checked at a single moment.
    for (int frame = 0; frame < 20; ++frame) {
        turned = turned || !atRest();
        for (const auto& source : Audio3DManager::Instance()->Object()->GetAllInChildren<AudioSource>()) {
            heard = heard || (source->IsPlaying() && source->clip->Name() == "Sound/error");
        }
        Step();
    }
    EXPECT_TRUE(turned) << "the card shakes";
    EXPECT_TRUE(heard);
    EXPECT_EQ(Manager()->GetFSM().GetCurrentState(), state);
    EXPECT_FALSE(Scene::FindComponent<StateDisplay>()->Selected()) << "nothing is picked";
    EXPECT_THAT(Hand(), ElementsAre(dear));
    EXPECT_EQ(Sun(), 2);
    Settle();
    EXPECT_TRUE(atRest());
}

TEST_F(BattleInput, OnlyTheChosenCardKeepsAnOutlineWhileTheEffectRuns) {
    const Unit chosen = Enemy({3, 0});
    const Unit other = Enemy({3, 2});
    const Unit skill = ProbeCard("U_ProbeEnemy");
    Pick(skill);
    PointAt(other->Position());
    ASSERT_TRUE(other->CardView()->IsDottedOutlineActive());
    Click(chosen->Position());
    EXPECT_TRUE(chosen->CardView()->IsDottedOutlineActive());
    // The probe's effect lasts half a second, so these few frames still fall inside it. Pointing
    // at the other enemy lit its outline while a target was being chosen, and must not do so now.
    PointAt(other->Position());
    EXPECT_FALSE(other->CardView()->IsDottedOutlineActive());
    Settle();
    EXPECT_EQ(trace.size(), 1u) << "the effect ran once";
    EXPECT_FALSE(chosen->CardView()->IsDottedOutlineActive());
}

TEST_F(BattleInput, LeavingTheHandViewCancelsAPickWithAllItsMarks) {
    const Unit plant = Plant({0, 0});
    // Space ends the turn, which would send an ordinary card to the discard pile. Retain keeps it
    // in the hand, so both rounds can expect the same hand.
    const Unit carry = ProbeCard("U_ProbeCarry").With("Retain");
    for (const Key leave : {Key::S, Key::Space}) {
        Pick(carry);
        // Completes only the first of the card's two steps. The line to the pointer exists while
        // the cell is still to be chosen, which is the state that leaving has to clear up.
        Click(plant->Position());
        ASSERT_TRUE(Scene::FindObject("Indicator"));
        PointAt(Cell({1, 4})->Position());
        const Vec3 tip = Scene::FindObject("Indicator")->Get<LineRenderer>()->points.back();
        EXPECT_LT(glm::distance(tip, Cell({1, 4})->Position()), 0.03f) << "the line follows the pointer";
        Tap(leave);
        EXPECT_FALSE(IsIn<StateDisplay>());
        EXPECT_THAT(Hand(), ElementsAre(carry));
        EXPECT_FALSE(Scene::FindObject("Indicator"));
        EXPECT_FALSE(plant->CardView()->IsDottedOutlineActive());
        EXPECT_FALSE(Cell({1, 1})->view->IsLineShown());
    }
}

TEST_F(BattleInput, DraggingMergesOrMovesForFreeUnlessTheViewIsLeft) {
    const CardType part = DefinePlant({.cost = 2});
    // Only the merged plant has this skill. The plain part below goes back when it is dropped on
    // an empty cell, whereas the whole stays where it is dropped.
    const CardType whole = DefinePlant({.skills = {"活动根须"}});
    DefineFormula(part, part, whole);
    const Unit dragged = Place({0, 0}, part, false);
    Place({1, 3}, part, false);
    const auto drag = [this](Spot from, Spot to, std::optional<Key> interruption = std::nullopt) {
        PointAt(Cell(from)->Position());
        Press(kLeftButton, true);
        PointAt(Cell(to)->Position());
        // A dragged card still belongs to the cell it came from, so it is looked up there although
        // it is drawn at the pointer.
        EXPECT_NEAR(At(from)->Position().x, Cell(to)->Position().x, 0.01f) << "the card follows the pointer";
        Step(5);
        EXPECT_FALSE(Describer::MainWindow()->Object()->IsActiveSelf()) << "and brings no tooltip along";
        // Leaves the view while the button is still down. The release that follows must then find
        // nothing to drop.
        if (interruption) Tap(*interruption);
        Press(kLeftButton, false);
        // Back to the hand view, so that every drag starts from the same camera whether or not it
        // was interrupted.
        Tap(Key::W);
        Settle();
    };
    drag({0, 0}, {2, 2});
    // The target holds a matching part, so without the interruption this drop would merge, as the
    // same drag does further down.
    drag({0, 0}, {1, 3}, Key::S);
    EXPECT_EQ(At({0, 0}), dragged);
    EXPECT_LT(glm::distance(dragged->Position(), Cell({0, 0})->Position()), 0.001f);
    drag({0, 0}, {1, 3});
    EXPECT_FALSE(At({0, 0}));
    drag({1, 3}, {2, 2});
    EXPECT_EQ(At({2, 2}).Type(), whole);
    EXPECT_EQ(Sun(), 0);
}

TEST_F(BattleInput, ACardWithoutATargetIsPlayedOnceItIsFarEnoughToTheRight) {
    const Unit skill = ProbeCard("U_ProbeAll");
    // The limit lies between the two values. At 0.19 the card returns to the hand, which the
    // second round checks first, and at 0.21 it is played, so the trace ends with one entry.
    for (const float x : {0.19f, 0.21f}) {
        EXPECT_THAT(Hand(), ElementsAre(skill));
        Pick(skill);
        EXPECT_TRUE(Cell({1, 1})->view->IsLineShown());
        skill->Object()->SetPosition({x, 0.1f, 0.7f});
        Click(Cell({1, 1})->Position());
        Settle();
        EXPECT_FALSE(Cell({1, 1})->view->IsLineShown());
    }
    EXPECT_THAT(trace, ElementsAre("all under LOCK"));
    EXPECT_THAT(DiscardPile(), ElementsAre(skill));
}

TEST_F(BattleInput, ACardThatDiesUnderThePointerTakesItsArrowsAlong) {
    for (const bool fades : {true, false}) {
        const Unit enemy = Enemy({3, 1}, {.attack = 1});
        enemy->DieWithAnimation = fades;
        PointAt(enemy->Position());
        ASSERT_TRUE(Cell({2, 1})->view->IsArrowShown());
        enemy->Hurt(99);
        // Five frames are enough for the arrows and the card's hit area to go, even in the round
        // where the dying card is still fading.
        Step(5);
        EXPECT_FALSE(Cell({2, 1})->view->IsArrowShown()) << fades;
        EXPECT_FALSE(Physics::RaycastPointer(Layer::Card)) << fades;
        // Both rounds use the same cell, so the pointer leaves it first and the next enemy is
        // pointed at afresh.
        PointAt(Cell({0, 4})->Position());
    }
}

// Each layout is placed for its own view, and the fan lies below the hand view's sight.
TEST_F(BattleInput, TheHandStaysInViewWhenTheCameraSettingChanges) {
    const Unit held = PlantCard();
    for (const Key view : {Key::S, Key::W}) {
        Tap(view);
        Settle();
        // Measured before the camera setting is touched: the setting may move the camera, but not
        // the card.
        const Vec3 place = held->Position();
        for (const bool fixed : {true, false}) {
            UserSetting::SetIsCameraFixed(fixed);
            Settle();
            const Vec2 seen(Camera::Main()->WorldToScreen(held->Position()));
            EXPECT_TRUE(glm::all(glm::greaterThan(seen, Vec2(0))) &&
                        glm::all(glm::lessThan(seen, Vec2(Screen::Size()))))
                << "fixed " << fixed << " in the " << (view == Key::W ? "hand" : "board") << " view";
        }
        EXPECT_LT(glm::distance(held->Position(), place), 0.001f);
    }
}

// A window taller than 16:9 sees more above and below the board; the fanned hand stays about as near the bottom edge
// as in a 16:9 one, instead of over a band of empty table, and is still planted by pointing.
TEST_F(BattleInput, ATallerWindowKeepsTheFannedHandNearItsBottomEdge) {
    const Unit held = PlantCard();
    const auto abovePixels = [&held](Vec2Int window) {
        Screen::SetSize(window);
        Step(2);
        return Camera::Main()->WorldToScreen(held->Position()).y;
    };
    Tap(Key::S);
    Settle();
    const float wide = abovePixels({1280, 720});
    const float tall = abovePixels({1024, 768});
    EXPECT_GT(tall, 0);
    // Window height alone accounts for a factor of 768 / 720, about 1.07. A card 100 pixels up in
    // the wide window may thus be up to 120 pixels up in the tall one.
    EXPECT_LT(tall, wide * 1.2f);
    EXPECT_NEAR(abovePixels({1280, 720}), wide, 0.5f) << "and a 16:9 window is as it was";

    Screen::SetSize({1024, 768});
    Pick(held);
    Click(Cell({1, 1})->Position());
    EXPECT_EQ(At({1, 1}), held);
    // The window size is not part of the battle and would otherwise carry over into the next test.
    Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(BattleInput, TheEnemyViewShowsRangesAndMayEndTheTurn) {
    const Unit enemy = Named("enemy", Enemy({3, 1}, {.attack = 1}));
    Manager()->GetFSM().SwitchState<StateObserve>();
    Settle();
    PointAt(enemy->Position());
    EXPECT_TRUE(Cell({2, 1})->view->IsArrowShown());
    // Space works from this view too: the enemy acts once and the battle returns to the hand view.
    Tap(Key::Space);
    Settle();
    EXPECT_THAT(trace, ElementsAre("enemy"));
    EXPECT_TRUE(IsIn<StateDisplay>());
}

TEST_F(BattleInput, OneOfThreeOfferedCardsJoinsTheHandAndThePileIsRefilledInOrder) {
    std::vector<Unit> cards;
    for (int i = 0; i < 4; ++i) cards.emplace_back(CardFactory::CreateCard(DefinePlant()));
    for (const int i : {0, 1}) Deck()->PutCardIntoDiscardPile(cards[i].card);
    // Entering this state with an empty draw pile refills it from the discard pile in the same
    // order, and then moves on to the default state by itself.
    const auto pileView = Manager()->GetFSM().SwitchState<StateDraw>();
    EXPECT_THAT(DrawPile(), ElementsAre(cards[0], cards[1]));
    EXPECT_TRUE(IsIn<StateDefault>());

    for (const int i : {2, 3}) Deck()->PutCardIntoDiscardPile(cards[i].card);
    // Cards come off the back of the pile: 1, then 0, then 3 after 2 and 3 have been put back in.
    // Option 1 counts from zero and is card 0, so 1 and 3 are discarded and 2 remains.
    pileView->OfferCards();
    game.Wait(1);
    game.Click("DrawOption1");
    Settle();
    EXPECT_THAT(Hand(), ElementsAre(cards[0]));
    EXPECT_THAT(DrawPile(), ElementsAre(cards[2]));
    EXPECT_THAT(DiscardPile(), ElementsAre(cards[1], cards[3]));
}

TEST_F(BattleInput, SwipesSwitchTheViewLikeKeysAndAreGatedLikeThem) {
    Begin();
    // The first is one pixel short of the 80 that count as a swipe. The second is long enough but
    // goes as far sideways as down.
    for (const Vec2& noSwipe : {Vec2(0, -79), Vec2(100, -100)}) Swipe(noSwipe);
    // While this handle is held, the swipe, the key and the direct request to end the turn must
    // all be ignored. The state is checked once after all of them, since any that got through
    // would have left the hand view.
    MyInput::Handle("Dialog");
    Swipe({0, -200});
    Tap(Key::Space);
    Manager()->EndMyTurn();
    MyInput::ReturnHandle("Dialog");
    EXPECT_TRUE(IsIn<StateDisplay>());

    Swipe({0, -80});
    EXPECT_TRUE(IsIn<StateDefault>());
    Swipe({0, 80});
    EXPECT_TRUE(IsIn<StateDisplay>());
    Input::InjectScroll(-1);
    Step(2);
    EXPECT_TRUE(IsIn<StateDefault>());
}
