#pragma once
// Reads and writes the save files, one record each, and is the only code that touches them. Nothing here throws:
// failures are logged and reported. A record lists its fields as JsonRecord describes.

#include <functional>
#include <string>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Log.h"

class SaveUtils {
public:
    static constexpr const char* SaveFolderName = "Saves";

    // Creates the folder when it is missing.
    static std::string SaveRootPath();
    static std::string GetFilePath(const std::string& fileName);
    static bool Exists(const std::string& fileName);
    static void Delete(const std::string& fileName);

    // None when the file is missing or unreadable. An unreadable file is set aside.
    template <class T>
    static Shared<T> Load(const std::string& fileName) {
        auto data = MakeShared<T>();
        return Read(fileName, [&](const JsonField& root) { FromJson(root, *data); }) ? data : nullptr;
    }
    // False when it failed, in which case the earlier file is untouched.
    template <class T>
    static bool Save(const std::string& fileName, const T& data) {
        return Write(fileName, [&] { return ToJson(data); });
    }

    // Renames a file that cannot be used, so that no later save overwrites it. False when it is still in place.
    static bool SetAside(const std::string& fileName);

private:
    static bool Read(const std::string& fileName, const std::function<void(const JsonField&)>& fill);
    static bool Write(const std::string& fileName, const std::function<Json()>& describe);
};
