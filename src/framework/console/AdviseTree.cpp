/*
 * Build walks a name word by word and adds the missing nodes; the lookups follow the same path,
 * with each node's Depth as the index of the next word.
 */
#include "framework/console/AdviseTree.h"

#include "engine/core/Lists.h"

namespace Quillon::SimpleConsole {

void AdviseTree::Build(Path words, const Command& command) {
    // Inner nodes get it too, and later names overwrite it, so it identifies a command only on a
    // node without children.
    Method = &command;
    if (Depth == Count(words)) return;
    const std::string word(words[Depth]);
    node.AddCandidate(word);
    children[word].Depth = Depth + 1;
    children[word].Build(words, command);
}

const AdviseTree* AdviseTree::Child(Path words) const {
    const auto child = Depth < Count(words) ? children.find(words[Depth]) : children.end();
    return child == children.end() ? nullptr : &child->second;
}

const AdviseTree* AdviseTree::GetLeaf(Path words) const {
    if (children.empty()) return Method ? this : nullptr;
    const AdviseTree* child = Child(words);
    return child ? child->GetLeaf(words) : nullptr;
}

const AdviseNode* AdviseTree::GetNode(Path words, int position) const {
    if (children.empty()) return nullptr;
    // Tested before the word is looked up, so the place just after the typed words still has its
    // node.
    if (Depth == position) return &node;
    const AdviseTree* child = Child(words);
    return child ? child->GetNode(words, position) : nullptr;
}

} // namespace Quillon::SimpleConsole
