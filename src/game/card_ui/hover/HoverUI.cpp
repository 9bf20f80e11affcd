/*
 * Watches the object under the pointer and shows its message as a row of panels by the message's
 * target. Update compares the message source with the last one and opens or closes the row only on
 * a change. UpdateUIPos scales and places the row from the stored message, which also serves as
 * the sign that the row is open. Battle events switch the hover off and on.
 */
#include "game/card_ui/hover/HoverUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTweens.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/card_ui/hover/CardHoverPanelInfo.h"
#include "game/card_ui/hover/HoverCardPanel.h"
#include "game/card_ui/hover/HoverPanelRenderer.h"
#include "game/effects/widgets/Kit.h"
#include "game/services/messages/EventDefine_Game.h"

namespace Game::UI {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kForwardShift = 0.07f;
// In window pixels.
constexpr float kLeftLimit = 50;
// The panels are drawn at tooltip size, and seen from the table's cameras the row is at its least scale, a half. So the
// panels stand at twice their size within the row, and the row at its reckoned scale.
constexpr float kPanelScale = 2;

} // namespace

Ref<HoverUI> HoverUI::Build() {
    const auto object = Canvas::Create("HoverUI", CanvasOrder::kFloatText)->Object();
    const auto ui = object->Add<HoverUI>();
    ui->canvasGroup_ = object->Add<CanvasGroup>();
    // The row must not catch the pointer, or it could cover the object it describes and end its
    // own hover.
    ui->canvasGroup_->blocksRaycasts = false;
    ui->viewRoot_ = Kit::Group(object, "HoverRoot", At(Anchor::kBottomLeft, Vec2(0), Vec2(0)));
    ui->panelRow_ = Kit::Row(ui->viewRoot_, At(Anchor::kBottomLeft, Vec2(0), Vec2(0)),
                             {.spacing = 4, .align = Align::BottomLeft, .fitWidth = true, .fitHeight = true});
    ui->panelRow_->Object()->SetLocalScale(kPanelScale);
    // This uses the root and the canvas group, so it comes after both are made. It leaves the row
    // hidden at alpha 0, ready for the first fade.
    ui->ClosePanel();
    return ui;
}

void HoverUI::OnEnable() {
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>({this, &HoverUI::Disable});
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>({this, &HoverUI::Enable});
    // The turn that wins a battle may never come to its end.
    EventMgr::AddListener<EventDefine_Game::OnBattleInit>({this, &HoverUI::OnBattleInit});
}

// Each listener added in OnEnable needs its match here.
void HoverUI::OnDisable() {
    EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>({this, &HoverUI::Disable});
    EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>({this, &HoverUI::Enable});
    EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>({this, &HoverUI::OnBattleInit});
}

Routine HoverUI::Enable() {
    isAble_ = true;
    co_return;
}

Routine HoverUI::Disable() {
    isAble_ = false;
    // The hovered source is left alone: the next Update finds no source while the flag is off, and
    // sends it the exit call.
    ClosePanel();
    co_return;
}

void HoverUI::Update() {
    const auto object = PointerEvents::Hovered();
    const bool onTable = isAble_ && object && object->layer == Layer::Grid;
    auto source = onTable ? object->GetInChildren<IHoverUIMessage>() : nullptr;
    // A disabled source counts as none, so a row that is open for it closes.
    if (source && !source.As<Component>()->IsActiveAndEnabled()) source = nullptr;
    const auto left = std::exchange(hovered_, source);
    if (left == source) return;
    // On a move straight from one source to another, the old one hears of the exit before the new
    // one hears of the entry.
    if (const auto pointer = left.As<IHoverPointer>()) pointer->OnMouseExit();
    if (const auto pointer = source.As<IHoverPointer>()) pointer->OnMouseEnter();
    if (source) {
        ShowPanel(source->GetMessage());
    } else {
        ClosePanel();
    }
}

void HoverUI::ShowPanel(HoverUIMessage message) {
    // The old panels go first, and the fade starts again from 0.
    ClosePanel();
    viewRoot_->Object()->SetActive(true);
    TweenFade(canvasGroup_, 1, kFadeSeconds);
    for (const auto& info : message.GetPanelInfoLists()) {
        // The card is added before the texts of the same info, so it comes first in the row.
        if (const auto* card = dynamic_cast<const CardHoverPanelInfo*>(info.get())) GetCardPanel()->Init(*card);
        AddTextPanel(*info);
    }
    // This is stored last because ClosePanel above empties the field and the loop still reads the
    // message.
    tempUIMessage_ = std::move(message);
}

void HoverUI::ClosePanel() {
    tempUIMessage_.reset();
    for (const auto& panel : std::exchange(panels_, {})) panel->Clear();
    viewRoot_->Object()->SetActive(false);
    // A fade still running would raise the alpha again after it is set to 0.
    Tween::KillAll(canvasGroup_);
    canvasGroup_->alpha = 0;
}

Ref<IHoverPanelRenderer> HoverUI::GetTextPanel() {
    return panels_.emplace_back(HoverPanelRenderer::Build(panelRow_->Object()));
}

Ref<HoverCardPanel> HoverUI::GetCardPanel() {
    const auto panel = HoverCardPanel::Build(panelRow_->Object());
    panels_.emplace_back(panel);
    return panel;
}

void HoverUI::AddTextPanel(const HoverPanelInfo& info) {
    for (const PanelContent& content : info.contents) {
        const auto panel = GetTextPanel();
        panel->SetTitle(content.Title);
        panel->SetContent(content.Message);
        panel->LayoutRefresh();
    }
}

// Running just after the camera lets the row follow the place that the camera takes in this frame.
int HoverUI::ExecutionOrder() const { return Camera::kExecutionOrder + 1; }

void HoverUI::UpdateUIPos() {
    if (!tempUIMessage_) return;
    const HoverUIMessage& message = *tempUIMessage_;
    const auto target = message.target;
    // ClosePanel empties the optional that `message` refers to, so nothing below may run after it.
    if (!target) return ClosePanel();

    const auto root = viewRoot_->Object();
    if (const auto camera = Camera::Main()) {
        const float distance = glm::distance(target->Position(), camera->Object()->Position());
        // With a factor of 5 and limits of 0.5 and 1, a distance of 8 gives 0.625, while 20 gives
        // 0.25, which is raised to 0.5. The scale is set before the row is measured below, since
        // it changes the row's size on the canvas.
        root->SetLocalScale(std::clamp(message.distanceFactor / distance, message.UIMinScale, message.UIMaxScale));
    }
    // An interface target's position is used as it is; any other point is first moved a little
    // along the target's forward direction, then projected.
    const Vec2 wanted =
        message.isUILayer
            ? Vec2(target->Position() + message.offset)
            : Canvas::WorldToCanvas(target->Position() + target->Forward() * kForwardShift + message.offset);
    // The whole row stays on the screen; one wider than the screen keeps its left edge at the limit.
    const Vec2 low(kLeftLimit / Canvas::Scale(), 0);
    const Vec2 high = Canvas::Size() - panelRow_->CanvasRect().Size();
    // The left limit is in pixels, so at a canvas scale of 2 it is 25 units. The max has to be the
    // outer call: with a canvas 960 wide and a row of 1000, high.x is -40 and low must win.
    root->SetPosition(Vec3(glm::max(low, glm::min(wanted, high)), 0));
}

} // namespace Game::UI
