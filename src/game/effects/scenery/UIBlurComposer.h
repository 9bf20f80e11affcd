#pragma once
// Takes a picture of the world with some of the canvases over it, blurs it and shows it on an image. It owns the
// textures.

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/effects/Shaders.h"

class Camera;
class Canvas;
class Renderer;
class Texture;
class UiImage;

class UIBlurComposer final : public Component {
public:
    // Reads "_BlurRadius" and "_BlurDirection".
    static constexpr const char* kShader = Shaders::kBlur;

    void CaptureNow();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // After the camera has moved.
    int ExecutionOrder() const override;

    // The main camera unless given.
    Ref<Camera> sourceGameCamera;
    std::vector<Ref<Canvas>> includeCanvases;
    Ref<UiImage> targetRawImage;
    // Give it a shader, such as kShader.
    Material blurMaterial;

    bool autoCaptureOnEnable = true;
    bool captureEveryFrame = false;
    float captureInterval = 0;
    bool useUnscaledTime = true;
    // Both from 1 to 4.
    int downSample = 2;
    int blurIterations = 2;
    // From 0.2 to 4.
    float blurRadius = 1.2f;

private:
    bool Shows(const Renderer& renderer) const;
    void EnsureTextures();
    void Blur();

    Shared<Texture> captureRt;
    Shared<Texture> blurRt;
    Shared<Texture> scratch_;
    double nextCaptureTime = 0;
};
