/*
 * Text helpers that hand back views, copies or optionals. Both number parsers share one template,
 * which trims the text, reads it with the locale-free std::from_chars and reports failure as
 * nullopt instead of throwing. Trim returns a view into the caller's text, which must outlive it.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>
#include <utf8.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is cut off here. "+-5" keeps its plus and
    // fails, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Both checks are needed: "12x" reads as 12 but stops before the x, while 99999999999
    // overflows an int and gives an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// "a,,b" gives "a", "" and "b". An empty text gives one empty piece, so the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match without ever advancing, so the text then comes back unchanged.
    // Replacements are not searched again: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (auto at = text.begin(); at != text.end();) {
        const auto start = at;
        try {
            codePoints.push_back(utf8::next(at, text.end()));
        } catch (const utf8::exception&) {
            codePoints.push_back(U'\uFFFD');
            // Goes on one byte after the bad start, so valid text behind it is kept.
            at = start + 1;
        }
    }
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}
