/*
 * Gives a test a uniquely named folder and makes it the asset root until the object dies, when the
 * former root returns. Definitions are cleared before each change of root.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Definitions.h"

namespace fs = std::filesystem;

namespace {

// Definitions still being read ahead from the old folder are let go of first.
void UseAssets(const std::string& root) {
    Definitions::Clear();
    AssetIndex::SetRoot(root);
}

} // namespace

TempFolder::TempFolder() : path_((fs::temp_directory_path() / "mirefold-XXXXXX").string()) {
    // mkdtemp replaces the six X in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& file, const std::string& content) const {
    const fs::path path = fs::path(path_) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

TempAssets::TempAssets() : shippedRoot_(AssetIndex::Root()) { UseAssets(folder_.Path()); }

// The body runs before folder_ is destroyed, so the root has moved away before the folder is
// deleted.
TempAssets::~TempAssets() { UseAssets(shippedRoot_); }

void TempAssets::Add(const std::string& file, const std::string& content) {
    folder_.Write(file, content);
    UseAssets(folder_.Path());
}
