#pragma once
// The driver's command line, used up piece by piece: take the options first, then the plain words.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    std::optional<std::string> Option(std::string_view name);
    bool Flag(std::string_view name);
    std::string Word();
    // Complains of whatever is left.
    void Finish() const;

    static int Number(std::string_view text);
    // Two positive numbers, as in "1280x720" or "1-20".
    static Vec2Int Pair(std::string_view text, char separator);

private:
    std::vector<std::string> words_;
};
