/*
 * Reads bracketed words and swaps them for values in a single pass from left to right.
 * ReplaceTokens eats the text from the front and asks LeadingWord at each step whether a token
 * starts there.
 */
#include "game/cards/description/TextTokens.h"

#include <algorithm>

namespace {

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string_view LeadingWord(std::string_view text, char open, char close) {
    if (!text.starts_with(open)) return {};
    text.remove_prefix(1);
    const auto end = std::ranges::find_if_not(text, IsWordCharacter);
    // The end test must come first, since an unclosed "{abc" leaves nothing to dereference. "{a
    // b}" fails too, because the word stops at the space.
    return end != text.end() && *end == close ? std::string_view(text.begin(), end) : std::string_view();
}

std::string ReplaceTokens(std::string_view text,
                          const std::function<std::optional<std::string>(const std::string&)>& answer) {
    std::string result;
    while (!text.empty()) {
        const std::string_view word = LeadingWord(text, '{', '}');
        if (const auto value = word.empty() ? std::nullopt : answer(std::string(word))) {
            // The answer goes straight to the result and is not scanned again, so braces inside it
            // stay as they are.
            result += *value;
            // The 2 stands for the brackets: "{damage}" removes 6 + 2 characters.
            text.remove_prefix(word.size() + 2);
        } else {
            // Plain text runs on to the next brace that could open a token.
            const auto plain = std::min(text.find('{', 1), text.size());
            // Searching from 1 takes at least one character, so an unanswered "{x}" is copied and
            // the loop still ends.
            result += text.substr(0, plain);
            text.remove_prefix(plain);
        }
    }
    return result;
}
