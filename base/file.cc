// Opening files by name.
#include "base/file.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace ryn {

FilePtr file_try_open(const Str& name, const char* mode) {
  // A NUL would cut the name short and open some other file.
  if (name.find('\0') != Str::npos) return nullptr;
  if (mode[0] == 'r') {
    std::error_code ec;
    if (std::filesystem::is_directory(std::string(name.data(), name.size()), ec)) return nullptr;
  }
  return FilePtr(std::fopen(name.c_str(), mode));
}

}  // namespace ryn
