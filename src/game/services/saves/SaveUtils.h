#pragma once
// Reads and writes the save files, one record each, and is the only code that touches them. Nothing here throws:
// failures are logged and reported. (The game does not start without a data folder, so the paths are always known.)
// A record lists its fields as JsonRecord describes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Log.h"

class SaveUtils {
public:
    static constexpr const char* SaveFolderName = "Saves";
    // No file larger than its bound is read or written. A whole run's save holds about 40 kB and the user save a few,
    // but every painted card in the deck writes its painting out in full: 11.6 MB in the file at the very worst, an
    // imported picture of noise. A run offers the paint commission once and the copy room twice, which makes three
    // painted cards; this holds four of the worst and the rest of the run, and still stops a file that no game wrote.
    static constexpr std::size_t kMostBytes = std::size_t{48} << 20;

    // Keeps the save folder to this process, before anything in it is read or written: a second copy of the game on
    // the same folder would overwrite the first one's saves with its own. Says why, for the player, when another copy
    // holds it, and then this one must end without touching the folder. Called again for the same folder, it holds it
    // still; for another, it lets go of the first.
    static std::optional<std::string> HoldFolder();
    // Creates the folder when it is missing.
    static std::string SaveRootPath();
    static std::string GetFilePath(const std::string& fileName);
    static bool Exists(const std::string& fileName);
    static void Delete(const std::string& fileName);

    // None when the file is missing or unreadable: not a regular file, larger than maxBytes or not a record. An
    // unreadable file is set aside.
    template <class T>
    static Shared<T> Load(const std::string& fileName, std::size_t maxBytes = kMostBytes) {
        auto data = MakeShared<T>();
        return Read(fileName, maxBytes, [&](const JsonField& root) { FromJson(root, *data); }) ? data : nullptr;
    }
    // The same without a word and without setting the file aside, for a look at a file that its own reader judges.
    template <class T>
    static Shared<T> Peek(const std::string& fileName, std::size_t maxBytes = kMostBytes) {
        auto data = MakeShared<T>();
        return Glance(fileName, maxBytes, [&](const JsonField& root) { FromJson(root, *data); }) ? data : nullptr;
    }
    // False when it failed, in which case the earlier file is untouched. A record that would make a file larger
    // than maxBytes is not written, since it could not be read again.
    template <class T>
    static bool Save(const std::string& fileName, const T& data, std::size_t maxBytes = kMostBytes) {
        return Write(fileName, maxBytes, [&] { return ToJson(data); });
    }

    // Renames a file that cannot be used, so that no later save overwrites it. False when it is still in place.
    static bool SetAside(const std::string& fileName);
    // Where the file was last set aside since the game started, if it was.
    static std::optional<std::string> KeptAside(const std::string& fileName);
    // At start-up: removes what a write that was cut short left in the folder.
    static void RemoveDrafts();

private:
    static bool Read(const std::string& fileName, std::size_t maxBytes,
                     const std::function<void(const JsonField&)>& fill);
    static bool Glance(const std::string& fileName, std::size_t maxBytes,
                       const std::function<void(const JsonField&)>& fill);
    static bool Write(const std::string& fileName, std::size_t maxBytes, const std::function<Json()>& describe);
};
