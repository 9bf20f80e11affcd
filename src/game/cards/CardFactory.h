#pragma once
// The only maker of cards and of their objects. Callers own what they get.

#include "game/cards/CardsFwd.h"
#include "game/services/definitions/CardType.h"
#include "game/services/messages/GameEventMessage.h"

class CardForDisplay;
class SceneObject;

namespace Game::Cards {

class CardFactory {
public:
    using Placement = OnCardDisplayPlacementType;

    // These three give none for a missing definition. New data is friendly.
    static Shared<const CardConfig> GetCardConfig(CardType type);
    static Shared<CardData> CreateCardDataFromConfig(const Shared<const CardConfig>& config);
    static Shared<CardData> CreateCardData(CardType type);

    // On that very data, whose health and armour are reset.
    static Shared<Card> CreateCard(Shared<CardData> data);
    // These two throw for a missing definition.
    static Shared<Card> CreateCard(const Shared<const CardConfig>& config, bool isEnemy = false);
    static Shared<Card> CreateCard(CardType type, bool isEnemy = false);
    // A card on a clone of the data, without bonuses.
    static Shared<Card> CopyCard(const Shared<Card>& card);
    // Full health and the definition's armour.
    static void ResetCard(const Shared<Card>& card);

    static Ref<CardDriver> CreateCardDriver(const Shared<Card>& card);
    static Ref<CardForDisplay> CreateCardForDisplay(const Shared<Card>& card, const Ref<SceneObject>& parent = nullptr);
    static Ref<UICardDriver> CreateUICardDriver(const Shared<Card>& card, const Ref<SceneObject>& parent = nullptr);
    // A canvas card bound to no card yet.
    static Ref<UICardDriver> InstantiateUICardShell(const Ref<SceneObject>& parent = nullptr);

    // These put a card on an empty cell and start its skills' OnCardDisplay side by side. None for an occupied cell.
    static Ref<CardDriver> CreateCardAtGrid(const Shared<Card>& card, int row, int col, bool isEnemy,
                                            Placement placementType = Placement::Normal);
    static Ref<CardDriver> CreateCardAtGrid(const Shared<const CardConfig>& config, int row, int col, bool isEnemy,
                                            Placement placementType = Placement::Normal);
    static Ref<CardDriver> CreateCardAtGrid(CardType type, int row, int col, bool isEnemy,
                                            Placement placementType = Placement::Normal);
    static Ref<CardDriver> CopyCardAtGrid(const Shared<Card>& sourceCard, const Ref<CardGrid>& targetGrid);
    // On the row where enemies enter.
    static Ref<CardDriver> CreateCardAtReadyGrid(const Shared<Card>& card, int col, bool isEnemy);
    // The same, but without OnCardDisplay.
    static Ref<CardDriver> CreateCardAtReadyGrid(CardType type, int col, bool isEnemy);
};

} // namespace Game::Cards
