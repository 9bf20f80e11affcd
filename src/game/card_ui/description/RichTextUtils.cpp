/*
 * Scans a rich text for its tags, either to drop them all or to rewrite the dark colour tags in
 * place.
 */
#include "game/card_ui/description/RichTextUtils.h"

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace {
constexpr float kDarkestReadable = 0.7f;
constexpr float kWhiteShare = 0.3f;
} // namespace

std::string RichTextUtils::StripRichText(std::string_view text) {
    std::string plain;
    for (auto open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
        // A line break before the '>' means that the '<' was plain text, so it is kept up to and
        // including the break.
        const auto close = text.find_first_of(">\n", open);
        if (close == std::string_view::npos) break;
        plain += text.substr(0, text[close] == '>' ? open : close + 1);
        text.remove_prefix(close + 1);
    }
    return plain += text;
}

std::string RichTextUtils::LightenInks(std::string text) {
    constexpr std::string_view kTag = "<color=";
    for (auto at = text.find(kTag); at != std::string::npos; at = text.find(kTag, at)) {
        at += kTag.size();
        const auto length = text.find('>', at) - at;
        const auto ink = Color::Parse(std::string_view(text).substr(at, length));
        if (!ink) continue;
        // The floor of 0.01 keeps pure black from dividing by zero below.
        const float brightest = std::max({ink->r, ink->g, ink->b, 0.01f});
        if (brightest >= kDarkestReadable) continue;
        // The ink is raised to full brightness, then mixed with white: (0.35, 0, 0) becomes (1, 0,
        // 0), then (1, 0.3, 0.3).
        const Color light = Lerp(*ink * (1 / brightest), Colors::kWhite, kWhiteShare).WithAlpha(ink->a);
        text.replace(at, length, "#" + light.ToHex());
    }
    return text;
}
