#pragma once
// The commands' names as a tree of words. Each node owns its children; a node without any is a command.

#include <map>
#include <span>

#include "framework/console/AdviseNode.h"

namespace Quillon::SimpleConsole {

class AdviseTree {
public:
    using Path = std::span<const std::string_view>;

    // The command must outlive the tree.
    void Build(Path words, const Command& command);
    // The command that the first words name, or null.
    const AdviseTree* GetLeaf(Path words) const;
    // The command words that may stand at that position; null where the words have left the tree.
    const AdviseNode* GetNode(Path words, int position) const;

    const Command* Method = nullptr;
    // The number of words that lead here.
    int Depth = 0;

private:
    const AdviseTree* Child(Path words) const;

    std::map<std::string, AdviseTree, std::less<>> children;
    AdviseNode node;
};

} // namespace Quillon::SimpleConsole
