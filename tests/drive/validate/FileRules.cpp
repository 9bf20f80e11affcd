// Every JSON file is one that the game reads, every picture, sound and text that a definition names is there, and no
// two files answer to one name.

#include <ranges>

#include "drive/validate/Validation.h"

namespace {

bool Exists(const AssetMention& mention) {
    if (mention.kind) return AssetIndex::Exists(mention.name, *mention.kind);
    return AssetIndex::Exists(mention.name, AssetKind::Picture) || AssetIndex::Exists(mention.name, AssetKind::Sound) ||
           Definitions::Locate("", mention.name);
}

void CheckFiles(Validation& validation) {
    for (const AssetIndex::Clash& clash : AssetIndex::Clashes()) {
        for (const std::string& file : clash.files | std::views::drop(1))
            validation.Report(file, fmt::format("has the same name as {}, '{}'", clash.files.front(), clash.name));
    }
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
