/*
 * Fills the one shared table from a text asset and picks sequences out of it by key; InitMap must
 * have succeeded before Get can find anything.
 */
#include "game/dialog/DialogDataBase.h"

#include "engine/assets/AssetIndex.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

bool DialogDataBase::InitMap(const std::string& assetName) {
    const auto text = AssetIndex::ReadText(assetName);
    if (!text) {
        Log::Error("加载对话内容失败，请检索路径是否正确");
        return false;
    }
    dialogMap = DialogDSLParser::Parse(*text);
    return true;
}

Shared<OponentSpeakSequence> DialogDataBase::Get(const std::string& key) {
    if (!dialogMap) {
        Log::Error("dialogMap is not initialized");
        return nullptr;
    }
    const auto found = dialogMap->find(key);
    // An unknown key and a key without sequences both give null without a log line.
    return found == dialogMap->end() || found->second.empty() ? nullptr : Random().Pick(found->second);
}
