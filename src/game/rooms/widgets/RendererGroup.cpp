/*
 * Applies colours to the renderers that still exist, and saves and restores their tints by
 * position in the list.
 */
#include "game/rooms/widgets/RendererGroup.h"

void RendererGroup::SetColor(std::string_view property, Color color) const {
    for (const auto& renderer : allRenderers) {
        if (renderer) renderer->material.SetColor(property, color);
    }
}

std::vector<Color> RendererGroup::GetTintColors() const {
    std::vector<Color> colors;
    colors.reserve(allRenderers.size());
    // White stands in for a renderer that is gone, so each colour keeps its renderer's index.
    for (const auto& renderer : allRenderers) colors.push_back(renderer ? renderer->material.color : Colors::kWhite);
    return colors;
}

void RendererGroup::RestoreTintColors(const std::vector<Color>& colors) const {
    // Stops at the shorter list, so renderers without a saved colour keep theirs.
    for (std::size_t i = 0; i < std::min(colors.size(), allRenderers.size()); ++i) {
        if (allRenderers[i]) allRenderers[i]->material.color = colors[i];
    }
}
