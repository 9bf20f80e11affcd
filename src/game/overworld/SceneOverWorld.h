#pragma once
// The room between rooms: the chapter's map on the table, where the player picks the next node. Entering it saves the
// run. Its object owns the sheet, the map's view, the legend and the camera.

#include "game/run/SceneBase.h"

class Animator;
class VirtualCamera;

namespace Game::Scene::OverWorld {

class CameraController;
class MapNodeIconTipSUI;
class MapRenderer;

class SceneOverWorld final : public SceneBase {
public:
    static void Build(const Ref<SceneObject>& root);

    Routine OnBeginEnter() override;
    void OnEnter() override;
    Routine OnBeginExit() override;
    void OnExit() override {}

private:
    void BuildCamera();
    void InitGround();
    void AnimateGround(const std::string& state) const;

    Ref<VirtualCamera> vCamera;
    Ref<MapRenderer> mapRenderer;
    Ref<Animator> groundAnimator;
    Ref<CameraController> cameraController;
    Ref<MapNodeIconTipSUI> mapNodeIconTipSUI;
};

} // namespace Game::Scene::OverWorld
