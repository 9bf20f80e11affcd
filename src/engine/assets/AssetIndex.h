#pragma once
// The index of the assets that ship, and the only way from a name to a file. A name is the path under the asset
// folder without its extension; a text asset also answers to its name with the extension. Once the index is made, its
// lookups only read it, so threads may look up and read assets side by side while no root is being set.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class AssetKind { Definition, Picture, Sound, Font, Text };

// A missing or malformed asset. The text names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetIndex {
public:
    // Indexes another folder. Until this is called the folder is ../share/mirefold beside the program.
    // Throws AssetError when it cannot be read, or when it is a source folder whose pictures are not yet rendered;
    // the index is then left as it was.
    static void SetRoot(const std::string& folder);
    static const std::string& Root();

    static bool Exists(std::string_view name, AssetKind kind) { return FindFile(name, kind).has_value(); }
    static std::optional<std::string> FindFile(std::string_view name, AssetKind kind);
    // The names in a folder and its sub-folders, sorted. The empty folder name lists everything.
    static std::vector<std::string> List(std::string_view folder, AssetKind kind);
    // Names of one kind that more than one file answers to, such as "Image/X" for X.png and X.jpg. The first file
    // in name order is the one found.
    struct Clash {
        std::string name;
        std::vector<std::string> files; // under the asset folder, sorted
    };
    static std::vector<Clash> Clashes();
    // The whole file; none when there is no such asset. Throws AssetError when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view name, AssetKind kind = AssetKind::Text);

    // "Sunflower" for "CardConfig/Sunflower".
    static std::string_view BareName(std::string_view name) { return name.substr(name.rfind('/') + 1); }
};
