// Every JSON file is one that the game reads, and every picture, sound and text that a definition names is there.

#include "drive/validate/Validation.h"

namespace {

bool Exists(const AssetMention& mention) {
    if (mention.kind) return AssetIndex::Exists(mention.name, *mention.kind);
    return AssetIndex::Exists(mention.name, AssetKind::Picture) || AssetIndex::Exists(mention.name, AssetKind::Sound) ||
           Definitions::Locate("", mention.name);
}

void CheckFiles(Validation& validation) {
    for (const AssetMention& mention : Definitions::Mentions()) {
        if (Exists(mention)) continue;
        validation.Report(mention.file, fmt::format("{}: there is no asset '{}'", mention.field, mention.name));
    }
    for (const std::string& name : AssetIndex::List("", AssetKind::Definition)) {
        if (validation.IsClaimed(name) || Definitions::IsLoaded(name)) continue;
        validation.Report(name + ".json", "nothing reads this file");
    }
}
REGISTER_LAST_RULES(CheckFiles);

} // namespace
