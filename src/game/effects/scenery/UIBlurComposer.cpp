/*
 * Captures the scene at reduced size, blurs it and shows the result on a UI image. CaptureNow does
 * the whole round: it makes sure that the textures fit the window, draws into captureRt, blurs
 * into blurRt and hands that to the image. It runs on enabling, at intervals from LateUpdate, or
 * when called, depending on the settings.
 */
#include "game/effects/scenery/UIBlurComposer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr int kSmallestSide = 16;
constexpr int kMaxDownSample = 4;
constexpr int kMaxIterations = 4;
constexpr float kMinRadius = 0.2f;
constexpr float kMaxRadius = 4;
constexpr float kReachPerIteration = 0.6f;

} // namespace

// One step after the camera, so that a capture sees the camera as it stands in this frame.
int UIBlurComposer::ExecutionOrder() const { return Camera::kExecutionOrder + 1; }

void UIBlurComposer::OnEnable() {
    // Forgets the time set before the component was disabled, so the next LateUpdate need not wait
    // for it.
    nextCaptureTime = 0;
    if (autoCaptureOnEnable) CaptureNow();
}

void UIBlurComposer::OnDisable() {
    if (targetRawImage) targetRawImage->sprite = nullptr;
}

void UIBlurComposer::LateUpdate() {
    const double now = useUnscaledTime ? Time::RealNow() : Time::Now();
    if (!captureEveryFrame || now < nextCaptureTime) return;
    CaptureNow();
    nextCaptureTime = now + captureInterval;
}

void UIBlurComposer::CaptureNow() {
    if (!sourceGameCamera) sourceGameCamera = Camera::Main();
    if (!sourceGameCamera || !targetRawImage || blurMaterial.shader.empty())
        return Log::Warning("[UIBlurComposer] Missing sourceGameCamera/targetRawImage/blurMaterial.");
    EnsureTextures();
    Graphics::Capture(*captureRt, [this](const Renderer& renderer) { return Shows(renderer); }, sourceGameCamera.Get());
    Blur();
    targetRawImage->sprite = Sprite::Create(blurRt);
}

// Everything outside the overlay queue is captured; an overlay renderer is captured only if it
// lies inside one of includeCanvases. Null entries there are skipped.
bool UIBlurComposer::Shows(const Renderer& renderer) const {
    return renderer.Queue() != RenderQueue::Overlay || std::ranges::any_of(includeCanvases, [&](const auto& canvas) {
               return canvas && renderer.Object()->IsInside(canvas->Object());
           });
}

void UIBlurComposer::EnsureTextures() {
    // A 1920 x 1080 window with downSample 4 gives 480 x 270. No side falls below kSmallestSide,
    // even in a tiny window.
    const Vec2Int size = glm::max(Screen::Size() / std::clamp(downSample, 1, kMaxDownSample), kSmallestSide);
    // The three textures are made together at one size, so checking captureRt covers them all.
    if (captureRt && captureRt->Size() == size) return;
    for (auto* texture : {&captureRt, &blurRt, &scratch_}) *texture = Texture::CreateTarget(size.x, size.y);
}

void UIBlurComposer::Blur() {
    const float radius = std::clamp(blurRadius, kMinRadius, kMaxRadius);
    blurMaterial.SetFloat("_BlurRadius", radius);
    // Each round blurs sideways into scratch_ and then upright into blurRt, so no texture is read
    // while it is written. The first round reads captureRt and later ones build on blurRt. At
    // least one round runs, so blurRt is always filled.
    for (int i = 0; i < std::clamp(blurIterations, 1, kMaxIterations); ++i) {
        // The reach widens by round: a radius of 1 gives 1, 1.6 and 2.2.
        const float reach = radius + kReachPerIteration * static_cast<float>(i);
        blurMaterial.SetVector("_BlurDirection", {reach, 0, 0, 0});
        Graphics::Blit(i == 0 ? *captureRt : *blurRt, *scratch_, &blurMaterial);
        blurMaterial.SetVector("_BlurDirection", {0, reach, 0, 0});
        Graphics::Blit(*scratch_, *blurRt, &blurMaterial);
    }
}
