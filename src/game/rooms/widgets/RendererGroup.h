#pragma once
// Renderers that are recoloured together. It holds them weakly and skips those that are gone.

#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

class RendererGroup {
public:
    static constexpr const char* BaseColorPropertyName = "_BaseColor";

    void SetColor(std::string_view property, Color color) const;
    void SetTintColor(Color color) const { SetColor(BaseColorPropertyName, color); }
    // One for each renderer, in order.
    std::vector<Color> GetTintColors() const;
    void RestoreTintColors(const std::vector<Color>& colors) const;

    std::vector<Ref<Renderer>> allRenderers;
};
