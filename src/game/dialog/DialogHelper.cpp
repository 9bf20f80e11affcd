/*
 * Looks up the scene's speaker and passes it a dialog key, either directly, as a routine, or as a
 * routine wrapped in a command.
 */
#include "game/dialog/DialogHelper.h"

#include "engine/core/Log.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "game/dialog/OpponentAI.h"

namespace {

Ref<OpponentAI> Speaker() {
    auto speaker = OpponentAI::Instance();
    if (!speaker) Log::Error("OpponentAI is not initialized");
    return speaker;
}

} // namespace

void DialogHelper::Ipeak(const std::string& key) {
    if (const auto speaker = Speaker()) speaker->ISpeak(key);
}

void DialogHelper::Insert(std::string key) {
    CmdSequenceManager::GlobalSequence()->InsertCmd(MakeShared<Cmd>(Speak(std::move(key)), 0.f, false));
}

// The key is taken by value, so the routine keeps its own copy while it is suspended.
Routine DialogHelper::Speak(std::string key, int turnCount, std::optional<bool> focusOverride) {
    if (const auto speaker = Speaker()) co_await speaker->Speak(std::move(key), turnCount, focusOverride);
}
