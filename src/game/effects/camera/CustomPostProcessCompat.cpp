/*
 * Decides whether the full-screen effects may run, and keeps the reason when they may not. Both
 * questions run the test first if it has not run yet, and later ones reuse the stored answer.
 */
#include "game/effects/camera/CustomPostProcessCompat.h"

#include "engine/core/Log.h"

namespace Game {

namespace {
constexpr int kLeastShaderLevel = 35;
// The renderer starts only on a desktop OpenGL 3.3 core context.
constexpr int kRendererShaderLevel = 35;
constexpr const char* kRendererApi = "OpenGLCore";
} // namespace

bool CustomPostProcessCompat::IsEnabled() {
    EvaluateIfNeeded();
    return isSupported;
}

const std::string& CustomPostProcessCompat::DisabledReason() {
    EvaluateIfNeeded();
    return disabledReason;
}

void CustomPostProcessCompat::EvaluateIfNeeded() {
    if (!hasEvaluated) Evaluate({kRendererShaderLevel, kRendererApi});
}

void CustomPostProcessCompat::Evaluate(const Device& device) {
    hasEvaluated = true;
    // Starts afresh, so a new test also lifts an earlier refusal.
    isSupported = true;
    disabledReason.clear();
    // The level comes first: 30 is refused for its level whatever the API, while 35 with
    // "OpenGLES3" is refused for the API. The renderer's own pair, 35 and "OpenGLCore", passes
    // both.
    if (device.shaderLevel < kLeastShaderLevel) {
        Disable("graphics shader level below 3.5");
    } else if (device.api == "OpenGLES2" || device.api == "OpenGLES3") {
        Disable("graphics API " + device.api);
    }
}

void CustomPostProcessCompat::Disable(std::string reason) {
    disabledReason = std::move(reason);
    isSupported = false;
    Log::Warning("[CustomPostProcessCompat] Disabled custom fullscreen post process for compatibility: {}.",
                 disabledReason);
}

} // namespace Game
