#include "game/services/saves/SaveUtils.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/Files.h"
#include "engine/assets/FolderLock.h"
#include "engine/platform/Application.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".json";
constexpr std::string_view kDraftEnding = ".json.tmp";
constexpr std::string_view kDraftSuffix = ".tmp";

// Unusable files that could not be renamed either, and so must not be written over.
std::set<std::string> stuckFiles;
// Where each file that was set aside went, by its path.
std::map<std::string, std::string> asidePaths;

bool IsPresent(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// A name is taken by anything there, a link that leads nowhere included.
bool IsTaken(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string UnusedAsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", path, number);
        if (!IsTaken(aside)) return aside;
    }
}

// What a save may ask of the memory besides its own size; the text is let go as soon as it is parsed. A run's save
// holds about a thousand values (1102 in the middle of the first chapter), the user save and the paintings a few
// dozen, and a deck of the thousand cards that the run's check allows some forty thousand: these are far past all of
// them, and a file at every bound at once costs less than three times its size as it is read. The longest text that
// the game writes is a painting of noise at the sketch board's size, 11.6 MB in Base64.
constexpr JsonLimits kSaveLimits{
    .maxValues = 200'000,
    .maxElements = 20'000,
    .maxTextBytes = std::size_t{16} << 20,
};

Json ParseFile(const std::string& path, std::size_t maxBytes) {
    return Json::Parse(Files::Read(path, maxBytes), kSaveLimits);
}

} // namespace

std::optional<std::string> SaveUtils::HoldFolder() {
    const std::string root = (fs::path(Application::DataFolder()) / SaveFolderName).string();
    if (FolderLock::Hold(root) != FolderLock::Outcome::Taken) return std::nullopt;
    return fmt::format(
        "游戏已经在运行：另一个窗口正在使用存档文件夹 {0}，请先关闭它。"
        "Another copy of the game is running with its saves in {0}",
        root);
}

std::string SaveUtils::SaveRootPath() {
    const fs::path root = fs::path(Application::DataFolder()) / SaveFolderName;
    // A folder that cannot be made shows as the failure of the write into it.
    std::error_code ignored;
    fs::create_directories(root, ignored);
    return root.string();
}

std::string SaveUtils::GetFilePath(const std::string& fileName) {
    return (fs::path(SaveRootPath()) / (fileName.ends_with(kExtension) ? fileName : fileName + kExtension)).string();
}

bool SaveUtils::Exists(const std::string& fileName) { return IsPresent(GetFilePath(fileName)); }

void SaveUtils::Delete(const std::string& fileName) {
    const std::string path = GetFilePath(fileName);
    if (!IsPresent(path)) return;
    std::error_code error;
    fs::remove(path, error);
    if (error) Log::Error("Delete failed: {}: {}", path, error.message());
}

bool SaveUtils::SetAside(const std::string& fileName) {
    const std::string path = GetFilePath(fileName);
    std::error_code error;
    if (IsPresent(path)) {
        const std::string aside = UnusedAsidePath(path);
        // A pipe or a link is renamed like a file: the name moves, and nothing is opened.
        fs::rename(path, aside, error);
        if (!error) {
            Log::Warning("The unusable save was kept as {}", aside);
            asidePaths[path] = aside;
        }
    }
    if (error) {
        asidePaths.erase(path);
        stuckFiles.insert(path);
    } else {
        stuckFiles.erase(path);
    }
    return !error;
}

std::optional<std::string> SaveUtils::KeptAside(const std::string& fileName) {
    const auto aside = asidePaths.find(GetFilePath(fileName));
    if (aside == asidePaths.end()) return std::nullopt;
    return aside->second;
}

void SaveUtils::RemoveDrafts() {
    try {
        for (const auto& entry : fs::directory_iterator(SaveRootPath())) {
            const std::string path = entry.path().string();
            if (path.ends_with(kDraftEnding)) Files::RemoveDraft(path.substr(0, path.size() - kDraftSuffix.size()));
        }
    } catch (const std::exception& failure) {
        // The next write of that file replaces it anyway.
        Log::Warning("A cut-short save could not be cleared away: {}", failure.what());
    }
}

bool SaveUtils::Glance(const std::string& fileName, std::size_t maxBytes,
                       const std::function<void(const JsonField&)>& fill) {
    try {
        const std::string path = GetFilePath(fileName);
        if (!IsPresent(path)) return false;
        fill(JsonField(ParseFile(path, maxBytes), JsonRules::Lenient));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SaveUtils::Read(const std::string& fileName, std::size_t maxBytes,
                     const std::function<void(const JsonField&)>& fill) {
    const std::string path = GetFilePath(fileName);
    if (!IsPresent(path)) {
        Log::Warning("Save file not found: {}", path);
        return false;
    }
    try {
        const Json document = ParseFile(path, maxBytes);
        fill(JsonField(document, JsonRules::Lenient));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Load failed: {}: {}", path, error.what());
        SetAside(fileName);
        return false;
    }
}

bool SaveUtils::Write(const std::string& fileName, std::size_t maxBytes, const std::function<Json()>& describe) {
    try {
        const std::string path = GetFilePath(fileName);
        const Json document = describe();
        if (document.kind == Json::Kind::Null) throw std::invalid_argument("data is null");
        if (stuckFiles.contains(path) && !SetAside(fileName)) {
            throw std::runtime_error(path + " is unreadable and cannot be moved aside");
        }
        // Written as it is made, and given up once it passes the bound, which leaves the earlier file in place.
        Files::Replace(path, [&](const Files::Pieces& write) {
            std::size_t written = 0;
            document.Write([&](std::string_view piece) {
                written += piece.size();
                if (written > maxBytes) {
                    throw std::length_error(fmt::format("{} would be larger than {} bytes", path, maxBytes));
                }
                write(piece);
            });
        });
        return true;
    } catch (const std::exception& error) {
        Log::Error("Save failed: {}", error.what());
        return false;
    }
}
