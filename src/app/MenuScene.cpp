#include "app/Scenes.h"
#include "game/effects/TransitionUIMgr.h"
#include "game/effects/camera/MainCameraMgr.h"
#include "game/screens/Overlays.h"
#include "game/services/SceneServices.h"

void BuildMenuScene() {
    BuildSceneServices();
    TransitionUIMgr::Build();
    MainCameraMgr::Build();
    Overlays::BuildShared();
}
