/*
 * Wires the keys to the edits they make on outputText, which holds the only copy of what is typed.
 */
#include "game/effects/widgets/VirtualKeyBoard.h"

#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

void VirtualKeyBoard::InitVirtualKeys() {
    if (virtualKeys_upper.empty()) throw std::logic_error("找不到virtualKeys的引用");
    BindLetters(virtualKeys_upper, 'A');
    BindLetters(virtualKeys_lower, 'a');
    BackKey->OnClick.Add({this, &VirtualKeyBoard::Back});
    ConfrmKey->OnClick.Add({this, &VirtualKeyBoard::Confirm});
    CleanKey->OnClick.Add({this, &VirtualKeyBoard::Clear});
}

void VirtualKeyBoard::BindLetters(const std::vector<Ref<VirtualKey>>& keys, char letter) {
    for (const Ref<VirtualKey>& key : keys) {
        key->InitChar(letter);
        // The letter is captured by value, so the third upper key keeps 'C' while the loop moves
        // on.
        key->OnClick.Add({this, [this, letter] { Input(letter); }});
        ++letter;
    }
}

void VirtualKeyBoard::Input(char letter) {
    // Counts code points, not bytes, against the limit.
    if (Count(ToCodePoints(outputText->GetText())) < MaxNameLength) outputText->SetText(outputText->GetText() + letter);
}

void VirtualKeyBoard::Back() {
    std::u32string text = ToCodePoints(outputText->GetText());
    if (text.empty()) return;
    // Removes a whole code point, which may be several bytes of UTF-8.
    text.pop_back();
    outputText->SetText(ToUtf8(text));
}
