#pragma once
// Makes the Text on its object flash and swell when it changes.

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Text;

class AnimatedText final : public Component {
public:
    void ChangeText(std::string content);
    void Flash(Color color, float inTime, float stayTime, float outTime);

    void Start() override;

    Color FlashColor = Color::Hex(0xffe9a0);
    // The least time between two flashes for a change.
    float CoolDown = 0.1f;

private:
    // A label may be given its first text before it has ever been active.
    bool FindText();
    void OnTextChange();

    Ref<Text> text_;
    Color startColor_;
    double coolDownTimer_ = 0;
    Tween flash_;
};
