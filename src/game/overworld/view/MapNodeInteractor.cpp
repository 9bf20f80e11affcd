#include "game/overworld/view/MapNodeInteractor.h"

#include "engine/ui/PointerEvents.h"
#include "game/overworld/view/MapNodeEntity.h"

namespace Game::Scene::OverWorld {
namespace {

template <void (MapNodeEntity::*kMethod)()>
void Tell(Ref<SceneObject> object) {
    if (const auto entity = object ? object->Get<MapNodeEntity>() : nullptr) ((*entity).*kMethod)();
}

} // namespace

void MapNodeInteractor::Update() {
    _mapNodeEntityDector.RaycastHoverDetect(&Tell<&MapNodeEntity::OnPointerEnter>,
                                            &Tell<&MapNodeEntity::OnPointerExit>);
    // A press on a button is not meant for the node that lies beneath it.
    if (_mapNodeEntityDector.IsChecked() && !PointerEvents::IsPointerOverUi()) {
        _mapNodeEntityDector.OnMouseClick(&Tell<&MapNodeEntity::OnPointerClick>);
    }
}

} // namespace Game::Scene::OverWorld
