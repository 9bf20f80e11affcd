/*
 * Sets the frame rate and empties static battle state, through a signal for its subscribers and a
 * direct call to the input.
 */
#include "game/services/settings/GameGlobalConfigSet.h"

#include "engine/platform/Application.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr int kTargetFrameRate = 120;

} // namespace

void GameGlobalConfigSet::Init() {
    Application::SetTargetFrameRate(kTargetFrameRate);
    ClearStaticValue();
}

void GameGlobalConfigSet::ClearStaticValue() {
    OnClearBattleState().Invoke();
    MyInput::CLear();
}

Signal<>& GameGlobalConfigSet::OnClearBattleState() {
    // Built on the first call, so code that runs during static initialisation can already
    // subscribe.
    static Signal<> signal;
    return signal;
}
