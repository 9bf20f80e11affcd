#pragma once
// The face of a card on the table. It owns its parts, keeps its card alive and never changes it.
//
// In its object's space the card lies flat with its top towards +z and its face at y = kThickness. Effects that sit on
// a card are children of that object.

#include <limits>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/cards/view/ICardView.h"

struct CardViewParts;

class CardView final : public Component, public ICardView {
public:
    static constexpr float kWidth = 0.14f;
    static constexpr float kLength = 0.196f;
    static constexpr float kThickness = 0.003f;

    // A blank face on a new child of `parent`.
    static Ref<CardView> Build(const Ref<SceneObject>& parent);
    CardView();
    ~CardView() override;

    void Init(const Shared<Card>& card) override;
    // The numbers also follow the card by themselves, a few times a second.
    void RefreshView();
    void RefreshDisplayArt() override;
    void SetCardArt(Shared<Sprite> sprite) override;
    void SetCardFrontSprite(Shared<Sprite> sprite);
    // On the board a card is small, so it trades its text for large numbers.
    void SetBoardLayout(bool onBoard);

    // The parent of effects that lie over the picture and under the numbers. Its XY plane is the face, in world units.
    Ref<SceneObject> OverlayLayer() const;
    Ref<SceneObject> Transform() const override { return Object(); }
    Ref<Game::Cards::Buff::ICardIconRenderer> BuffRenderer() const override;
    bool ShowMaxHealth() const override { return showMaxHealth_; }
    void SetShowMaxHealth(bool show) override { showMaxHealth_ = show; }
    void SetCostTextColor(Color color) override;

    void Flash(Color color, float inTime, float waitTime, float outTime) override;
    void Flash(std::string_view color, float inTime, float waitTime, float outTime) override;
    // Ignored shortly after the last one.
    void Shake() override;
    void PlayDeathAnimation() override;
    void PlayBreakAnimation();
    // Bobs as on water, or lies still.
    void SetFloating(bool floating);
    void SetOutlineActive(bool active) override;
    void SetDottedOutlineActive(bool active) override;
    void SetDottedOutlineColor(Color color) override;
    bool IsOutlineActive() const;
    bool IsDottedOutlineActive() const;
    void EpicEffect() override;
    void ClearEffect();
    void ResetPos() override;

    void Update() override;
    void OnDestroy() override;

private:
    void Unbind();
    void UpdateArmorEffect(int armor);
    void SetSheen(float intensity);

    std::unique_ptr<CardViewParts> parts_;
    Shared<Card> targetCard_;
    Ref<SceneObject> armorEffectInstance_;
    double shakeTimer_ = -std::numeric_limits<double>::infinity();
    double nextRefreshTime_ = 0;
    bool showMaxHealth_ = false;
    bool onBoard_ = false;
};
