#pragma once
// Small text helpers. Strings are UTF-8, and nothing here depends on the locale.

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

std::string_view Trim(std::string_view text);
// Empty pieces are kept. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the number; surrounding blanks and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Malformed bytes become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

// The readable, qualified name of a type.
std::string TypeName(const std::type_info& type);
