/*
 * Maps asset names to files by scanning the asset folder once and answering lookups from memory.
 * Scan fills an Index, which is kept in current: either on the first lookup, from the folder
 * beside the program, or when SetRoot names another. FindFile and List read the maps by kind, and
 * ReadText goes through FindFile before it opens anything.
 */
#include "engine/assets/AssetIndex.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/Files.h"
#include "engine/core/Strings.h"

namespace {

namespace fs = std::filesystem;

using FilesByName = std::map<std::string, std::string, std::less<>>;

struct Index {
    std::string root;
    std::map<AssetKind, FilesByName> files;
    // Holds the texts a second time under their full names, so that Notes/a.txt is found both as
    // Notes/a and as Notes/a.txt.
    FilesByName textsWithExtension;
    // A picture that is still in the form it is drawn in, which only a source folder holds.
    std::string unrenderedPicture;
    // Every file of a name that has more than one, by kind and name.
    std::map<std::pair<AssetKind, std::string>, std::vector<std::string>> clashes;
};

// The extension is compared in lower case, so X.PNG is a picture too. Whatever is not recognised
// counts as text, .svg included.
AssetKind KindOf(const fs::path& file) {
    const std::string extension = ToLower(file.extension().string());
    if (extension == ".json") return AssetKind::Definition;
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return AssetKind::Picture;
    if (extension == ".ogg") return AssetKind::Sound;
    if (extension == ".ttf") return AssetKind::Font;
    return AssetKind::Text;
}

Index Scan(const std::string& root) {
    Index index{.root = root};
    try {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            fs::path name = entry.path().lexically_relative(root);
            const AssetKind kind = KindOf(name);
            if (ToLower(name.extension().string()) == ".svg" && index.unrenderedPicture.empty()) {
                // Only the first one met is kept, since one example is enough for the message in
                // SetRoot.
                index.unrenderedPicture = name.generic_string();
            }
            const std::string file = entry.path().string();
            const std::string relative = name.generic_string();
            if (kind == AssetKind::Text) index.textsWithExtension[relative] = file;
            // replace_extension changes name itself, which is why relative was taken from it
            // earlier. Only the last extension goes: a.b.png is entered as a.b.
            const auto [known, isNew] = index.files[kind].try_emplace(name.replace_extension().generic_string(), file);
            if (isNew) continue;
            // A text is also found by its name with the extension, so texts may share a bare name.
            if (kind != AssetKind::Text) {
                auto& clash = index.clashes[{kind, known->first}];
                // The first file of a name was entered without a clash, so it is added when the
                // second turns up. A third file then adds only itself.
                if (clash.empty()) clash.push_back(fs::path(known->second).lexically_relative(root).generic_string());
                clash.push_back(relative);
            }
            // The directory's order is no order at all.
            known->second = std::min(known->second, file);
        }
    } catch (const fs::filesystem_error& error) {
        throw AssetError(fmt::format("Cannot read the asset folder {}: {}", root, error.code().message()));
    }
    return index;
}

// With the program in /opt/game/bin/ this gives /opt/game/share/mirefold. If SDL cannot tell the
// program's folder, the working directory stands in for it.
std::string ShippedRoot() {
    char* base = SDL_GetBasePath();
    const fs::path programFolder = base ? base : ".";
    SDL_free(base);
    return (programFolder / "../share/mirefold").lexically_normal().string();
}

std::optional<Index> current;

// The first call scans without a lock, so it has to finish before other threads look up names;
// RequireAssets makes it at start-up. If the scan throws, current stays empty and the next call
// scans again.
Index& Current() {
    if (!current) current = Scan(ShippedRoot());
    return *current;
}

// Only reads the index, so that threads may look up names while another works.
const FilesByName& FilesOf(AssetKind kind) {
    static const FilesByName none;
    const auto found = Current().files.find(kind);
    return found == Current().files.end() ? none : found->second;
}

std::optional<std::string> Lookup(const FilesByName& files, std::string_view name) {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

// The scan goes into a local index, so a throw leaves the old one in use. Definitions already
// loaded stay loaded until Definitions::Clear.
void AssetIndex::SetRoot(const std::string& folder) {
    Index index = Scan(folder);
    if (!index.unrenderedPicture.empty()) {
        throw AssetError(
            fmt::format("{} is a source folder, whose pictures such as {} are not rendered yet: give the "
                        "folder that the build makes of it, <build>/share/mirefold",
                        folder, index.unrenderedPicture));
    }
    current = std::move(index);
}

const std::string& AssetIndex::Root() { return Current().root; }

std::optional<std::string> AssetIndex::FindFile(std::string_view name, AssetKind kind) {
    const auto file = Lookup(FilesOf(kind), name);
    // The bare name wins: with texts a.b and a.b.txt, asking for a.b finds a.b.txt.
    return file || kind != AssetKind::Text ? file : Lookup(Current().textsWithExtension, name);
}

std::vector<std::string> AssetIndex::List(std::string_view folder, AssetKind kind) {
    std::string prefix(folder);
    // The slash keeps the match to whole folder names, so that Card does not also list what is in
    // CardConfig.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    const FilesByName& files = FilesOf(kind);
    std::vector<std::string> names;
    // The map is sorted, so names with the same prefix lie side by side and the walk can stop at
    // the first that differs. An empty prefix matches every name.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        names.push_back(file->first);
    }
    return names;
}

std::vector<AssetIndex::Clash> AssetIndex::Clashes() {
    std::vector<Clash> clashes;
    for (const auto& [key, files] : Current().clashes) {
        // The kind is dropped here, so a name that clashes in two kinds gives two entries.
        clashes.push_back({key.second, files});
        std::ranges::sort(clashes.back().files);
    }
    return clashes;
}

std::optional<std::string> AssetIndex::ReadText(std::string_view name, AssetKind kind) {
    const auto file = FindFile(name, kind);
    if (!file) return std::nullopt;
    try {
        return Files::Read(*file);
    } catch (const std::system_error& error) {
        // Turned into an AssetError, so callers can tell an unreadable file from an absent one,
        // which gives none.
        throw AssetError(error.what());
    }
}
