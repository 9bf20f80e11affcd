#pragma once
// Finds the bracketed words of a description. A word is made of ASCII letters, digits and underscores.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The word between the two brackets at the very start of the text; empty when the text starts otherwise.
std::string_view LeadingWord(std::string_view text, char open, char close);

// Replaces each {word} by the answer for it, and leaves it as written when there is none.
std::string ReplaceTokens(std::string_view text,
                          const std::function<std::optional<std::string>(const std::string&)>& answer);
