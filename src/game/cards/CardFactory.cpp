/*
 * Turns definitions into cards and cards into scene objects. A type is looked up as a definition,
 * which becomes CardData, then a Card with full health and starting armour, then a CardDriver
 * bound to that card, which a cell finally takes. The overloads that place by type or definition
 * funnel into the one that takes a finished card, except the ready-row one by type, which places
 * the card itself. The factory keeps no state: definitions come from ConfigLoader and the board
 * from GridManager. A missing definition throws when a card is made, while an unusable cell gives
 * null.
 */
#include "game/cards/CardFactory.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/deck/FriendlyPlantStatModifier.h"
#include "game/cards/description/CardInfo.h"
#include "game/cards/input/CardClickReceiver.h"
#include "game/cards/input/CardDragReceiver.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/view/CardForDisplay.h"
#include "game/cards/view/CardView.h"
#include "game/cards/view/UICardDriver.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/ConfigLoader.h"

namespace Game::Cards {
namespace {

// What every card on the table has. The collider stays put while the face lifts, so that hovering does not flicker.
Ref<CardView> BuildTableCard(const Card& card, const Ref<SceneObject>& parent) {
    const auto root = SceneObject::Create(card.ToString(), parent);
    root->layer = Layer::Card;
    // The box is raised by half its thickness, so that it rests on the root's origin instead of
    // being cut through by it.
    root->Add<Collider>(Vec3(CardView::kWidth, CardView::kThickness, CardView::kLength),
                        kUp * (CardView::kThickness / 2));
    root->Add<CardInfo>();
    // The view sits on a child of the root, which is why callers reach the root through the view
    // object's Parent().
    return CardView::Build(root);
}

Shared<CardData> CreateData(const CardConfig& config, bool isEnemy) {
    auto data = MakeShared<CardData>(config);
    // The side must be set before the modifier runs, because the modifier applies only to friendly
    // creatures and has nothing but the data to judge by.
    data->IsEnemy = isEnemy;
    FriendlyPlantStatModifier::ApplyIfFriendlyCreature(*data);
    return data;
}

// Gives null for no board, no such cell or an occupied one. A missing cell is logged as an error
// and falls through to the last return, where cell is itself null; an occupied one is ordinary
// play and only noted.
Ref<CardGrid> FindEmptyCell(int row, int col) {
    const auto board = GridManager::Instance();
    if (!board) {
        Log::Error("gridmanager null");
        return nullptr;
    }
    auto cell = board->GetGrid(row, col);
    if (!cell) {
        Log::Error("row:{}col:{} grid is not exists", row, col);
    } else if (!cell->IsEmpty()) {
        Log::Info("card occupied");
        return nullptr;
    }
    return cell;
}

Ref<GridManager> FindBoardForEntry() {
    const auto board = GridManager::Instance();
    if (!board) Log::Error("????GridManager??");
    return board;
}

// CreateCardDriver binds the card before the cell receives the driver, so SetCard gets a finished
// object. No skill's OnCardDisplay is started here; PlaceAndDisplay adds that.
Ref<CardDriver> Place(const Shared<Card>& card, const Ref<CardGrid>& cell, OnCardDisplayPlacementType placementType) {
    const auto driver = CardFactory::CreateCardDriver(card);
    cell->SetCard(driver, true, true, placementType);
    return driver;
}

Ref<CardDriver> PlaceAndDisplay(const Shared<Card>& card, const Ref<CardGrid>& cell,
                                OnCardDisplayPlacementType placementType) {
    const auto driver = Place(card, cell, placementType);
    // Started only after SetCard, so each skill finds its card already handed to the cell. The
    // routines run on the new driver and are not awaited, so the caller gets the driver back
    // without waiting for them to finish.
    for (const auto& skill : card->SkillManager->GetSkillList()) {
        if (skill->IsAlive()) driver->StartRoutine(skill->OnCardDisplay(driver));
    }
    return driver;
}

} // namespace

Shared<const CardConfig> CardFactory::GetCardConfig(CardType type) { return ConfigLoader::CardConfigsDic.GetOr(type); }

Shared<CardData> CardFactory::CreateCardDataFromConfig(const Shared<const CardConfig>& config) {
    return config ? CreateData(*config, false) : nullptr;
}

Shared<CardData> CardFactory::CreateCardData(CardType type) { return CreateCardDataFromConfig(GetCardConfig(type)); }

Shared<Card> CardFactory::CreateCard(Shared<CardData> data) {
    if (!data) throw std::invalid_argument("A card needs data");
    auto card = MakeShared<Card>(std::move(data));
    // Overwrites the health and armour in the data passed in, so data at health 3 of 10 comes out
    // at 10. It precedes Init, which therefore starts from the reset values.
    ResetCard(card);
    card->Init();
    return card;
}

Shared<Card> CardFactory::CreateCard(const Shared<const CardConfig>& config, bool isEnemy) {
    if (!config) throw std::invalid_argument("A card needs a definition");
    return CreateCard(CreateData(*config, isEnemy));
}

Shared<Card> CardFactory::CreateCard(CardType type, bool isEnemy) {
    const auto config = GetCardConfig(type);
    // Checked here as well as in the overload below it, so that the message can name the type.
    if (!config) throw std::invalid_argument(fmt::format("The card type {} has no definition", type));
    return CreateCard(config, isEnemy);
}

Shared<Card> CardFactory::CopyCard(const Shared<Card>& card) {
    auto data = card->cardData->Clone();
    // Bonuses go before CreateCard refills the health, so the refill uses MaxHealth as it stands
    // without them. The clone keeps the copy's changes off the source card.
    data->ResetBonus();
    return CreateCard(std::move(data));
}

void CardFactory::ResetCard(const Shared<Card>& card) {
    const auto config = card->Config();
    card->cardData->SetHealth(card->cardData->MaxHealth);
    // A card without a definition starts with no armour.
    card->cardData->SetDefence(config ? config->StartArmor : 0);
}

Ref<CardDriver> CardFactory::CreateCardDriver(const Shared<Card>& card) {
    const auto view = BuildTableCard(*card, nullptr);
    const auto root = view->Object()->Parent();
    const auto driver = root->Add<CardDriver>(view);
    root->Add<CardClickReceiver>(driver);
    root->Add<CardDragReceiver>(driver);
    // Init comes after the components are added, so the object is complete when the card learns of
    // its driver.
    driver->Init(card);
    return driver;
}

Ref<CardForDisplay> CardFactory::CreateCardForDisplay(const Shared<Card>& card, const Ref<SceneObject>& parent) {
    const auto view = BuildTableCard(*card, parent);
    const auto display = view->Object()->Parent()->Add<CardForDisplay>(view);
    display->Init(card);
    return display;
}

Ref<UICardDriver> CardFactory::CreateUICardDriver(const Shared<Card>& card, const Ref<SceneObject>& parent) {
    const auto driver = InstantiateUICardShell(parent);
    driver->Init(card);
    return driver;
}

// Builds the canvas card without data, so a caller can make the shell first and call Init with a
// card later, as CreateUICardDriver does at once.
Ref<UICardDriver> CardFactory::InstantiateUICardShell(const Ref<SceneObject>& parent) {
    const auto root = RectTransform::Create("UI_Card", parent, At(Vec2(0), CardUIRenderer::kSize))->Object();
    root->Add<Graphic>();
    root->Add<CardInfo>();
    const auto button = root->Add<Button>();
    return root->Add<UICardDriver>(CardUIRenderer::Build(root), button);
}

Ref<CardDriver> CardFactory::CreateCardAtGrid(const Shared<Card>& card, int row, int col, bool isEnemy,
                                              Placement placementType) {
    // A null card skips the board lookup and gives null.
    const auto cell = card ? FindEmptyCell(row, col) : nullptr;
    if (!cell) return nullptr;
    // Replaces whatever side the card had. It is done only once a cell is found, so a failed
    // placement leaves the card's data untouched.
    card->cardData->IsEnemy = isEnemy;
    return PlaceAndDisplay(card, cell, placementType);
}

Ref<CardDriver> CardFactory::CreateCardAtGrid(const Shared<const CardConfig>& config, int row, int col, bool isEnemy,
                                              Placement placementType) {
    return CreateCardAtGrid(CreateCard(config, isEnemy), row, col, isEnemy, placementType);
}

Ref<CardDriver> CardFactory::CreateCardAtGrid(CardType type, int row, int col, bool isEnemy, Placement placementType) {
    // The card is made before the cell is looked at, so a type without a definition throws even
    // when the cell is occupied.
    return CreateCardAtGrid(CreateCard(type, isEnemy), row, col, isEnemy, placementType);
}

Ref<CardDriver> CardFactory::CopyCardAtGrid(const Shared<Card>& sourceCard, const Ref<CardGrid>& targetGrid) {
    // targetGrid must not be null. The test precedes the copy, so no card is made for an occupied
    // cell.
    if (!targetGrid->IsEmpty()) return nullptr;
    return PlaceAndDisplay(CopyCard(sourceCard), targetGrid, Placement::Normal);
}

Ref<CardDriver> CardFactory::CreateCardAtReadyGrid(const Shared<Card>& card, int col, bool isEnemy) {
    const auto board = FindBoardForEntry();
    // Rows count from 0, so a board of Length 5 uses row 4.
    return board ? CreateCardAtGrid(card, board->Length - 1, col, isEnemy) : nullptr;
}

Ref<CardDriver> CardFactory::CreateCardAtReadyGrid(CardType type, int col, bool isEnemy) {
    const auto board = FindBoardForEntry();
    if (!board) return nullptr;
    const auto cell = board->GetGrid(board->Length - 1, col);
    if (!cell) {
        Log::Error("grid{}:{} not exists", board->Length - 1, col);
        return nullptr;
    }
    if (!cell->IsEmpty()) {
        Log::Info("????????");
        return nullptr;
    }
    // The card is made only after the cell has passed both tests, so here an occupied cell gives
    // null even for a type without a definition.
    return Place(CreateCard(type, isEnemy), cell, Placement::Normal);
}

} // namespace Game::Cards
