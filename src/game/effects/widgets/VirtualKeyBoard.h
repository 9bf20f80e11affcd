#pragma once
// An on-screen letter keyboard that types into a text. Whoever builds it sets the keys before it starts.

#include "game/effects/widgets/VirtualKey.h"

class VirtualKeyBoard final : public Component {
public:
    int MaxNameLength = 14;
    Ref<Text> outputText;
    std::vector<Ref<VirtualKey>> virtualKeys_upper;
    std::vector<Ref<VirtualKey>> virtualKeys_lower;
    Ref<VirtualKey> BackKey;
    Ref<VirtualKey> CleanKey;
    Ref<VirtualKey> ConfrmKey;

    void InitVirtualKeys();
    void Input(char letter);
    void Back();
    void Clear() { outputText->SetText(""); }
    // The text is read from `outputText` as it is typed, so there is nothing left to do.
    void Confirm() {}

    void Start() override { InitVirtualKeys(); }

private:
    void BindLetters(const std::vector<Ref<VirtualKey>>& keys, char letter);
};
