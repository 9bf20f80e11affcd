// The panels that lie over a run, and the screen effects.

#include "drive/shots/Shots.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/battle/GridManager.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/card_ui/collection/UICardDisplayManager.h"
#include "game/card_ui/description/Describer.h"
#include "game/card_ui/hover/CardHoverPanelInfo.h"
#include "game/card_ui/hover/HoverUI.h"
#include "game/card_ui/hud/DrawCardUI.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/description/DescriberMessage.h"
#include "game/cards/view/UICardDriver.h"
#include "game/effects/ConfirmUI.h"
#include "game/effects/FloatTextUI.h"
#include "game/effects/PopTextPanel.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/effects/camera/ScreenVolumes.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

constexpr float kFadeSeconds = 1;

// Moves the pointer away after the click, so that the panel is pictured without a hovered button
// or a tooltip.
void ClickAndWait(GameSession& game, const char* name) {
    game.Click(name);
    game.Hover(Vec2(1));
    game.Wait(kFadeSeconds);
}

// Leaves the pointer on the target, for pictures that need its tooltip.
void Rest(GameSession& game, const char* name) {
    game.Hover(GameSession::PointOf(name));
    game.Wait(kFadeSeconds);
}

// The card with the longest tooltip of those that preview another.
Shared<Card> WordiestCard() {
    Shared<Card> wordiest;
    std::size_t most = 0;
    for (const auto& [type, config] : ConfigLoader::CardConfigsDic) {
        const auto card = CardFactory::CreateCard(type);
        const auto lines = card->describer->GetDescriberMessage();
        // Only a strictly longer description replaces the best so far, so the first of equals
        // stays. Cards that preview no other are passed over; if none did, the result would be
        // null.
        if (lines.size() <= most || std::ranges::none_of(lines, &DescriberMessage::IsCardMessage)) continue;
        most = lines.size();
        wordiest = card;
    }
    return wordiest;
}

void TourTooltips(GameSession& game, const Snap& snap) {
    game.StartRun();
    const auto card = CardFactory::CreateUICardDriver(WordiestCard(), Canvas::Create("Stage")->Object())->Object();
    // Rest looks its target up by name, so the card needs one of its own.
    card->name = "Described";
    for (const auto& [name, anchor] : {std::pair{"centre", Anchor::kCenter},
                                       {"left", Anchor::kLeft},
                                       {"right", Anchor::kRight},
                                       {"top", Anchor::kTop},
                                       {"bottom", Anchor::kBottom}}) {
        // The same card is moved to the centre and to each edge, where its tooltip has to find
        // room on a different side.
        RectOf(card)->Place(At(anchor, Vec2(0), CardUIRenderer::kSize));
        Rest(game, "Described");
        snap(name);
    }
    Rest(game, "Sanity");
    snap("sanity");
}

void TourAtlas(GameSession& game, const Snap& snap) {
    game.StartRun();
    ClickAndWait(game, "AtlasButton");
    snap("selector");
    for (const auto& [name, button] :
         {std::pair{"plants", "AtlasPlants"}, {"zombies", "AtlasZombies"}, {"skills", "AtlasSkills"}}) {
        // Each collection is closed again before the next round, which needs the selector's
        // buttons.
        ClickAndWait(game, button);
        snap(name);
        ClickAndWait(game, "CollectionClose");
    }
    ClickAndWait(game, "AtlasRelics");
    Rest(game, "Relic_Scallion");
    snap("relics");
}

void TourDeck(GameSession& game, const Snap& snap) {
    game.StartRun();
    ClickAndWait(game, "DeckButton");
    snap("collection");
    // Goes from a card to its formulas, and from the first formula's output to the formulas of
    // that card in turn.
    ClickAndWait(game, "Cell0");
    snap("formulas");
    ClickAndWait(game, "Formula0Output");
    snap("formulas_onward");
    ClickAndWait(game, "FormulaClose");

    const auto deck = RogueManager::Instance()->GetPlayerCardInventory()->GetCard();
    // Opened with no callback: the tour needs only the look of two picked cards, and nothing is
    // done with the choice.
    UICardDisplayManager::Instance()->OpenForSelection(deck, nullptr, UICardDisplayManager::SortType::ByType, 1, 3);
    game.Wait(kFadeSeconds);
    ClickAndWait(game, "Cell1");
    ClickAndWait(game, "Cell4");
    snap("pick");
    ClickAndWait(game, "CollectionConfirm");

    ConfirmUI::Instance()->ShowConfirmWindow("确定要放弃这次旅程吗？", nullptr);
    game.Wait(kFadeSeconds);
    snap("confirm");
    // The window has to go before the flights below are pictured.
    ClickAndWait(game, "ConfirmCancel");

    // Reads the first two cards without a check, so the starting deck must hold at least two.
    CardTweenPanel::Instance()->CardEnterPileTween({deck[0], deck[1]}, CardTweenPanel::InventoryPilePos);
    game.Wait(kFadeSeconds);
    // The coins and the notice start together, a second after the cards set off, and share one
    // picture.
    RogueManager::Instance()->AddMoney(100);
    PopTextPanel::Instance()->Show("已保存");
    game.Wait(0.7f);
    snap("flights");
}

