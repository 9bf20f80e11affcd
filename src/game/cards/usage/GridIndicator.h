#pragma once
// A dashed outline that warns of what is about to happen to a cell, with a description under the pointer.
// Whoever made its object destroys that to remove the outline.

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/cards/usage/Indicator.h"

class CardGrid;

namespace Game::Cards::Skill {

class GridIndicatorHoverTip;

class GridIndicator final : public Component {
public:
    void Init(Ref<CardGrid> grid, const std::string& description, Color color);
    void Refresh();
    void SetIndicatorsActive(bool active);
    const Ref<CardGrid>& TargetGrid() const { return targetGrid_; }

    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    static constexpr int kSides = 4;

    Ref<CardGrid> targetGrid_;
    std::array<std::optional<Indicator>, kSides> indicators_;
    std::array<Ref<SceneObject>, kSides> corners_;
    Ref<GridIndicatorHoverTip> hoverTip_;
};

} // namespace Game::Cards::Skill
