#pragma once
// Makes the Text on its object count from the number that it shows to a new one, tinted and swollen meanwhile. It
// always settles on the last value given, in its own colour and size.

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Text;

class TextNumberRollEffect final : public Component {
public:
    void SetValue(int newValue);
    // Shown as "current/max".
    void SetValue(int current, int max);
    // The resting colour; a roll takes it when it ends.
    void SetColor(Color color) { baseColor_ = color; }

    void OnDisable() override;

    // Seconds for a change of 50.
    float rollDuration = 1;

private:
    bool EnsureInitialized();
    void RollFrom(int start, int end);
    Routine Roll(int start);
    void Settle();
    void Write(int value) const;

    Ref<Text> text_;
    int targetValue_ = 0;
    std::optional<int> maxValue_;
    RoutineHandle roll_;
    Vec3 originScale_{1};
    Color baseColor_ = Colors::kWhite;
};