void TourEffects(GameSession& game, const Snap& snap) {
    // Any battle will do as a backdrop, so the first in the configuration serves.
    game.EnterBattle(ConfigLoader::BatlleConfigs.front()->name);
    game.Idle();
    FloatTextUI::Instance()->DisplaySingleText(Vec3(-0.2f, 0, 0), "-3", "#ff7171");
    FloatTextUI::Instance()->DisplayBuffDelta(Vec3(0.2f, 0, 0), {"中毒", Sprite::Load("Image/Effects/Drop"), true}, -2,
                                              FloatTextUtils::Anim_TextUp);
    // Catches both texts in mid-air; the longer wait after the picture lets them fade before the
    // cover is shown.
    game.Wait(0.55f);
    snap("floating_text");
    game.Wait(2);
    GridManager::Instance()->GetGrid(2, 2)->SetCover(GridCoverType::Lotus);
    Rest(game, "Cell_2_2");
    snap("cover");
    ClickAndWait(game, "FormulaButton");
    snap("detect");
    ClickAndWait(game, "MergeDetectClose");
    // Runs through the enum itself, so a new effect gets its picture, named after it, with no
    // change here. Each is withdrawn before the next is applied, or they would pile up on the
    // screen.
    for (const PostProcessType type : EnumValues<PostProcessType>()) {
        PlayScreenEffect(type, MainCameraMgr::kApplied, 0);
        game.Wait(kFadeSeconds);
        snap(EnumName(type));
        PlayScreenEffect(type, MainCameraMgr::kWithdrawn, 0);
    }
    // Comes last, as the run is lost from here on.
    RogueManager::Instance()->LoseGame();
    game.Wait(3);
    snap("loss");
}

void TourBattlePanels(GameSession& game, const Snap& snap) {
    game.EnterBattle("court_weak_1");
    game.Idle();
    const auto deck = RogueManager::Instance()->GetPlayerCardInventory()->GetCard();
    // Needs a deck of three cards or more; with fewer, the range would run past its end.
    const std::vector three(deck.begin(), deck.begin() + 3);

    const auto offer = DrawCardUI::Build(nullptr);
    offer->ShowUI();
    offer->Select(three, nullptr);
    game.Wait(kFadeSeconds);
    snap("draw_choice");
    // Closed before the hover panel opens, so that the two do not overlap in the next picture.
    offer->CloseUI();

    const auto hover = Scene::FindComponent<Game::UI::HoverUI>();
    // The message is tied to a board cell, and the panel is shown directly, without the pointer
    // resting on anything.
    Game::UI::HoverUIMessage message(GridManager::Instance()->GetGrid(1, 1)->Object(), false);
    message.AddPanel(MakeShared<Game::UI::CardHoverPanelInfo>(WordiestCard(), true));
    hover->ShowPanel(message);
    game.Wait(kFadeSeconds);
    snap("hover_card");
    hover->ClosePanel();

    const auto flights = CardTweenPanel::Instance();
    flights->CardEnterPileTween(three, CardTweenPanel::DiscardPilePos);
    game.Wait(kFadeSeconds);
    snap("flight_start");
    // The whole deck flies from the discard pile to the draw pile while the coins come in, so that
    // one picture holds both.
    flights->CardShuffleFlyTween(deck, CardTweenPanel::DiscardPilePos, CardTweenPanel::DrawPilePos, 1, 0.4f, 1, 0.2f);
    RogueManager::Instance()->AddMoney(100);
    game.Wait(0.7f);
    snap("flights_and_coins");
    // Lets the flights and coins finish, so that they stay out of the last picture.
    game.Wait(2);

    PlayScreenEffect(PostProcessType::LowSan, MainCameraMgr::kApplied, 0);
    // It twitches nearly all the time, so that a picture catches it.
    const auto spasm = Scene::FindComponent<ScreenSpasm_Volume>();
    // The volume exists for LowSan, so the effect is applied before these settings are made. The
    // interval equals the duration, and the wait of 0.2 seconds is shorter than either.
    spasm->spawnChance.Set(1);
    spasm->interval.Set(0.45f);
    spasm->duration.Set(0.45f);
    game.Wait(0.2f);
    snap("spasm");
}

REGISTER_TOUR("battle_panels", TourBattlePanels);
REGISTER_TOUR("tooltip", TourTooltips);
REGISTER_TOUR("atlas", TourAtlas);
REGISTER_TOUR("deck", TourDeck);
REGISTER_TOUR("effect", TourEffects);

} // namespace
