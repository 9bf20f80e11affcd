#pragma once
// The messages of a battle's and a run's flow. They travel on EventMgrCoroutine unless marked otherwise, and those
// without fields are sent as no object.

#include "framework/event/IEventMessage.h"

struct EventDefine_Game {
    // The battle is won.
    struct OnGameWinCoroutine : IEventMessage {};
    // On EventMgr: the battle is set up and the opening hand drawn.
    struct OnBattleInit : IEventMessage {};
    // On EventMgr: the opening hand is about to be drawn.
    struct BeforeDrawInitialCard : IEventMessage {};
    // The player has ended the turn and no card has acted yet.
    struct OnBattleStartCoroutine : IEventMessage {};
    // Every card has acted this turn.
    struct OnBattleEndCoroutine : IEventMessage {};
    // The run is lost; the menu loads when the dispatch has ended.
    struct OnGameLose : IEventMessage {};
    // Reserved: nothing sends it.
    struct BeforeDisplayEnemyCoroutine : IEventMessage {};
    // Sent just before the money is added.
    struct OnPlayerGainMoney : IEventMessage {
        int Money = 0;
    };
};
