#pragma once
// The card and player messages, all sent on EventMgr. Listeners share the sender's object, so the sender reads back
// what they change. A message without fields is sent as no object.

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/event/IEventMessage.h"

class CardDriver;
class CardGrid;
struct AttackData;
struct HealData;

namespace Game::Cards {
class Card;
}

namespace Game::Events::GameEvent {

// Fusion: the card replaces another as the product of a merge.
NAMED_ENUM(OnCardDisplayPlacementType, Normal, Fusion);

struct GameEventMessage {
    // The player is to lose this much sanity.
    struct OnPlayerHurt : IEventMessage {
        int hurtValue = 0;
    };
    // Sanity was set to a value above 0, perhaps the one it had.
    struct OnPlayerSanChange : IEventMessage {
        int currentSan = 0;
    };
    struct OnLowSanModeChange : IEventMessage {
        bool isLowSanMode = false;
    };
    struct OnSunCountChange : IEventMessage {};
    // Any card object is leaving play, a played skill card too. It is in its pile but still on its cell.
    struct OnCardKilled : IEventMessage {
        Shared<Cards::Card> deadCard;
        Ref<CardDriver> deadCardDriver;
    };
    // A friendly card has been placed on a cell.
    struct OnCardDisplay : IEventMessage {
        Shared<Cards::Card> targetCard;
        OnCardDisplayPlacementType placementType = OnCardDisplayPlacementType::Normal;
    };
    // In battle, A is the card that stood on the board.
    struct OnCardMerged : IEventMessage {
        Shared<Cards::Card> sourceCardA;
        Shared<Cards::Card> sourceCardB;
        Shared<Cards::Card> mergedCard;
        bool isInBattle = false;
    };
    // A hit is over and the card survived it.
    struct OnCardHurtResolved : IEventMessage {
        Shared<Cards::Card> targetCard;
        Ref<CardDriver> targetDriver;
        Shared<AttackData> attackData;
    };
    // A hit is about to land; listeners may change it.
    struct OnCardIncomingDamageModify : IEventMessage {
        Shared<Cards::Card> targetCard;
        Ref<CardDriver> targetDriver;
        Shared<AttackData> attackData;
    };
    // Clearing `canMove` cancels the card's move for this turn.
    struct OnCardMoveAttempt : IEventMessage {
        Shared<Cards::Card> movingCard;
        Ref<CardDriver> movingDriver;
        bool canMove = true;
    };
    struct OnCardMoved : IEventMessage {
        Shared<Cards::Card> movedCard;
        Ref<CardDriver> movedDriver;
        Ref<CardGrid> sourceGrid;
        Ref<CardGrid> targetGrid;
    };
    struct OnCardFreeze : IEventMessage {
        Ref<CardDriver> targetCardDriver;
    };
    // Listeners may change the amount.
    struct BeforeCardHeal : IEventMessage {
        Shared<HealData> data;
    };
    // `healValue` is what the card gained and `overhealValue` what did not fit.
    struct OnCardHealed : IEventMessage {
        Shared<Cards::Card> targetCard;
        Ref<CardDriver> targetDriver;
        int healValue = 0;
        int overhealValue = 0;
    };
    // `defenceGain` is the amount asked for, even where the cap cut it.
    struct OnCardDefenceGain : IEventMessage {
        Shared<Cards::Card> targetCard;
        Ref<CardDriver> targetDriver;
        int defenceGain = 0;
    };
    struct OnInitialTurnStart : IEventMessage {};
    // A drawn card is about to join a hand that is not full.
    struct OnDrawCard : IEventMessage {};
    // A card from the hand was played and paid for.
    struct OnCardUsed : IEventMessage {
        Shared<Cards::Card> usedCard;
        Ref<CardDriver> usedDriver;
    };
};

} // namespace Game::Events::GameEvent

using Game::Events::GameEvent::GameEventMessage;
using Game::Events::GameEvent::OnCardDisplayPlacementType;
