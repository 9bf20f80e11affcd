#pragma once
// Everything that a dialog script includes.

#include "framework/registry/BehaviourClass.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/dialog/DialogHelper.h"
#include "game/dialog/NPCDialogDefineBase.h"
#include "game/services/messages/EventDefine_Dialog.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/messages/GameEventMessage.h"
