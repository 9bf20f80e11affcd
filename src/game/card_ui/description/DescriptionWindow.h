#pragma once
// A tooltip: a column of lines that follows its target and stays on the screen. It owns its lines and the previews of
// the cards that they carry.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/cards/description/DescriberMessage.h"

class CanvasGroup;
class DescriptionWindowForCard;
class RectTransform;

class DescriptionWindow final : public Component {
public:
    // In window pixels.
    static constexpr float kScreenPadding = 12;

    // Starts hidden.
    static Ref<DescriptionWindow> Build(const Ref<SceneObject>& parent);

    // Follow these with SetPos: a window without a target hides itself.
    void Show(const std::vector<DescriberMessage>& messages);
    void Show(const DescriberMessage& message) { Show(std::vector{message}); }
    void Show(const std::string& content) { Show(DescriberMessage(content)); }
    // The offset is in world units, or for an interface element in fractions of the screen. A window that has no room
    // on that side of its target takes the other, so that it never covers what it describes.
    void SetPos(const Ref<SceneObject>& target, Vec3 offset);
    void Hide();
    const Ref<SceneObject>& Target() const { return target_; }

    // While it gives areas (the cells, while a card is aimed), a window for something outside them goes where it
    // hides none of them, beside, above or below its target, if any such place is on the screen.
    static void KeepClearOf(std::function<std::vector<Rect>()> areas) { keptClear_ = std::move(areas); }

    static float GetPerspectiveScale(Vec3 worldPosition);
    // In canvas units. A window larger than the screen keeps its left and bottom edges on it.
    Vec2 ClampPositionToScreen(Vec2 position) const;

    int ExecutionOrder() const override;
    void LateUpdate() override { UpdatePos(); }
    void OnDestroy() override { ClearCardPreviews(); }

private:
    void Appear();
    void ShowCardPreviews(const std::vector<Shared<Card>>& cards);
    void ClearCardPreviews();
    void UpdatePos();
    void PlacePreviews(Rect described);
    Vec2 ClearOf(const std::vector<Rect>& areas, Rect target, Vec2 first) const;

    static inline std::function<std::vector<Rect>()> keptClear_;

    Ref<RectTransform> rect_;
    Ref<CanvasGroup> group_;
    std::vector<Ref<DescriptionWindowForCard>> cardPreviewWindows_;
    Ref<SceneObject> target_;
    Vec3 offset_{0};
};
