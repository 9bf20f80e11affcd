/*
 * Holds one pending action for the question window and another for the lone button. Opening the
 * window takes the input handle, and closing it by either answer or by Escape gives the handle
 * back. Both actions are cleared from their member before they run, so that an action may itself
 * ask again.
 */
#include "game/effects/ConfirmUI.h"

#include "engine/scene/Scene.h"
#include "game/effects/widgets/EscapeKey.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/input/MyInput.h"

namespace {
constexpr const char* kHandle = "confirm";
}

Ref<ConfirmUI> ConfirmUI::Build() {
    const auto root = SceneObject::Create("ConfirmUI");
    const auto ui = root->Add<ConfirmUI>();

    ui->window_ = Kit::Modal("ConfirmWindow", {.size = {320, 160}, .order = CanvasOrder::kConfirm}, root);
    const auto body = ui->window_->Body();
    ui->contentText_ = Kit::Label(body, "", Fill({8, 0, 8, 42}), FontSize::kButton);
    Kit::Button(body, "ConfirmYes", "确定", At(Anchor::kBottom, {-62, 4}, Kit::kButtonSize), {ui, &ConfirmUI::OnYes});
    Kit::Button(body, "ConfirmCancel", "取消", At(Anchor::kBottom, {62, 4}, Kit::kButtonSize),
                {ui, &ConfirmUI::OnCancle});

    const auto hud = Canvas::Create("ConfirmButtonCanvas", CanvasOrder::kTopBar, root);
    ui->confirmButton_ =
        Kit::Button(hud, "ConfirmButton", "确认", At(Anchor::kBottom, {0, 16}, {120, 34}), {ui, &ConfirmUI::OnButton});
    ui->HideButton();
    return ui;
}

void ConfirmUI::ShowConfirmWindow(std::string content, Action onConfirm) {
    MyInput::Handle(kHandle);
    contentText_->SetText(std::move(content));
    onConfirm_ = std::move(onConfirm);
    window_->Open();
}

void ConfirmUI::OnYes() {
    // The member is emptied first. If the action calls ShowConfirmWindow, onConfirm_ is set again
    // afterwards and the window stays open with the new question.
    std::exchange(onConfirm_, nullptr)();
    // Unless the action has asked the next question.
    if (!onConfirm_) OnConfirm();
}

// Runs no action: that has happened in OnYes, and what remains is the same closing as for a
// cancel.
void ConfirmUI::OnConfirm() { OnCancle(); }

void ConfirmUI::OnCancle() {
    onConfirm_ = nullptr;
    window_->Close();
    MyInput::ReturnHandle(kHandle);
}

void ConfirmUI::ShowConfirmButton(Action onClick) {
    onButton_ = std::move(onClick);
    confirmButton_->Object()->SetActive(true);
}

void ConfirmUI::OnButton() {
    // HideButton clears onButton_, so the action is kept in a local. Hiding comes before the call;
    // the other way round, a button shown by the action would vanish at once.
    const Action action = onButton_;
    HideButton();
    action();
}

void ConfirmUI::HideButton() {
    onButton_ = nullptr;
    if (confirmButton_) confirmButton_->Object()->SetActive(false);
}

void ConfirmUI::Update() {
    if (EscapeKey::Take(this, kHandle)) OnCancle();
}

// Gives the input back even if the component goes away with the window still open.
void ConfirmUI::OnDisable() { MyInput::ReturnHandle(kHandle); }
