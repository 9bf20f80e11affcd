#include "engine/assets/Base64.h"

namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = (1U << kDigitBits) - 1;
constexpr std::size_t kGroupDigits = 4;

} // namespace

std::string Base64::Encode(std::span<const unsigned char> bytes) {
    std::string text;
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
    unsigned held = 0;
    int heldBits = 0;
    for (const char digit : text.substr(0, text.find_last_not_of(kPadding) + 1)) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        held = held << kDigitBits | static_cast<unsigned>(value);
        heldBits += kDigitBits;
        if (heldBits < kByteBits) continue;
        heldBits -= kByteBits;
        bytes.push_back(static_cast<unsigned char>(held >> heldBits));
    }
    return bytes;
}
