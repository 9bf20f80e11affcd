#pragma once
// The face of a card on a canvas. It owns its parts, keeps its card alive and never changes it. The face scales to fit
// its object's rectangle.

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/cards/view/ICardView.h"

struct CanvasCardParts;

class CardUIRenderer final : public Component, public ICardView {
public:
    // The size of a new canvas card: the least at which its rules text is comfortable to read.
    static constexpr Vec2 kSize{90, 126};

    // Adds a blank face to an interface object.
    static Ref<CardUIRenderer> Build(const Ref<SceneObject>& object);
    CardUIRenderer();
    ~CardUIRenderer() override;

    // May be called again with another card, or with none.
    void Init(const Shared<Card>& card) override;
    void RefreshView();
    void SetCardArt(Shared<Sprite> sprite) override;
    void RefreshDisplayArt() override;
    // For a card shown small: it trades its text for large numbers.
    void UseBoardLayout();
    void SetSelectionHighlight(bool highlighted);
    void SetMergeLockVisible(bool visible);
    void PlaySelectionClickBounce();

    Ref<SceneObject> Transform() const override;
    Ref<Game::Cards::Buff::ICardIconRenderer> BuffRenderer() const override;
    bool ShowMaxHealth() const override { return showMaxHealth_; }
    void SetShowMaxHealth(bool show) override { showMaxHealth_ = show; }
    void SetCostTextColor(Color color) override;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Unbind();

    std::unique_ptr<CanvasCardParts> parts_;
    Shared<Card> targetCard_;
    Tween bounce_;
    double nextRefreshTime_ = 0;
    bool showMaxHealth_ = false;
};
