// Confined mode: where a path that a document names leads, found by walking it
// one component at a time and following each link the way the open would.
#include "directives/confine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/diag.h"
#include "core/run_state.h"

namespace ryn {
namespace {

// The open gives up after this many links (ELOOP); a path that needs more is
// refused rather than resolved differently from the open.
constexpr int kMaxLinks = 40;

// Why a path is refused.
enum class Denial {
  None,        // the place it names lies inside the folder (or nothing will be opened)
  Absolute,    // it starts with '/'
  Parent,      // one of its components is ".."
  Outside,     // following its links leads out of the folder
  Unresolved,  // a link on its way cannot be followed to its end (too many links, unreadable)
};

// Pushes the components of `path` on `todo` so that the first one is on top.
void push_components(std::vector<std::string>& todo, std::string_view path) {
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

// The text of the link at `path`, or false when it cannot be read.
bool read_link(const std::string& path, std::string& target) {
  std::vector<char> buf(256);
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < buf.size()) {
      target.assign(buf.data(), static_cast<std::size_t>(n));
      return true;
    }
    buf.resize(buf.size() * 2);
  }
}

void step_up(std::string& at) {
  const std::size_t slash = at.rfind('/');
  at.resize(slash == 0 ? 1 : slash);
}

void step_down(std::string& at, const std::string& part) {
  if (at.back() != '/') at += '/';
  at += part;
}

bool lies_inside(std::string_view at, std::string_view folder) {
  if (folder == "/") return true;
  return at.substr(0, folder.size()) == folder && (at.size() == folder.size() || at[folder.size()] == '/');
}

}  // namespace

std::string confine_start_dir() {
  // The kernel names the working folder by its own path, which holds no links.
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return std::string();
    buf.resize(buf.size() * 2);
  }
  return std::string(buf.data());
}

namespace {

// Whether a document may open `path`, read relative to `folder`, and if not,
// why. `folder` is absolute and holds no links (as confine_start_dir gives).
// Every link met is followed, the last component's included: a link that
// points at a file not yet created is judged by where that file would be.
// Components that do not exist are taken as written. A path holding a NUL
// byte is left to the open, which refuses it.
Denial confine_path(std::string_view folder, std::string_view path) {
  if (!path.empty() && path[0] == '/') return Denial::Absolute;
  if (has_parent_component(path)) return Denial::Parent;
  if (path.find('\0') != std::string_view::npos) return Denial::None;
  if (folder.empty()) return Denial::Outside;

  // `at` is where the components taken so far lead. While it exists it holds
  // no links, so stepping up from it goes where the open would go.
  std::string at(folder);
  bool exists = true;
  int links = 0;
  std::vector<std::string> todo;
  push_components(todo, path);
  while (!todo.empty()) {
    const std::string part = std::move(todo.back());
    todo.pop_back();
    if (part == ".") continue;
    if (part == "..") {  // only from the text of a link
      step_up(at);
      continue;
    }
    if (!exists) {
      // Past a missing component the open fails whatever follows; the rest
      // only says which folder the missing file would be in.
      step_down(at, part);
      continue;
    }
    std::string next = at;
    step_down(next, part);
    struct stat st {};
    if (::lstat(next.c_str(), &st) != 0) {
      exists = false;
      at = std::move(next);
      continue;
    }
    if (!S_ISLNK(st.st_mode)) {
      at = std::move(next);
      continue;
    }
    std::string target;
    if (++links > kMaxLinks || !read_link(next, target)) return Denial::Unresolved;
    // The link's text goes in place of the component, read from the folder
    // the link is in, or from the root when it is absolute.
    // (Assigned as one character: GCC 12 at -O3 takes the copy of a literal
    // here for an overlapping one, a known false -Wrestrict.)
    if (!target.empty() && target[0] == '/') at.assign(1, '/');
    push_components(todo, target);
  }
  return lies_inside(at, folder) ? Denial::None : Denial::Outside;
}

}  // namespace

void confine_check(const Context& cx, const Str& path) {
  const RunState& run = *cx.run;
  if (!run.confined) return;
  if (confine_path(run.start_dir, std::string_view(path.data(), path.size())) != Denial::None)
    fatal(&cx, "Access denied: '%s'", path);
}

void confine_check_found(const Context& cx, const Str& path, const Str& folder, const Str& relative) {
  if (!cx.run->confined) return;
  // The search folder is the caller's: it is trusted as a whole, links and all.
  std::error_code ec;
  const std::filesystem::path base =
      std::filesystem::canonical(std::string(folder.data(), folder.size()), ec);
  if (ec || confine_path(base.string(), std::string_view(relative.data(), relative.size())) != Denial::None)
    fatal(&cx, "Access denied: '%s'", path);
}

}  // namespace ryn
