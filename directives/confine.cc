// Confined mode: a path that a document names, walked one component at a time
// from the descriptor of the folder before it, links read and followed by the
// walk itself, and the file opened through the descriptor of its folder.
#include "directives/confine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_map.h"
#include "core/diag.h"
#include "core/run_state.h"

namespace ryn {
namespace {

// The open gives up after this many links (ELOOP); the walk does too.
constexpr int kMaxLinks = 40;

// A folder on the way is held only to read the next component from it.
#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

enum class Outcome { opened, missing, denied };

// Pushes the components of `path` on `todo` so that the first one is on top.
void push_components(std::vector<std::string>& todo, std::string_view path) {
  // A trailing slash asks for a folder, as the kernel reads it: a last "."
  // keeps the name before it from being the file opened.
  if (!path.empty() && path.back() == '/') todo.emplace_back(".");
  std::size_t end = path.size();
  while (end > 0) {
    std::size_t slash = path.rfind('/', end - 1);
    std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    if (end > start) todo.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    end = slash;
  }
}

bool has_parent_component(std::string_view path) {
  std::vector<std::string> parts;
  push_components(parts, path);
  for (const std::string& p : parts)
    if (p == "..") return true;
  return false;
}

// The text of the link `name` in the folder `at`, or false when it cannot be
// read.
bool read_link_at(int at, const std::string& name, std::string& target) {
  std::vector<char> buf(256);
  for (;;) {
    const ssize_t n = ::readlinkat(at, name.c_str(), buf.data(), buf.size());
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < buf.size()) {
      target.assign(buf.data(), static_cast<std::size_t>(n));
      return true;
    }
    buf.resize(buf.size() * 2);
  }
}

int open_flags(const char* mode) {
  if (mode[0] == 'w') return O_WRONLY | O_CREAT | O_TRUNC;
  if (mode[0] == 'a') return O_WRONLY | O_CREAT | O_APPEND;
  return O_RDONLY;
}

// Opens the regular file `name` of the folder `at` (for writing, created
// when missing). It is opened without following a link and without waiting,
// so that a link or a FIFO put there since it was looked at is refused, not
// followed or waited for.
Outcome open_last(int at, const std::string& name, const char* mode, FileDescriptor& out) {
  FileDescriptor fd(::openat(at, name.c_str(), open_flags(mode) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (fd.get() < 0) return errno == ENOENT ? Outcome::missing : Outcome::denied;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Outcome::denied;
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Outcome::denied;
  out = std::move(fd);
  return Outcome::opened;
}

// Walks `path` (relative, without ".." components) from the folder `root`
// and opens the file it leads to. `folders` holds the descriptors of the
// folders below `root` that the walk stands in, innermost last: a ".." of a
// link's text steps back to the one before, never above `root`.
Outcome walk_open(int root, std::string_view path, const char* mode, FileDescriptor& out) {
  if (root < 0) return Outcome::denied;
  if (path.empty()) return Outcome::missing;
  // Mode "d" asks for a folder, opened to read its names.
  const bool folder = mode[0] == 'd';
  const bool writing = mode[0] != 'r' && !folder;
  std::vector<FileDescriptor> folders;
  std::vector<std::string> todo;
  push_components(todo, path);
  int links = 0;
  while (!todo.empty()) {
    const std::string part = std::move(todo.back());
    todo.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      if (folders.empty()) return Outcome::denied;
      folders.pop_back();
      continue;
    }
    const int at = folders.empty() ? root : folders.back().get();
    const bool last = todo.empty();
    struct stat st;
    if (::fstatat(at, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return Outcome::denied;
      // Only the last component may be missing, and only to be created.
      if (!last || !writing) return Outcome::missing;
      return open_last(at, part, mode, out);
    }
    if (S_ISLNK(st.st_mode)) {
      // The link's text goes in place of the component, read from the folder
      // the link is in. An absolute text would leave the folder's
      // descriptors behind: it is refused even when it points back inside.
      std::string target;
      if (++links > kMaxLinks || !read_link_at(at, part, target) || target.empty() || target[0] == '/')
        return Outcome::denied;
      push_components(todo, target);
      continue;
    }
    if (!last || (folder && S_ISDIR(st.st_mode))) {
      if (!S_ISDIR(st.st_mode)) return Outcome::denied;
      FileDescriptor next(::openat(at, part.c_str(), kFolderFlags | O_NOFOLLOW));
      if (next.get() < 0) return errno == ENOENT ? Outcome::missing : Outcome::denied;
      // What was opened is what is walked: a folder, whatever is there now.
      if (::fstat(next.get(), &st) != 0 || !S_ISDIR(st.st_mode)) return Outcome::denied;
      folders.push_back(std::move(next));
      continue;
    }
    if (folder || !S_ISREG(st.st_mode)) return Outcome::denied;
    // The mapping of a file about to be emptied keeps the bytes it held.
    if (writing) map_detach_file(st);
    return open_last(at, part, mode, out);
  }
  // The path ends at a folder.
  if (!folder) return Outcome::denied;
  out = FileDescriptor(::openat(folders.empty() ? root : folders.back().get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return out.get() < 0 ? Outcome::denied : Outcome::opened;
}

// The stream of a walk that opened its file, or the walk's message.
FilePtr confine_finish(const Context& cx, const Str& path, Outcome outcome, FileDescriptor fd, const char* mode,
                       struct stat* st) {
  if (outcome == Outcome::denied) fatal(&cx, "Access denied: '%s'", path);
  FilePtr f;
  if (outcome == Outcome::opened) f = file_adopt(std::move(fd), mode, st);
  if (!f) fatal(&cx, "Can't open file '%s'", path);
  return f;
}

// The fatal refusals that the path's text alone decides: an absolute path,
// a ".." component; then a NUL, which would cut the name short and open
// some other file.
void confine_screen(const Context& cx, const Str& shown, std::string_view path) {
  if (!path.empty() && path[0] == '/') fatal(&cx, "Access denied: '%s'", shown);
  if (has_parent_component(path)) fatal(&cx, "Access denied: '%s'", shown);
  if (path.find('\0') != std::string_view::npos) fatal(&cx, "Can't open file '%s'", shown);
}

}  // namespace

FileDescriptor confine_start_folder() { return FileDescriptor(::open(".", kFolderFlags)); }

FilePtr confine_open(const Context& cx, const Str& path, const char* mode, struct stat* st) {
  const std::string_view p(path.data(), path.size());
  confine_screen(cx, path, p);
  FileDescriptor fd;
  const Outcome outcome = walk_open(cx.run->start_folder.get(), p, mode, fd);
  return confine_finish(cx, path, outcome, std::move(fd), mode, st);
}

FileDescriptor confine_folder(const Context& cx, const Str& path) {
  const std::string_view p(path.data(), path.size());
  confine_screen(cx, path, p);
  FileDescriptor fd;
  const Outcome outcome = walk_open(cx.run->start_folder.get(), p, "d", fd);
  if (outcome == Outcome::denied) fatal(&cx, "Access denied: '%s'", path);
  if (outcome == Outcome::missing) fatal(&cx, "Can't open folder '%s'", path);
  return fd;
}

FilePtr confine_open_found(const Context& cx, const Str& path, const Str& folder, const Str& relative,
                           const char* mode, struct stat* st) {
  const std::string_view p(relative.data(), relative.size());
  confine_screen(cx, path, p);
  // The search folder is the caller's: it is opened as named, links and all.
  const FileDescriptor root(::open(folder.c_str(), kFolderFlags));
  FileDescriptor fd;
  const Outcome outcome = walk_open(root.get(), p, mode, fd);
  return confine_finish(cx, path, outcome, std::move(fd), mode, st);
}

}  // namespace ryn
