/*
 * Keeps a canvas disabled and enables it just long enough to capture it into the texture or to
 * search it for elements. Both uses rely on the canvas being stretched over the whole window while
 * enabled.
 */
#include "engine/ui/CanvasTexture.h"

#include "engine/core/ScopeExit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPicking.h"

CanvasTexture::CanvasTexture(Vec2Int size) : texture_(Texture::CreateTarget(size.x, size.y)) {}

void CanvasTexture::OnAttached() {
    // The canvas must be on the object before this component is attached.
    canvas_ = Object()->Get<Canvas>();
    // Laid out in the texture's own shape, as a window of that shape would be.
    const Vec2 pixels(texture_->Width(), texture_->Height());
    const Vec2 scales = pixels / Canvas::kReferenceSize;
    // A 400 x 400 texture has ratios 0.5 and 0.89, so the layout is 800 x 800 units.
    canvas_->fixedSize = pixels / std::min(scales.x, scales.y);
    canvas_->SetEnabled(false);
}

std::vector<Ref<SceneObject>> CanvasTexture::ElementsAt(Vec2 uv) const {
    canvas_->SetEnabled(true);
    const ScopeExit hide([this] { canvas_->SetEnabled(false); });
    // The search covers other canvases too, so elements outside this object are dropped
    // afterwards.
    auto elements = UiPicking::At(uv * Vec2(Screen::Size()));
    std::erase_if(elements, [this](const Ref<SceneObject>& element) { return !element->IsInside(Object()); });
    return elements;
}

void CanvasTexture::LateUpdate() {
    canvas_->SetEnabled(true);
    const ScopeExit hide([this] { canvas_->SetEnabled(false); });
    Graphics::Capture(*texture_, [this](const Renderer& renderer) { return &renderer == canvas_.Get(); });
}
