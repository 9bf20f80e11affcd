#pragma once
// Shows where a card will move next. It owns the outline of that cell and the line that leads there.

#include <optional>

#include "game/cards/CardsFwd.h"
#include "game/cards/usage/Indicator.h"

namespace Game::Cards::Skill {

class GridIndicator;

class MovePreview {
public:
    // The description appears while the pointer is over the cell.
    MovePreview(const char* description, Color color, float lineWidth)
        : description_(description), color_(color), lineWidth_(lineWidth) {}
    ~MovePreview() { Clear(); }

    // Replaces what it showed. Without either cell it shows nothing.
    void Show(const Ref<CardGrid>& from, const Ref<CardGrid>& to);
    void Clear();

private:
    const char* description_;
    Color color_;
    float lineWidth_;
    Ref<GridIndicator> outline_;
    std::optional<Indicator> line_;
};

} // namespace Game::Cards::Skill
