#include "game/card_ui/description/DescriptionElement.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/card_ui/description/InlineImageText.h"
#include "game/card_ui/description/RichTextUtils.h"
#include "game/cards/CardUtils.h"
#include "game/cards/description/DescriberMessage.h"
#include "game/effects/widgets/Theme.h"

namespace {
// Size tags in tooltip lines count half canvas units, so the label is laid out large and shown at half its size.
constexpr float kLabelScale = 0.5f;
constexpr float kFontSize = FontSize::kSmall / kLabelScale;
constexpr float kFrame = 8;
constexpr float kLineSpacing = 2;
constexpr Vec2 kPadding{5, 3};
// Keeps a rounding error from wrapping a line that just fits.
constexpr float kSlack = 1;
constexpr Color kTextColor = Color::Hex(0xf6eedb);
constexpr Color kOwnGround = Colors::kWhite.WithAlpha(0.05f);
} // namespace

DescriptionElement::Lines DescriptionElement::Build(const Ref<SceneObject>& parent,
                                                    const std::vector<DescriberMessage>& messages) {
    Lines lines;
    for (const DescriberMessage& message : messages) {
        if (message.Content.empty()) continue;
        lines.push_back(RectTransform::Create("Line", parent)->Object()->Add<DescriptionElement>());
        lines.back()->Init(message);
    }
    return lines;
}

void DescriptionElement::Init(const DescriberMessage& message) {
    // A centred line is a heading, and stands free.
    const Color ownGround = message.alignmentOption == Align::Center ? Colors::kClear : kOwnGround;
    backGround = Object()->Add<UiImage>(nullptr, Color::Parse(message.BackGroundColorStr).value_or(ownGround));

    const auto label = RectTransform::Create("Label", Object(), Sized(0, 0))->Object();
    label->SetLocalScale(kLabelScale);
    text = label->Add<Text>(RichTextUtils::LightenInks(CardUtils::ReplaceStrColor(message.Content)),
                            TextStyle{.size = kFontSize, .align = message.alignmentOption});
    text->color = kTextColor.WithAlpha(message.TextAlpha);
    label->Add<InlineImageText>()->UpdateInlineImages();
}

Vec2 DescriptionElement::Measure(float maxWidth) const {
    const Vec2 size = text->PreferredSize((maxWidth - 2 * kPadding.x) / kLabelScale) * kLabelScale + 2.f * kPadding;
    return {std::min(size.x + kSlack, maxWidth), size.y};
}

Vec2 DescriptionElement::Stack(const Lines& lines, float maxWidth) {
    if (lines.empty()) return Vec2(0);
    // A line is as tall at the common width as at the widest allowed: that is no narrower than the line itself, and
    // its words break where they did, so each line is measured once.
    std::vector<float> heights;
    heights.reserve(lines.size());
    float width = 0;
    for (const auto& line : lines) {
        const Vec2 size = line->Measure(maxWidth);
        width = std::max(width, size.x);
        heights.push_back(size.y);
    }
    float top = kFrame;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const Vec2 size(width, heights[i]);
        line->GetRect()->Place(At(Anchor::kTop, {0, -top}, size));
        line->text->GetRect()->SetSize((size - 2.f * kPadding) / kLabelScale);
        top += size.y + kLineSpacing;
    }
    return {width + 2 * kFrame, top - kLineSpacing + kFrame};
}
