#pragma once
// One relic in the collection view: its icon and name on a ground tinted by its rarity, with its tooltip.

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/cards/description/DescriberMessage.h"
#include "game/services/definitions/PassiveItem.h"

enum class ItemType : int;
class Text;
class UiImage;

class UIRelicDisplayItem final : public Component, public IHoverHandler {
public:
    static constexpr Vec2 kSize{90, 96};

    static Ref<UIRelicDisplayItem> Build(const Ref<SceneObject>& parent, ItemType type);

    // A type without a definition shows its bare name.
    void InitItem(ItemType type);
    void SetPreviewSelectedVisual(bool selected) const;
    void ApplyRarityBackground(ItemRarity rarity) const;
    std::vector<DescriberMessage> GetMessage() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Ref<UiImage> background_;
    Ref<UiImage> art_;
    Ref<Text> relicText_;
    Ref<SceneObject> outline_;
    ItemType type_{};
};
