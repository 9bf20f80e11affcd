#pragma once
// Two ways of asking "are you sure": a window with a question, and the lone button that completes a two-step click.
// It owns both.

#include <string>

#include "engine/core/Callback.h"
#include "game/services/BaseMonoManager.h"

class Button;
class ModalWindow;
class Text;

class ConfirmUI final : public BaseMonoManager<ConfirmUI> {
public:
    static Ref<ConfirmUI> Build();

    // A second question replaces the first.
    void ShowConfirmWindow(std::string content, Action onConfirm);
    void OnConfirm();
    void OnCancle();

    // One click runs the action and hides the button.
    void ShowConfirmButton(Action onClick);
    void HideButton();

    void Update() override;
    void OnDisable() override;

private:
    void OnYes();
    void OnButton();

    Ref<ModalWindow> window_;
    Ref<Text> contentText_;
    Ref<Button> confirmButton_;
    Action onConfirm_;
    Action onButton_;
};
