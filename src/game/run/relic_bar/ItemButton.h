#pragma once
// One relic's icon, with its counter, its tooltip and a pulse for when it acts. It shares the relic.

#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/cards/description/IDescriberMessage.h"
#include "game/services/definitions/PassiveItem.h"

class CustomImage;
class Text;

class ItemButton final : public Component, public IDescriberMessage, public IHoverHandler {
public:
    static constexpr float kSide = 22;

    static Ref<ItemButton> Build(const Ref<SceneObject>& parent, const Shared<PassiveItem>& item);

    const Shared<PassiveItem>& Item() const { return targetItem; }
    void PlayTriggerHighlight();

    std::vector<DescriberMessage> GetMessage() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void UpdateText(int value);

    Ref<CustomImage> Icon;
    Ref<Text> text;
    Shared<PassiveItem> targetItem;
    Tween highlightTween;
};
