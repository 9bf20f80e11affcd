#pragma once
// The token of one node on the map sheet. Its object stays at the node's place and owns the token, which drops onto
// it; the entity owns the lines to the next nodes.

#include <list>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/usage/Indicator.h"
#include "game/overworld/model/MapNode.h"

class Animator;
class Collider;
class SpriteRenderer;
class WorldText;
struct Sprite;

namespace Game::Scene::OverWorld {

class MapNodeEntity final : public Component {
public:
    // Above the lines.
    static constexpr int kSortingOrder = 110;

    // Named after the node. The token is out of sight until it is dropped.
    static Ref<MapNodeEntity> Build(const Ref<SceneObject>& parent, const Ref<MapNode>& node);

    const Ref<MapNode>& GetMapNode() const { return model; }
    void SetIcon(Shared<Sprite> icon) const;
    void SetName(std::string name) const;
    void Drop(float delay) { StartRoutine(Entrance(delay)); }
    void Connect(const Ref<MapNodeEntity>& target, Color color);

    // Whether a click now would start the journey here.
    bool IsAble() const;
    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerClick();

    void HighLight(Color color) const;
    void CancleHighLight() const;

    void Update() override;
    void OnDisable() override { indicatorList.clear(); }

private:
    struct Line {
        Line(float width, const Ref<MapNode>& target, Color plain) : indicator(width), to(target), color(plain) {}

        Indicator indicator;
        Ref<MapNode> to;
        Color color;
    };

    void BuildToken();
    void SetMapNode(const Ref<MapNode>& node);
    void UpdateView();
    void UpdateLines();
    Routine Entrance(float delay);

    Ref<MapNode> model;
    Ref<SceneObject> token_;
    // The part of the token that is scaled and shaken.
    Ref<SceneObject> _view;
    Ref<SpriteRenderer> body_;
    Ref<SpriteRenderer> ring_;
    Ref<SpriteRenderer> iconRenderer;
    Ref<WorldText> testText;
    Ref<Animator> _animator;
    Ref<Collider> collider_;
    std::list<Line> indicatorList;
};

} // namespace Game::Scene::OverWorld
