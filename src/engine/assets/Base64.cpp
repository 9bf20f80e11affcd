#include "engine/assets/Base64.h"

#include <array>

namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = (1U << kDigitBits) - 1;
constexpr std::size_t kGroupDigits = 4;
constexpr std::size_t kGroupBytes = 3;
constexpr unsigned char kNoDigit = 0xff;

// Each character's value as a digit, or kNoDigit: a painting is millions of them.
constexpr std::array<unsigned char, 256> kValues = [] {
    std::array<unsigned char, 256> values{};
    values.fill(kNoDigit);
    for (std::size_t digit = 0; digit < kDigits.size(); ++digit)
        values[static_cast<unsigned char>(kDigits[digit])] = digit;
    return values;
}();

} // namespace

std::string Base64::Encode(std::span<const unsigned char> bytes) {
    std::string text;
    // Exactly, since a painting's text is kept as long as it is written.
    text.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits);
    unsigned held = 0;
    int heldBits = 0;
    for (const unsigned char byte : bytes) {
        held = held << kByteBits | byte;
        for (heldBits += kByteBits; heldBits >= kDigitBits; heldBits -= kDigitBits) {
            text += kDigits[held >> (heldBits - kDigitBits) & kDigitMask];
        }
    }
    if (heldBits > 0) text += kDigits[held << (kDigitBits - heldBits) & kDigitMask];
    while (text.size() % kGroupDigits != 0) text += kPadding;
    return text;
}

std::optional<std::vector<unsigned char>> Base64::Decode(std::string_view text) {
    if (text.size() % kGroupDigits != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    // Exactly, since the painting is kept as it is decoded, and a growing list could end twice its size.
    const std::string_view digits = text.substr(0, text.find_last_not_of(kPadding) + 1);
    bytes.reserve(digits.size() * kDigitBits / kByteBits);
    unsigned held = 0;
    int heldBits = 0;
    for (const char digit : digits) {
        const unsigned char value = kValues[static_cast<unsigned char>(digit)];
        if (value == kNoDigit) return std::nullopt;
        held = held << kDigitBits | value;
        heldBits += kDigitBits;
        if (heldBits < kByteBits) continue;
        heldBits -= kByteBits;
        bytes.push_back(static_cast<unsigned char>(held >> heldBits));
    }
    return bytes;
}
