#pragma once
// One line of a tooltip: a label, which it owns, on a strip of colour.

#include "engine/ui/RectTransform.h"

class Text;
class UiImage;
struct DescriberMessage;

class DescriptionElement final : public UiComponent {
public:
    using Lines = std::vector<Ref<DescriptionElement>>;

    // One for each message that has a text.
    static Lines Build(const Ref<SceneObject>& parent, const std::vector<DescriberMessage>& messages);
    // Hangs the lines from the top of their parent, and returns the size that it needs to frame them.
    static Vec2 Stack(const Lines& lines, float maxWidth);

    Ref<Text> text;
    Ref<UiImage> backGround;

private:
    void Init(const DescriberMessage& message);
    // The size that it needs when it may be this wide.
    Vec2 Measure(float maxWidth) const;
};
