#pragma once
// Bytes as text, for pictures inside JSON.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {

std::string Encode(std::span<const unsigned char> bytes);
// None for text that is no Base64.
std::optional<std::vector<unsigned char>> Decode(std::string_view text);

} // namespace Base64
