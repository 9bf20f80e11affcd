#pragma once
// Highlights a solid map node through the "_Bias" of its renderer's shader.

#include <optional>

#include "engine/render/Renderer.h"

class MapNodeObject final : public Component {
public:
    explicit MapNodeObject(const Ref<Renderer>& renderer) : m_Renderer(renderer) {}

    void HighLight() {
        if (!originBias) originBias = m_Renderer->material.GetFloat(kBias);
        m_Renderer->material.SetFloat(kBias, 1);
    }
    void DisableHighLight() {
        if (const auto bias = std::exchange(originBias, std::nullopt)) m_Renderer->material.SetFloat(kBias, *bias);
    }

private:
    static constexpr const char* kBias = "_Bias";

    Ref<Renderer> m_Renderer;
    // Set only while it is highlighted, so that a second highlight cannot pass for the resting value.
    std::optional<float> originBias;
};
