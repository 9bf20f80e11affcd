#pragma once
// The messages that are sent only so that the speaker can remark on them, by the room that sends them. They travel on
// EventMgr unless marked otherwise, and those without fields are sent as no object.

#include "engine/core/Tracked.h"
#include "framework/event/IEventMessage.h"

namespace Game::Cards {
class Card;
}

namespace EventDefine_Dialog::SceneBattle {

struct OnPlayerWin : IEventMessage {};

// A card with the player's own painting was placed.
struct OnPlayerGraffitiCardDisplay : IEventMessage {
    Shared<Game::Cards::Card> targetCard;
    bool IsFirstGraffitiCardThisBattle = false;
};

// The pirate ship has moved to another cell.
struct OnPirateShipBackWard : IEventMessage {};

} // namespace EventDefine_Dialog::SceneBattle

// On EventMgrCoroutine, in this order, at every visit of the intro room but the game's first.
namespace EventDefine_Dialog::SceneStart {

struct OnEnter : IEventMessage {};
struct BeforeDisplayInitialCard : IEventMessage {};
struct BeforeSelectCard : IEventMessage {};
struct AfterSelectCard : IEventMessage {};

} // namespace EventDefine_Dialog::SceneStart

namespace EventDefine_Dialog::Special {

struct OnPlayerOpenConsole : IEventMessage {};

} // namespace EventDefine_Dialog::Special
