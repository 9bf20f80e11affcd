#pragma once
// The map's legend along the bottom of the screen, on a canvas of its own. A click on an entry picks out the rooms of
// that kind; a second click lets them rest.

#include "engine/scene/SceneObject.h"
#include "game/services/definitions/MapNodeType.h"

class CanvasGroup;
class Text;

namespace Game::Scene::OverWorld {

class CameraController;
class MapRenderer;

class MapNodeIconTipSUI final : public Component {
public:
    // Starts hidden. A type for which the renderer has no look gets no entry. The hint tells of dragging only while
    // `camera` has somewhere to slide, which a window wide enough to see the whole map leaves it without.
    static Ref<MapNodeIconTipSUI> Build(const Ref<SceneObject>& parent, const Ref<MapRenderer>& renderer,
                                        const Ref<CameraController>& camera, const std::vector<MapNodeType>& types);

    void Show() const;
    void Hide() const;
    void Update() override;

private:
    void AddEntry(const Ref<SceneObject>& row, MapNodeType type);
    void Toggle(MapNodeType type);

    Ref<MapRenderer> mapRenderer;
    Ref<CanvasGroup> canvasGroup;
    Ref<CameraController> cameraController;
    Ref<Text> hint_;
    bool hintTellsOfDragging_ = false;
    MapNodeType highlighted_ = MapNodeType::UnInit;
};

} // namespace Game::Scene::OverWorld
