#pragma once
// Whole files in and out. Every operation throws std::system_error, naming the file.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace Files {

// Reads a regular file only, and none larger than the bound: a pipe, a device or a folder is refused at once, without
// waiting on it, and so is a file that holds or grows past maxBytes.
std::string Read(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// Whatever happens meanwhile, a power cut included, the path holds either its old content or the new one, whole. The
// new content is written beside it, to the path with ".tmp" added, and renamed over it. Once it is renamed, the
// replacement has succeeded: a folder that cannot then be flushed to the disk is only warned of.
void Replace(const std::string& path, std::string_view content);
// The same for content made piece by piece, so that a large file is never held whole: `produce` hands each piece to
// the function it is given, which writes it on. Whatever `produce` throws leaves the old content in place.
using Pieces = std::function<void(std::string_view)>;
void Replace(const std::string& path, const std::function<void(const Pieces&)>& produce);
// Removes the draft that a Replace of this path left when the process was killed in mid-write. A folder in its place
// is left alone.
void RemoveDraft(const std::string& path);

} // namespace Files
