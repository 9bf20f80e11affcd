#pragma once
// Whole files in and out. Both operations throw std::system_error, naming the file.

#include <string>
#include <string_view>

namespace Files {

std::string Read(const std::string& path);
// Whatever happens meanwhile, a power cut included, the path holds either its old content or the new one, whole.
void Replace(const std::string& path, std::string_view content);

} // namespace Files
