#pragma once
// The turf or leaf that has been laid on a cell.

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/effects/hover/HoverUIMessage.h"

class SpriteRenderer;
struct Sprite;

class GridCoverView final : public Component, public Game::UI::IHoverUIMessage, public Game::UI::IHoverPointer {
public:
    // Starts hidden.
    static Ref<GridCoverView> Build(const Ref<SceneObject>& cell, Vec2 size, int order);

    // Grows into place.
    void Init(std::string coverName, std::string coverDescription, Shared<Sprite> coverSprite);

    Game::UI::HoverUIMessage GetMessage() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

private:
    std::string coverName_;
    std::string coverDescroption_;
    Ref<SpriteRenderer> view_;
};
