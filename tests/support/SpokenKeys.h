#pragma once
// Lets a test name what was said by its keys, so that rewriting a line breaks nothing.

#include "engine/assets/AssetIndex.h"
#include "game/cards/CardUtils.h"
#include "game/dialog/DialogDSLParser.h"

// The key of each line that opens a sequence, in the order heard.
inline std::vector<std::string> SpokenKeys(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> keyByOpening;
    for (const std::string& text : AssetIndex::List("Dialog", AssetKind::Text)) {
        for (const auto& [key, sequences] : DialogDSLParser::Parse(*AssetIndex::ReadText(text))) {
            for (const auto& sequence : sequences)
                keyByOpening[CardUtils::ReplaceStrColor(sequence->sequenceList.at(0).content)] = key;
        }
    }
    std::vector<std::string> keys;
    for (const std::string& line : lines) {
        if (keyByOpening.contains(line)) keys.push_back(keyByOpening[line]);
    }
    return keys;
}
