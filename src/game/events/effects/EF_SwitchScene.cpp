/*
 * Reads a scene type from the attribute and has the scene switcher go there; without a type it
 * stops silently, without a switcher it warns.
 */
#include "game/events/effects/EF_SwitchScene.h"

#include "game/run/SceneSwitcher.h"

void Game::Events::Effects::EF_SwitchScene::Execute(Player&, const CustomAttribute& attribute) {
    const auto room = ValueOf<SceneType>(attribute);
    if (!room) return;
    if (const auto rooms = SceneSwitcher::Instance()) return rooms->Switch(*room);
    Log::Warning("[EF_SwitchScene] SceneSwitcher.Instance 为空，无法切换场景。");
}
