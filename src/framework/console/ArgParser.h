#pragma once
// Turns the words after a command's name into its arguments.

#include <span>

#include "framework/console/Command.h"

namespace Quillon::SimpleConsole {

struct ArgParser {
    // An empty or missing word takes its parameter's default, and extra words are ignored. Throws
    // std::invalid_argument with the text to show.
    static Arguments ParseArgs(std::span<const std::string_view> words, const std::vector<Parameter>& parameters);
};

} // namespace Quillon::SimpleConsole
