#include "game/services/saves/SaveUtils.h"

#include <filesystem>
#include <set>

#include "engine/assets/Files.h"
#include "engine/platform/Application.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".json";

// Unusable files that could not be renamed either, and so must not be written over.
std::set<std::string> stuckFiles;

bool IsPresent(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string UnusedAsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", path, number);
        if (!IsPresent(aside)) return aside;
    }
}

} // namespace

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
        fs::rename(path, aside, error);
        if (!error) Log::Warning("The unusable save was kept as {}", aside);
    }
    if (error) {
        stuckFiles.insert(path);
    } else {
        stuckFiles.erase(path);
    }
    return !error;
}

bool SaveUtils::Read(const std::string& fileName, const std::function<void(const JsonField&)>& fill) {
    const std::string path = GetFilePath(fileName);
    if (!IsPresent(path)) {
        Log::Warning("Save file not found: {}", path);
        return false;
    }
    try {
        const Json document = Json::Parse(Files::Read(path));
        fill(JsonField(document, JsonRules::Lenient));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Load failed: {}: {}", path, error.what());
        SetAside(fileName);
        return false;
    }
}

bool SaveUtils::Write(const std::string& fileName, const std::function<Json()>& describe) {
    try {
        const std::string path = GetFilePath(fileName);
        const Json document = describe();
        if (document.kind == Json::Kind::Null) throw std::invalid_argument("data is null");
        if (stuckFiles.contains(path) && !SetAside(fileName)) {
            throw std::runtime_error(path + " is unreadable and cannot be moved aside");
        }
        Files::Replace(path, document.Dump());
        return true;
    } catch (const std::exception& error) {
        Log::Error("Save failed: {}", error.what());
        return false;
    }
}
