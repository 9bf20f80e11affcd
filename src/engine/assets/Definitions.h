#pragma once
// Loads definitions on first use and keeps them. A malformed one, or one with a broken reference, throws an AssetError
// that names its file and field.

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetIndex.h"
#include "engine/assets/Definition.h"

// A picture, sound or text that a definition names. These load only when used, so only a validator follows them up.
struct AssetMention {
    std::string file;
    std::string field;
    std::string name;
    // None when any kind will do.
    std::optional<AssetKind> kind;
};

class Definitions {
public:
    // By full name; none when there is no such asset.
    template <class T>
    static Shared<T> Load(std::string_view assetName) {
        return std::static_pointer_cast<T>(
            Load(assetName, typeid(T), []() -> Shared<Definition> { return MakeShared<T>(); }));
    }
    // By bare or full name, anywhere in the class's own folder; none when it is not there. Safe for untrusted names.
    template <class T>
    static Shared<T> Find(std::string_view name) {
        const auto assetName = Locate(T::kFolder, name);
        return assetName ? Load<T>(*assetName) : nullptr;
    }
    // A folder and its sub-folders, sorted by full name.
    template <class T>
    static std::vector<Shared<T>> LoadAll(std::string_view folder = T::kFolder) {
        std::vector<Shared<T>> all;
        for (const std::string& name : AssetIndex::List(folder, AssetKind::Definition)) all.push_back(Load<T>(name));
        return all;
    }

    // The full name of the first definition in the folder that has this bare or full name.
    static std::optional<std::string> Locate(std::string_view folder, std::string_view name);
    static bool IsLoaded(std::string_view assetName);
    // Forgets what was loaded, for when the asset folder changes.
    static void Clear();
    // For a process that plays many games: from now on each text's parse is kept, so that the next game that reads the
    // same files does not parse them again. A game played once keeps none.
    static void KeepParses();
    // Reads and parses every definition in these folders on a thread of its own, while the caller goes on with other
    // work, such as opening a window; the loads of those definitions then take what it made rather than read their
    // files again, waiting for it if need be. A file it could not read or parse is left to its load, which says why.
    static void ReadAhead(const std::vector<std::string>& folders);
    // Waits for the reading ahead, if any, and lets go of what no load took.
    static void DropReadAhead();

    // Notes an asset named by the definition that is being read.
    static void Mention(std::string field, std::string name, std::optional<AssetKind> kind);
    static const std::vector<AssetMention>& Mentions();

private:
    static Shared<Definition> Load(std::string_view assetName, std::type_index type, Shared<Definition> (*make)());
};
