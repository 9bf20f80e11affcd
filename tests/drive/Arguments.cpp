/*
 * Takes the command line apart by removing words from one list, so Finish can report what nobody
 * asked for. Options must go before plain words, because Word takes whatever stands at the front.
 */
#include "drive/Arguments.h"

#include <fmt/core.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

std::optional<std::string> Arguments::Option(std::string_view name) {
    const int index = IndexOf(words_, name);
    if (index < 0) return std::nullopt;
    if (index + 1 == Count(words_)) throw UsageError(fmt::format("{} needs a value", name));
    // Copied out before the erase drops name and value together.
    std::string value = words_[index + 1];
    words_.erase(words_.begin() + index, words_.begin() + index + 2);
    return value;
}

bool Arguments::Flag(std::string_view name) { return RemoveFirst(words_, name); }

std::string Arguments::Word() {
    if (words_.empty()) throw UsageError("an argument is missing");
    std::string word = words_.front();
    words_.erase(words_.begin());
    return word;
}

void Arguments::Finish() const {
    if (!words_.empty()) throw UsageError("unexpected argument " + words_.front());
}

int Arguments::Number(std::string_view text) {
    const auto number = ParseInt(text);
    if (!number) throw UsageError(fmt::format("'{}' is no number", text));
    return *number;
}

Vec2Int Arguments::Pair(std::string_view text, char separator) {
    const auto halves = Split(text, separator);
    // The count is tested first, so both halves exist when read. "1280x0" fails here, while
    // "1280xa" throws from Number with that function's message.
    if (halves.size() != 2 || Number(halves[0]) <= 0 || Number(halves[1]) <= 0) {
        throw UsageError(fmt::format("'{}' is not two positive numbers joined by '{}'", text, separator));
    }
    return {Number(halves[0]), Number(halves[1])};
}
