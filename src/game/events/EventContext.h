#pragma once
// The table that tells an event's functions how the run stands. Every call into the script gets a new one.

#include "game/events/lua/LuaSandbox.h"

LuaValue BuildLuaContext(const LuaSandbox& lua, int layerId);
