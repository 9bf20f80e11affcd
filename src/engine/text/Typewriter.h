#pragma once
// Shows the Text or WorldText on its object letter by letter, on real time.

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class TextBlock;

class Typewriter : public Component {
public:
    float secondsPerLetter = 0.035f;
    // Added after a comma or the end of a sentence.
    float punctuationPause = 0.12f;
    // Not raised for letters shown by Skip.
    Signal<char32_t> onLetter;
    // The whole text is shown, by writing or by Skip.
    Signal<> onFinished;

    void ShowText(std::string text);
    bool IsShowing() const { return showing_; }
    // Shows the rest at once.
    void Skip();
    // Stops writing, and lets the label show whatever it is given next in full.
    void Stop();

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Ref<TextBlock> label_;
    std::u32string letters_;
    float wait_ = 0;
    bool showing_ = false;
};
