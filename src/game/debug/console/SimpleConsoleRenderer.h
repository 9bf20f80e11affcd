/*
 * Offers the console window to a controller through IConsoleRenderer. Most methods pass straight
 * on to the output or the input field, and being enabled is simply the active state of this
 * component's object. Build fills in the three parts, which the other methods use without a check.
 */
#pragma once
// The console's window, which it owns: the output, the input line and the suggestions.

#include "framework/console/ConsoleInterfaces.h"
#include "game/debug/console/ConsoleContent.h"
#include "game/debug/console/Selector.h"

namespace Quillon::SimpleConsole {

class SimpleConsoleRenderer final : public Component, public IConsoleRenderer {
public:
    // Starts hidden.
    static Ref<SimpleConsoleRenderer> Build(const Ref<SceneObject>& parent);

    void Show() override;
    void Hide() override { Object()->SetActive(false); }
    // Reads the very state that Show and Hide set, so there is no second flag to keep in step.
    bool IsEnable() const override { return Object()->IsActiveSelf(); }
    void Clear() override { content->Clear(); }
    // Lines are accepted while the window is hidden too, since the content only queues them.
    void Output(const std::string& text) override { content->Output(text); }
    std::string InputText() const override { return inputField->GetText(); }
    void SetInputText(const std::string& text) override { inputField->SetText(text); }
    bool IsFocus() const override { return inputField->IsFocused(); }
    void Focus() override { inputField->Focus(); }
    void QuitFocus() override { inputField->Unfocus(); }
    // Adds a listener beside those already bound.
    void BindOnTextChange(Callback<void(const std::string&)> callback) override;
    void MoveInputCursorToEnd() override;
    void DisplaySuggestion(const std::vector<std::string>& suggestions) override;

    Ref<ConsoleContent> content;
    Ref<Selector> selector;

private:
    Ref<InputField> inputField;
};

} // namespace Quillon::SimpleConsole
