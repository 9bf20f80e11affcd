/*
 * Turns text into a colour and back. Parse reads hex digits after a '#' and looks other text up by
 * name, ignoring case; ToHex writes eight digits, which Parse accepts once a '#' is put in front.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace {

std::optional<Color> ParseDigits(std::string_view digits) {
    // Up to four digits means one per channel, more means two; the check below then turns away
    // lengths such as 0, 2, 5 and 7.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing by 15 makes a short digit equal its doubled form: 8 / 15 is the same as 0x88 /
        // 255.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", Colors::kWhite},     {"black", Colors::kBlack},   {"gray", Colors::kGray},
        {"grey", Colors::kGray},       {"red", Colors::kRed},       {"green", Colors::kGreen},
        {"blue", Colors::kBlue},       {"yellow", Colors::kYellow}, {"cyan", Colors::kCyan},
        {"magenta", Colors::kMagenta}, {"orange", Hex(0xff8000)},   {"purple", Hex(0xa020f0)},
    };
    for (const auto& [name, color] : kNamed) {
        if (EqualsIgnoreCase(name, text)) return color;
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    // Without the clamp an emission channel of 2 would give 510, three digits instead of two.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
