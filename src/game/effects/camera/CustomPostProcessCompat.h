#pragma once
// The device test for the full-screen effects. It runs at the first question and its answer holds for the process.

#include <string>

namespace Game {

class CustomPostProcessCompat {
public:
    struct Device {
        int shaderLevel;
        std::string api;
    };

    static bool IsEnabled();
    static const std::string& DisabledReason();
    static void EvaluateIfNeeded();
    // Runs the test anew for that device.
    static void Evaluate(const Device& device);
    static void Disable(std::string reason);

private:
    static inline bool hasEvaluated = false;
    static inline bool isSupported = true;
    static inline std::string disabledReason;
};

} // namespace Game
