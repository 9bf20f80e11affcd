#pragma once
// A card in a panel: it binds the canvas face, describes the card and passes clicks on. The panel owns its object, and
// may resize it or reuse it for another card.

#include "engine/core/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "game/cards/description/IDescriberMessage.h"
#include "game/cards/merge/IMergeFormulaTarget.h"
#include "game/cards/view/CardUIRenderer.h"

class Button;

namespace Game::UI {

class UICardDriver final : public Component,
                           public IDescriberMessage,
                           public IHoverHandler,
                           public IMergeFormulaTarget {
public:
    using ClickHandler = Callback<void(Ref<UICardDriver>)>;

    UICardDriver(Ref<CardUIRenderer> face, Ref<Button> button) : view(std::move(face)), rootButton(std::move(button)) {}

    void Init(const Shared<Card>& newCard);
    void Rebind(const Shared<Card>& newCard) { Init(newCard); }
    void OverrideCardArt(Shared<Sprite> sprite) { view->SetCardArt(std::move(sprite)); }

    // While selection mode is on, its handler takes the clicks in place of the normal one.
    void ConfigureSelectionMode(bool enabled, ClickHandler onClicked);
    void ConfigureNormalClick(ClickHandler onClicked) { normalClick_ = std::move(onClicked); }
    void PlaySelectionEnteredBounce() { view->PlaySelectionClickBounce(); }
    void SetSelectionHighlight(bool highlighted) { view->SetSelectionHighlight(highlighted); }
    void SetMergeLockVisible(bool visible) { view->SetMergeLockVisible(visible); }

    std::vector<DescriberMessage> GetMessage() override;
    void OnPointerEnter(const PointerEvent& event) override { view->SetShowMaxHealth(true); }
    void OnPointerExit(const PointerEvent& event) override { view->SetShowMaxHealth(false); }
    Shared<Card> MergeFormulaCard() const override { return card; }
    bool CanOpenMergeFormula() const override;
    bool CanOpenFromDetect() const override { return false; }
    Vec3 MergeDetectWorldPosition() const override;
    void Awake() override;
    void OnDisable() override { view->SetShowMaxHealth(false); }

    const Ref<CardUIRenderer> view;
    const Ref<Button> rootButton;
    // Change it through Init.
    Shared<Card> card;

private:
    void HandleClick();

    ClickHandler selectionClick_;
    ClickHandler normalClick_;
};

} // namespace Game::UI
