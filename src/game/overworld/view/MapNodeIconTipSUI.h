#pragma once
// The map's legend along the bottom of the screen, on a canvas of its own. A click on an entry picks out the rooms of
// that kind; a second click lets them rest.

#include "engine/scene/SceneObject.h"
#include "game/services/definitions/MapNodeType.h"

class CanvasGroup;

namespace Game::Scene::OverWorld {

class MapRenderer;

class MapNodeIconTipSUI final : public Component {
public:
    // Starts hidden. A type for which the renderer has no look gets no entry.
    static Ref<MapNodeIconTipSUI> Build(const Ref<SceneObject>& parent, const Ref<MapRenderer>& renderer,
                                        const std::vector<MapNodeType>& types);

    void Show() const;
    void Hide() const;

private:
    void AddEntry(const Ref<SceneObject>& row, MapNodeType type);
    void Toggle(MapNodeType type);

    Ref<MapRenderer> mapRenderer;
    Ref<CanvasGroup> canvasGroup;
    MapNodeType highlighted_ = MapNodeType::UnInit;
};

} // namespace Game::Scene::OverWorld
