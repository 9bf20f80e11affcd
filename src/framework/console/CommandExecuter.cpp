/*
 * Splits the line, finds the command in the word tree, parses the remaining words and calls it.
 */
#include "framework/console/CommandExecuter.h"

#include "framework/console/ArgParser.h"
#include "framework/console/CommandMachine.h"

namespace Quillon::SimpleConsole {

CommandExecuter::Result CommandExecuter::Execute(std::string_view input) {
    if (input.empty()) return {};
    const auto words = Split(input, ' ');
    const AdviseTree* leaf = CommandMachine::Instance().commandAdviseTree.GetLeaf(words);
    if (!leaf) return {false, "错误：未知或不完整的命令"};
    try {
        // Depth counts the words of the name: with a command "draw", the line "draw 3" has depth
        // 1, which leaves "3" for the parser.
        leaf->Method->call(ArgParser::ParseArgs(std::span(words).subspan(leaf->Depth), leaf->Method->parameters));
    } catch (const std::exception& error) {
        return {false, error.what()};
    }
    return {};
}

} // namespace Quillon::SimpleConsole
