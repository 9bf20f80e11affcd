#include "engine/assets/Files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/ScopeExit.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr std::size_t kChunkBytes = 16384;

void Require(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

File Open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    Require(file != nullptr, path);
    return file;
}

} // namespace

std::string Files::Read(const std::string& path) {
    const File file = Open(path, "rb");
    std::string content;
    std::array<char, kChunkBytes> chunk{};
    while (!std::feof(file.get())) {
        content.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), file.get()));
        Require(!std::ferror(file.get()), path);
    }
    return content;
}

void Files::Replace(const std::string& path, std::string_view content) {
    const std::string draft = path + ".tmp";
    File file = Open(draft, "wb");
    ScopeExit discardDraft([&] { std::remove(draft.c_str()); });
    Require(std::fwrite(content.data(), 1, content.size(), file.get()) == content.size(), draft);
    Require(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0, draft);
    Require(std::fclose(file.release()) == 0, draft);
    Require(std::rename(draft.c_str(), path.c_str()) == 0, path);
    discardDraft.Dismiss();
}
