#pragma once
// The battle's heads-up display, which owns its canvas: sun, piles, the coming wave, the end-turn button and the
// banner.

#include "engine/scene/Component.h"
#include "game/battle/SunManager.h"

class AnimatedText;
class CanvasGroup;
class DeckManager;
class NextTurnEnemyIndicatorUI;
class WaveFlagUI;

class BattleUImanager final : public Component, public ISunUIRenderer {
public:
    // Starts faded out.
    static Ref<BattleUImanager> Build(const Ref<SceneObject>& room, const DeckManager& deck);

    void SetSunCountText(int currentSunCount, int maxSunCount) override;
    void FlySunToken(Vec3 from) override;
    void SunCountTextFlash();
    // Hidden for a battle without counted waves.
    void SetWaveProgress(int restWave, int maxWave);
    void SetEndTurnButton(bool isAble);
    void FadeEnterOrQuit(bool isActive);
    void ShowEnemyTurnStartUI();

    // Keeps the coming wave above its lanes, whatever the camera does.
    int ExecutionOrder() const override;
    void LateUpdate() override;
    void OnDisable() override;

    Ref<NextTurnEnemyIndicatorUI> nextTurnEnemyIndicatorUI;

private:
    void BuildSunCounter();
    void BuildEndTurn();
    void BuildBanner();

    Ref<CanvasGroup> canvasGroup_;
    Ref<SceneObject> sunIcon_;
    Ref<AnimatedText> sunCountText_;
    Ref<WaveFlagUI> flagUI_;
    Ref<SceneObject> endTurnButton_;
    Ref<CanvasGroup> enemyTurnStartUI_;
};
