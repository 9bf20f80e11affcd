#pragma once
// Owns the word tree of all registered commands, which is built on first use.

#include "engine/core/Strings.h"
#include "framework/console/AdviseTree.h"

namespace Quillon::SimpleConsole {

struct CommandMachine {
    static const CommandMachine& Instance() {
        static const CommandMachine machine;
        return machine;
    }

    AdviseTree commandAdviseTree;

private:
    CommandMachine() {
        for (const Command* command : Registry<Command>::All())
            commandAdviseTree.Build(Split(command->name, ' '), *command);
    }
};

} // namespace Quillon::SimpleConsole
