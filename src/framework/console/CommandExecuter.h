#pragma once
// Runs one line of the console. It holds no state.

#include <string>

namespace Quillon::SimpleConsole {

struct CommandExecuter {
    struct Result {
        bool success = true;
        std::string message;
    };

    // Whatever the command throws comes back as a failure.
    static Result Execute(std::string_view input);
};

} // namespace Quillon::SimpleConsole
