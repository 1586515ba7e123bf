// Black-box case runner: reads one case file, and for each case writes its input files
// into a fresh scratch directory, runs ryn there and compares what the run left behind.
//
// Usage: ryn_cases <ryn-binary> <case-file> [substring-filter]
//        ryn_cases --utf8 <ryn-binary> <case-file> [substring-filter]
//        ryn_cases --jobs <ryn-binary> <case-file> [substring-filter]
//        ryn_cases --utf8-seeds <ryn-binary> <corpus-folder> [sanitized: ON|OFF]
//        ryn_cases --compare-seeds <ryn-binary> <general-binary> <corpus-folder> [sanitized: ON|OFF]
//
// With --jobs every case runs with -j 3 in front of its arguments, so that its
// documents run on their own on three threads, and must give what it gives
// as it stands: outputs, messages and status. A case marked shared is
// skipped: a later document of it sees what an earlier one defined or left
// open, which a document of -j never does.
//
// With --utf8 the cases' inputs are run under -5 -u instead, for the property that
// such a run writes valid UTF-8 whatever it reads, failed or not: each file of a case
// alone as a document, then (unless its arguments hold -t or -l, which turn the
// property off) the case's own arguments after -5 -u, every out file it names then
// checked. --utf8-seeds does the same for each input of the fuzz corpus, cut into
// the rule file, document and second file that the fuzz target makes of it.
// --compare-seeds runs each input of the corpus as the fuzz target does (its own
// command line behind -s, in a folder of its files) with the normal build and with
// the build whose fast paths are off, and requires the same exit status, standard
// output, standard error and files of the two.
//
// A case begins with "### name"; lines before its first section are commentary. A section
// begins with "--- kind ..." and its body runs to the next section or case:
//   --- file PATH [flags]   writes the body to PATH (several sections for one path append)
//   --- dir PATH            creates a directory
//   --- link PATH TARGET    creates a symbolic link holding TARGET as written
//   --- cwd PATH            the directory ryn runs in (default: the scratch directory)
//   --- args [esc]          the arguments, one a line
//   --- out PATH [flags]    PATH must hold the body once the run ends
//   --- missing PATH        PATH must not exist
//   --- stderr [flags]      the exact standard error (empty when absent)
//   --- stdout [flags]      the exact standard output (empty when absent)
//   --- status N            the exit status (0 when absent)
//   --- shared              its documents depend on each other (see --jobs)
// Flags: noeol (the last line ends without a line feed), esc (\\ \t \r \n \0 \xHH in the
// body), repeat=N (the body N times). Every run gets the usual 8 MiB stack, whatever the
// caller's limit.
//
// A case may instead hold one "--- table" and nothing else, for the many cases of a one-line
// document: each row is a case that writes its document as a.txt, runs ryn with the row's
// options followed by a.txt and checks a.txt.html, standard error and the status:
//   -- name of the row
//      args -t                  options before a.txt, split at blanks (none when absent)
//      file |<\echo 1>          the document: everything after '|', as it is
//      out noeol |1             the expected a.txt.html; flags go before the '|'
//      stderr |first line
//             |second line      a line that begins with '|' continues the cell above it
//      status 1
//      shared                   as the section of that name
// file and out are required; blank lines between rows are ignored.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/input.h"

namespace fs = std::filesystem;

namespace {

/// A case still running after this long is killed.
constexpr int case_timeout_seconds = 60;
/// Largest content one section may compose (after repeat=N).
constexpr std::uint64_t content_limit = std::uint64_t{256} << 20;
/// Largest file a case's run may write; past it the run gets SIGXFSZ.
constexpr rlim_t output_file_limit = rlim_t{1} << 30;
/// The stack of a case's run: the common default, so that deep nesting is
/// checked against what users have.
constexpr rlim_t stack_limit = rlim_t{8} << 20;
/// Contents up to this size are shown whole in a mismatch report.
constexpr std::size_t show_whole_limit = 2048;
/// Bytes shown on each side of the first difference in bigger contents.
constexpr std::size_t context_bytes = 160;

// ---------------------------------------------------------------------------
// Output

void say(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string hex_byte(unsigned char c) {
  static const char digits[] = "0123456789abcdef";
  std::string s = "\\x";
  s += digits[c >> 4];
  s += digits[c & 15];
  return s;
}

/// One byte as it appears in a report: printable ASCII as itself, a backslash doubled,
/// everything else (line feeds aside, which break lines) as \xHH.
void append_shown(std::string& to, unsigned char c) {
  if (c == '\\')
    to += "\\\\";
  else if (c >= 0x20 && c < 0x7f)
    to += static_cast<char>(c);
  else
    to += hex_byte(c);
}

/// Shows bytes [from, to) of `s` line by line under `indent`, marking a window that
/// starts or stops inside the content with "...".
std::string show_lines(const std::string& s, std::size_t from, std::size_t to, const std::string& indent) {
  std::string r;
  if (from > 0) r += indent + "...\n";
  std::size_t i = from;
  while (i < to) {
    r += indent + "|";
    while (i < to && s[i] != '\n') append_shown(r, static_cast<unsigned char>(s[i++]));
    r += '\n';
    if (i < to) ++i;  // the line feed itself
    else if (to == s.size()) r += indent + "\\ no newline at end\n";
  }
  if (to < s.size()) r += indent + "...\n";
  return r;
}

std::size_t first_difference(const std::string& a, const std::string& b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

/// Describes how `actual` differs from `expected` for the thing called `what`.
std::string describe_mismatch(const std::string& what, const std::string& expected, const std::string& actual) {
  if (expected.empty()) {
    std::size_t to = actual.size() <= show_whole_limit ? actual.size() : 2 * context_bytes;
    return "  " + what + ": expected nothing, got " + std::to_string(actual.size()) + " bytes:\n" +
           show_lines(actual, 0, to, "      ");
  }
  std::size_t off = first_difference(expected, actual);
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < off; ++i)
    if (expected[i] == '\n') ++line, line_start = i + 1;
  std::string r = "  " + what + ": differs at byte " + std::to_string(off) + " (line " + std::to_string(line) +
                  ", column " + std::to_string(off - line_start + 1) + ")\n";
  bool whole = expected.size() <= show_whole_limit && actual.size() <= show_whole_limit;
  std::size_t from = 0;
  if (!whole) {
    from = off > context_bytes ? off - context_bytes : 0;
    // Start the window on the first line that begins inside it; both contents agree
    // up to the difference, so the expected one tells where lines begin.
    if (from > 0) {
      std::size_t nl = expected.find('\n', from - 1);
      if (nl != std::string::npos && nl < off) from = nl + 1;
    }
  }
  for (int side = 0; side < 2; ++side) {
    const std::string& s = side == 0 ? expected : actual;
    std::size_t to = whole ? s.size() : (off + context_bytes < s.size() ? off + context_bytes : s.size());
    std::size_t start = from < s.size() ? from : s.size();
    r += std::string("    ") + (side == 0 ? "expected" : "actual") + " (" + std::to_string(s.size()) + " bytes";
    if (!whole) r += ", bytes " + std::to_string(start) + ".." + std::to_string(to);
    r += "):\n";
    if (s.empty())
      r += "      (empty)\n";
    else
      r += show_lines(s, start, to, "      ");
  }
  return r;
}

// ---------------------------------------------------------------------------
// Files

std::string errno_text() { return std::strerror(errno); }

/// Reads a whole regular file; on failure returns nothing and sets `error`.
std::optional<std::string> read_file(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno_text();
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno_text();
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

bool append_file(const fs::path& path, const std::string& data, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) {
    error = errno_text();
    return false;
  }
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  if (!ok) error = errno_text();
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    error = errno_text();
  }
  return ok;
}

// ---------------------------------------------------------------------------
// Case files

/// A section body as written, with the flags that turn it into content.
struct Body {
  std::vector<std::string> lines;  // without their line feeds
  int first_line = 0;              // case-file line of lines[0]
  bool esc = false;
  bool noeol = false;
  std::uint64_t repeat = 1;
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// Appends `line` to `out` with its escapes processed; on a bad escape returns false
/// and describes it in `error`.
bool unescape(std::string_view line, std::string& out, std::string& error) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 1 >= line.size()) {
      error = "backslash at the end of a line";
      return false;
    }
    char e = line[++i];
    switch (e) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case '0': out += '\0'; break;
      case 'x': {
        int hi = i + 1 < line.size() ? hex_value(line[i + 1]) : -1;
        int lo = i + 2 < line.size() ? hex_value(line[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
          error = "\\x needs two hex digits";
          return false;
        }
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: {
        error = "unknown escape \\";
        append_shown(error, static_cast<unsigned char>(e));
        return false;
      }
    }
  }
  return true;
}

/// The body with escapes, noeol and repeat applied; escapes were checked when the
/// case file was read, so this cannot fail.
std::string compose(const Body& b) {
  std::string unit, ignored;
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    if (b.esc)
      unescape(b.lines[i], unit, ignored);
    else
      unit += b.lines[i];
    if (!b.noeol || i + 1 < b.lines.size()) unit += '\n';
  }
  if (b.repeat == 1) return unit;
  std::size_t total = unit.size() * static_cast<std::size_t>(b.repeat);
  if (total == 0) return std::string();
  // Double the content in place: a few million copies cost a couple of dozen appends.
  std::string r;
  r.reserve(total);
  r = unit;
  while (r.size() * 2 <= total) r.append(r.data(), r.size());
  r.append(r.data(), total - r.size());
  return r;
}

enum class Kind { File, Dir, Link, Out, Missing };

/// A section that names a path in the scratch directory.
struct PathSection {
  Kind kind;
  std::string name;
  Body body;
  int line;
  std::string target;  // of a link
};

struct Case {
  std::string name;
  int line = 0;
  bool broken = false;              // the case file has an error in this case
  std::vector<PathSection> setup;   // file, dir and link sections, in order
  std::string cwd;                  // relative to the scratch directory; empty: itself
  bool has_cwd = false;
  std::vector<PathSection> checks;  // out and missing sections, in order
  bool has_args = false;
  std::vector<std::string> args;
  bool has_stdout = false;
  Body out;
  bool has_stderr = false;
  Body err;
  bool has_status = false;
  int status = 0;
  bool table = false;  // holds a table section; its rows are the cases run
  std::vector<Case> rows;
  bool shared = false;  // its documents see what earlier ones define or leave open
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string> split_words(std::string_view s) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_blank(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !is_blank(s[i])) ++i;
    if (i > start) words.emplace_back(s.substr(start, i - start));
  }
  return words;
}

bool is_case_header(std::string_view line) { return line == "###" || line.substr(0, 4) == "### "; }
bool is_section_header(std::string_view line) { return line == "---" || line.substr(0, 4) == "--- "; }

/// Parses a decimal number no larger than `max`.
bool parse_number(std::string_view s, std::uint64_t max, std::uint64_t& value) {
  if (s.empty() || s.size() > 19) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value <= max;
}

class CaseFileReader {
 public:
  CaseFileReader(std::string path, std::vector<Case>& cases) : path_(std::move(path)), cases_(cases) {}

  /// Reads the case file text into cases; returns the number of errors reported.
  int read(const std::string& text) {
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
      std::size_t nl = rest.find('\n');
      if (nl == std::string_view::npos) {
        lines.push_back(rest);
        break;
      }
      lines.push_back(rest.substr(0, nl));
      rest.remove_prefix(nl + 1);
    }
    std::size_t i = 0;
    while (i < lines.size()) {
      std::string_view line = lines[i];
      int number = static_cast<int>(i) + 1;
      ++i;
      if (is_case_header(line)) {
        Case c;
        c.line = number;
        std::string_view name = trim(line.size() > 4 ? line.substr(4) : std::string_view());
        c.name = std::string(name);
        cases_.push_back(std::move(c));
        if (name.empty()) error(number, "a case needs a name");
        continue;
      }
      if (!is_section_header(line) || cases_.empty()) continue;  // commentary
      Body body;
      body.first_line = number + 1;
      while (i < lines.size() && !is_case_header(lines[i]) && !is_section_header(lines[i]))
        body.lines.emplace_back(lines[i++]);
      // Blank lines before the next case (or the end of the file) separate
      // cases; they belong to no body.
      if (i == lines.size() || is_case_header(lines[i]))
        while (!body.lines.empty() && body.lines.back().empty()) body.lines.pop_back();
      section(number, split_words(line.substr(3)), std::move(body));
    }
    // A table's rows take the place of the case that holds them; a broken table stays
    // one failed case, already reported with its line.
    std::vector<Case> flat;
    for (Case& c : cases_) {
      if (c.table && !c.broken)
        for (Case& row : c.rows) flat.push_back(std::move(row));
      else
        flat.push_back(std::move(c));
    }
    cases_ = std::move(flat);
    return errors_;
  }

 private:
  void error(int line, const std::string& message) {
    say(path_ + ":" + std::to_string(line) + ": " + message + "\n");
    ++errors_;
    if (!cases_.empty()) cases_.back().broken = true;
  }

  bool check_path(int line, const std::string& name) {
    fs::path p(name);
    if (p.is_absolute()) {
      error(line, "path '" + name + "' must be relative to the scratch directory");
      return false;
    }
    for (const fs::path& part : p)
      if (part == "..") {
        error(line, "path '" + name + "' must stay inside the scratch directory");
        return false;
      }
    return true;
  }

  bool check_empty_body(int line, const std::string& kind, const Body& body) {
    if (body.lines.empty()) return true;
    error(body.first_line, "a " + kind + " section has no body (section at line " + std::to_string(line) + ")");
    return false;
  }

  /// Reads the body flags noeol, esc and repeat=N, and checks the escapes.
  bool body_flags(int line, const std::vector<std::string>& flags, Body& body) {
    bool seen_repeat = false, ok = true;
    for (const std::string& f : flags) {
      if (f == "noeol" && !body.noeol) {
        body.noeol = true;
      } else if (f == "esc" && !body.esc) {
        body.esc = true;
      } else if (f.rfind("repeat=", 0) == 0 && !seen_repeat) {
        seen_repeat = true;
        if (!parse_number(std::string_view(f).substr(7), 100'000'000, body.repeat)) {
          error(line, "bad repeat count '" + f.substr(7) + "'");
          ok = false;
        }
      } else {
        error(line, "unknown or repeated flag '" + f + "'");
        ok = false;
      }
    }
    std::uint64_t unit = 0;
    for (std::size_t k = 0; k < body.lines.size(); ++k) {
      std::string text, why;
      if (body.esc && !unescape(body.lines[k], text, why)) {
        error(body.first_line + static_cast<int>(k), why);
        ok = false;
      }
      unit += (body.esc ? text.size() : body.lines[k].size()) + 1;
    }
    if (ok && unit * body.repeat > content_limit) {
      error(line, "content of " + std::to_string(unit * body.repeat) + " bytes is too big");
      ok = false;
    }
    return ok;
  }

  void section(int line, std::vector<std::string> words, Body body) {
    Case& c = cases_.back();
    if (words.empty()) {
      error(line, "a section needs a kind");
      return;
    }
    std::string kind = words[0];
    if (kind == "table") {
      table(line, words, body);
      return;
    }
    if (c.table) {
      error(line, "a case with a table holds no other section");
      return;
    }
    if (kind == "file" || kind == "out" || kind == "dir" || kind == "missing") {
      if (words.size() < 2) {
        error(line, "a " + kind + " section needs a path");
        return;
      }
      if (!check_path(line, words[1])) return;
      std::vector<std::string> flags(words.begin() + 2, words.end());
      PathSection s{Kind::File, words[1], Body(), line, std::string()};
      if (kind == "file" || kind == "out") {
        if (!body_flags(line, flags, body)) return;
        s.kind = kind == "file" ? Kind::File : Kind::Out;
      } else {
        if (!flags.empty()) {
          error(line, "a " + kind + " section takes no flags");
          return;
        }
        if (!check_empty_body(line, kind, body)) return;
        s.kind = kind == "dir" ? Kind::Dir : Kind::Missing;
      }
      s.body = std::move(body);
      if (s.kind == Kind::Out || s.kind == Kind::Missing) {
        for (const PathSection& other : c.checks)
          if (other.name == s.name && (other.kind != s.kind || s.kind == Kind::Missing)) {
            error(line, "'" + s.name + "' is already checked at line " + std::to_string(other.line));
            return;
          }
        c.checks.push_back(std::move(s));
      } else {
        c.setup.push_back(std::move(s));
      }
    } else if (kind == "link") {
      if (words.size() != 3) {
        error(line, "a link section needs a path and a target");
        return;
      }
      if (!check_path(line, words[1]) || !check_empty_body(line, kind, body)) return;
      PathSection s{Kind::Link, words[1], Body(), line, words[2]};
      c.setup.push_back(std::move(s));
    } else if (kind == "cwd") {
      if (c.has_cwd) {
        error(line, "a second cwd section");
        return;
      }
      c.has_cwd = true;
      if (words.size() != 2) {
        error(line, "a cwd section needs one path");
        return;
      }
      if (!check_path(line, words[1]) || !check_empty_body(line, kind, body)) return;
      c.cwd = words[1];
    } else if (kind == "args") {
      if (c.has_args) {
        error(line, "a second args section");
        return;
      }
      c.has_args = true;
      bool esc = false;
      for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k] == "esc" && !esc) {
          esc = true;
        } else {
          error(line, "unknown or repeated flag '" + words[k] + "'");
          return;
        }
      }
      for (std::size_t k = 0; k < body.lines.size(); ++k) {
        std::string arg, why;
        int at = body.first_line + static_cast<int>(k);
        if (!esc) {
          arg = body.lines[k];
        } else if (!unescape(body.lines[k], arg, why)) {
          error(at, why);
          return;
        }
        if (arg.find('\0') != std::string::npos) {
          error(at, "an argument cannot hold a NUL byte");
          return;
        }
        c.args.push_back(std::move(arg));
      }
    } else if (kind == "stdout" || kind == "stderr") {
      // Without a stdout section, standard output must stay empty.
      bool& has = kind == "stdout" ? c.has_stdout : c.has_stderr;
      if (has) {
        error(line, "a second " + kind + " section");
        return;
      }
      has = true;
      if (body_flags(line, std::vector<std::string>(words.begin() + 1, words.end()), body))
        (kind == "stdout" ? c.out : c.err) = std::move(body);
    } else if (kind == "status") {
      if (c.has_status) {
        error(line, "a second status section");
        return;
      }
      c.has_status = true;
      std::uint64_t n = 0;
      if (words.size() != 2 || !parse_number(words[1], 255, n)) {
        error(line, "a status section takes one exit status, 0 to 255");
        return;
      }
      c.status = static_cast<int>(n);
      check_empty_body(line, kind, body);
    } else if (kind == "shared") {
      c.shared = true;
      check_empty_body(line, kind, body);
    } else {
      error(line, "unknown section kind '" + kind + "'");
    }
  }

  /// A text cell of a table row: the flags before its '|' and the text after it (no
  /// lines while the row has no such cell).
  struct Cell {
    std::vector<std::string> flags;
    Body body;
  };

  /// Reads the rows of a table section into cases of their own.
  void table(int line, const std::vector<std::string>& words, const Body& body) {
    Case& c = cases_.back();
    if (words.size() > 1) {
      error(line, "a table section takes no flags");
      return;
    }
    if (c.table) {
      error(line, "a second table section");
      return;
    }
    c.table = true;
    if (!c.setup.empty() || !c.checks.empty() || c.has_args || c.has_stderr || c.has_status) {
      error(line, "a case with a table holds no other section");
      return;
    }
    Case row;
    Cell file, out, err;
    bool in_row = false;
    Cell* last = nullptr;  // the cell a '|' line continues, while its lines run on
    int last_line = 0;
    for (std::size_t k = 0; k < body.lines.size(); ++k) {
      int at = body.first_line + static_cast<int>(k);
      std::string_view text = body.lines[k];
      while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
      if (text.empty()) continue;
      if (text == "--" || text.substr(0, 3) == "-- ") {
        if (in_row && !end_row(row, file, out, err)) return;
        row = Case();
        file = out = err = Cell();
        last = nullptr;
        in_row = true;
        row.line = at;
        row.name = std::string(trim(text.substr(2)));
        if (row.name.empty()) {
          error(at, "a row needs a name");
          return;
        }
        continue;
      }
      if (!in_row) {
        error(at, "a table begins with a row: -- name");
        return;
      }
      if (text.front() == '|') {
        if (!last || last_line != at - 1) {
          error(at, "a '|' line continues the file, out or stderr cell on the line above it");
          return;
        }
        last->body.lines.emplace_back(text.substr(1));
        last_line = at;
        continue;
      }
      std::size_t bar = text.find('|');
      std::vector<std::string> cell = split_words(text.substr(0, bar));
      const std::string& kind = cell[0];
      last = nullptr;
      if (kind == "file" || kind == "out" || kind == "stderr") {
        Cell& to = kind == "file" ? file : kind == "out" ? out : err;
        if (!to.body.lines.empty()) {
          error(at, "a second " + kind + " cell in row '" + row.name + "'");
          return;
        }
        if (bar == std::string_view::npos) {
          error(at, "a " + kind + " cell needs '|' before its text");
          return;
        }
        to.flags.assign(cell.begin() + 1, cell.end());
        to.body.first_line = at;
        to.body.lines.emplace_back(text.substr(bar + 1));
        last = &to;
        last_line = at;
      } else if (kind == "args" && bar == std::string_view::npos) {
        if (row.has_args) {
          error(at, "a second args cell in row '" + row.name + "'");
          return;
        }
        row.has_args = true;
        row.args.assign(cell.begin() + 1, cell.end());
      } else if (kind == "shared" && bar == std::string_view::npos && cell.size() == 1) {
        row.shared = true;
      } else if (kind == "status" && bar == std::string_view::npos) {
        std::uint64_t n = 0;
        if (row.has_status || cell.size() != 2 || !parse_number(cell[1], 255, n)) {
          error(at, "a row takes one status cell with one exit status, 0 to 255");
          return;
        }
        row.has_status = true;
        row.status = static_cast<int>(n);
      } else {
        error(at, kind == "args" || kind == "status" ? "the " + kind + " cell takes no '|'"
                                                     : "unknown table cell '" + kind + "'");
        return;
      }
    }
    if (!in_row) {
      error(line, "a table needs a row");
      return;
    }
    end_row(row, file, out, err);
  }

  /// Checks a finished row and adds it to the table's cases.
  bool end_row(Case& row, Cell& file, Cell& out, Cell& err) {
    if (file.body.lines.empty() || out.body.lines.empty()) {
      error(row.line, "row '" + row.name + "' needs a file cell and an out cell");
      return false;
    }
    for (Cell* cell : {&file, &out, &err})
      if (!cell->body.lines.empty() && !body_flags(cell->body.first_line, cell->flags, cell->body)) return false;
    int file_line = file.body.first_line, out_line = out.body.first_line;
    row.setup.push_back(PathSection{Kind::File, "a.txt", std::move(file.body), file_line, {}});
    row.checks.push_back(PathSection{Kind::Out, "a.txt.html", std::move(out.body), out_line, {}});
    row.args.push_back("a.txt");
    row.has_args = true;
    row.has_stderr = !err.body.lines.empty();
    row.err = std::move(err.body);
    cases_.back().rows.push_back(std::move(row));
    return true;
  }

  std::string path_;
  std::vector<Case>& cases_;
  int errors_ = 0;
};

// ---------------------------------------------------------------------------
// Running a case

struct Outcome {
  std::string exec_error;  // the binary could not be started
  bool timed_out = false;
  bool signaled = false;
  int signal = 0;
  int status = 0;
};

void sleep_for_microseconds(long us) {
  struct timespec ts {};
  ts.tv_sec = us / 1000000;
  ts.tv_nsec = (us % 1000000) * 1000;
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

/// Bounds of a run beyond the usual ones.
struct RunBounds {
  /// A file written past this many bytes kills the run with SIGXFSZ.
  rlim_t file = output_file_limit;
  /// An allocation past this much memory fails (the address space of a plain build,
  /// the sanitizer's bound on one allocation in a sanitized one); 0 for none.
  rlim_t memory = 0;
  bool sanitized = false;
};

/// Runs `binary` with `args` in `dir`, stdin from /dev/null, stdout and stderr into
/// the given files.
Outcome run_binary(const std::string& binary, const std::vector<std::string>& args, const std::string& dir,
                   const std::string& out_path, const std::string& err_path, const RunBounds& bounds = {}) {
  Outcome o;
  // Everything the child needs is prepared before the fork.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int report[2];  // the child writes errno here when it cannot start the binary
  if (::pipe(report) != 0) {
    o.exec_error = "pipe: " + errno_text();
    return o;
  }
  ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
  ::fcntl(report[1], F_SETFD, FD_CLOEXEC);

  pid_t pid = ::fork();
  if (pid < 0) {
    o.exec_error = "fork: " + errno_text();
    ::close(report[0]);
    ::close(report[1]);
    return o;
  }
  if (pid == 0) {
    ::setpgid(0, 0);
    struct rlimit lim {};
    lim.rlim_cur = lim.rlim_max = bounds.file;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    if (bounds.memory != 0 && !bounds.sanitized) {
      lim.rlim_cur = lim.rlim_max = bounds.memory;
      ::setrlimit(RLIMIT_AS, &lim);
    } else if (bounds.memory != 0) {
      // The sanitizers reserve far more address space than any bound would leave.
      const char* had = std::getenv("ASAN_OPTIONS");
      const std::string options = std::string(had && *had ? std::string(had) + ":" : "") +
                                  "allocator_may_return_null=1:max_allocation_size_mb=" +
                                  std::to_string(bounds.memory >> 20);
      ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    }
    if (::getrlimit(RLIMIT_STACK, &lim) == 0) {
      lim.rlim_cur = lim.rlim_max < stack_limit ? lim.rlim_max : stack_limit;
      ::setrlimit(RLIMIT_STACK, &lim);
    }
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in >= 0 && out >= 0 && err >= 0 && ::dup2(in, 0) >= 0 && ::dup2(out, 1) >= 0 && ::dup2(err, 2) >= 0 &&
        ::chdir(dir.c_str()) == 0)
      ::execv(binary.c_str(), argv.data());
    int e = errno;
    ssize_t ignored = ::write(report[1], &e, sizeof e);
    (void)ignored;
    ::_exit(127);
  }
  ::setpgid(pid, pid);
  ::close(report[1]);
  int child_errno = 0;
  ssize_t got;
  do
    got = ::read(report[0], &child_errno, sizeof child_errno);
  while (got < 0 && errno == EINTR);
  ::close(report[0]);

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(case_timeout_seconds);
  long pause_us = 50;
  int st = 0;
  for (;;) {
    pid_t r = ::waitpid(pid, &st, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      o.exec_error = "waitpid: " + errno_text();
      return o;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      o.timed_out = true;
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    sleep_for_microseconds(pause_us);
    if (pause_us < 20000) pause_us *= 2;
  }
  if (got == static_cast<ssize_t>(sizeof child_errno)) {
    o.exec_error = "cannot run " + binary + ": " + std::strerror(child_errno);
    return o;
  }
  if (WIFSIGNALED(st)) {
    o.signaled = true;
    o.signal = WTERMSIG(st);
  } else if (WIFEXITED(st)) {
    o.status = WEXITSTATUS(st);
  }
  return o;
}

/// Writes the files of case `c` into a new directory `scratch`; sets `run_dir` to
/// where it runs. Returns the report of what went wrong, empty when all is in place.
std::string case_setup(const Case& c, const fs::path& scratch, fs::path& run_dir) {
  std::string report;
  std::error_code ec;
  if (!fs::create_directory(scratch, ec)) return "  cannot create " + scratch.string() + ": " + ec.message() + "\n";

  for (const PathSection& s : c.setup) {
    fs::path p = scratch / s.name;
    if (s.kind == Kind::Dir) {
      fs::create_directories(p, ec);
      if (ec) report += "  cannot create directory " + s.name + ": " + ec.message() + "\n";
      continue;
    }
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string why;
    if (ec) {
      report += "  cannot create the directory of " + s.name + ": " + ec.message() + "\n";
    } else if (s.kind == Kind::Link) {
      fs::create_symlink(s.target, p, ec);
      if (ec) report += "  cannot create link " + s.name + ": " + ec.message() + "\n";
    } else if (!append_file(p, compose(s.body), why)) {
      report += "  cannot write " + s.name + ": " + why + "\n";
    }
  }
  run_dir = c.cwd.empty() ? scratch : scratch / c.cwd;
  fs::create_directories(run_dir, ec);
  if (ec) report += "  cannot create the directory to run in " + c.cwd + ": " + ec.message() + "\n";
  return report;
}

/// Runs one case in `scratch`; returns the report of what went wrong, empty when it passed.
std::string run_case(const Case& c, const std::string& binary, const fs::path& scratch, const fs::path& capture) {
  fs::path run_dir;
  std::string report = case_setup(c, scratch, run_dir);
  if (!report.empty()) return report;
  std::error_code ec;

  std::string out_path = capture.string() + ".stdout", err_path = capture.string() + ".stderr";
  Outcome o = run_binary(binary, c.args, run_dir.string(), out_path, err_path);
  if (!o.exec_error.empty()) return "  " + o.exec_error + "\n";

  if (o.timed_out)
    report += "  timed out after " + std::to_string(case_timeout_seconds) + " s and was killed\n";
  else if (o.signaled)
    report += "  killed by signal " + std::to_string(o.signal) + " (" + ::strsignal(o.signal) + ")\n";
  else if (o.status != c.status)
    report += "  exit status: expected " + std::to_string(c.status) + ", got " + std::to_string(o.status) + "\n";

  std::string why;
  std::optional<std::string> got_out = read_file(out_path, why);
  std::string want_out = c.has_stdout ? compose(c.out) : std::string();
  if (!got_out)
    report += "  cannot read the captured standard output: " + why + "\n";
  else if (*got_out != want_out)
    report += describe_mismatch(c.has_stdout ? "standard output" : "standard output (must be empty)",
                                want_out, *got_out);

  std::optional<std::string> got_err = read_file(err_path, why);
  std::string want_err = c.has_stderr ? compose(c.err) : std::string();
  if (!got_err)
    report += "  cannot read the captured standard error: " + why + "\n";
  else if (*got_err != want_err)
    report += describe_mismatch("standard error", want_err, *got_err);

  // Several out sections for one path compose its expected content in order.
  std::vector<std::pair<std::string, std::string>> expected;
  for (const PathSection& s : c.checks) {
    if (s.kind == Kind::Missing) {
      if (fs::symlink_status(scratch / s.name, ec).type() != fs::file_type::not_found)
        report += "  " + s.name + ": exists but must be missing\n";
      continue;
    }
    std::size_t k = 0;
    while (k < expected.size() && expected[k].first != s.name) ++k;
    if (k == expected.size()) expected.emplace_back(s.name, std::string());
    expected[k].second += compose(s.body);
  }
  for (const auto& [name, want] : expected) {
    std::optional<std::string> got = read_file((scratch / name).string(), why);
    if (!got)
      report += "  " + name + ": cannot read: " + why + "\n";
    else if (*got != want)
      report += describe_mismatch("file " + name, want, *got);
  }
  return report;
}

// ---------------------------------------------------------------------------
// The UTF-8 property

/// Where the bytes of `s` stop being UTF-8 (well-formed sequences of 1 to 4 bytes,
/// shortest form, no surrogate, at most U+10FFFF), or npos when they are.
std::size_t utf8_invalid_at(const std::string& s) {
  const auto b = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = b(i);
    std::size_t n;
    unsigned char low = 0x80, high = 0xBF;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    if (s.size() - i < n || b(i + 1) < low || b(i + 1) > high) return i;
    for (std::size_t k = 2; k < n; ++k)
      if ((b(i + k) & 0xC0) != 0x80) return i;
    i += n;
  }
  return std::string::npos;
}

/// Runs `binary` with `args` in `dir` and checks that each of `outputs` that exists
/// afterwards holds UTF-8; the run itself may fail, but not crash or hang. A run that
/// writes a file past 64 MiB (a document that copies its own output again and again)
/// is stopped there, and what it wrote is not looked at. `bounds` may bound its
/// memory. Returns the report, empty when all is well.
std::string utf8_run(const std::string& binary, const std::vector<std::string>& args, const fs::path& dir,
                     const std::vector<fs::path>& outputs, const fs::path& capture, RunBounds bounds) {
  std::string shown = "ryn";
  for (const std::string& a : args) shown += " " + a;
  const std::string out_path = capture.string() + ".stdout", err_path = capture.string() + ".stderr";
  bounds.file = rlim_t{64} << 20;
  Outcome o = run_binary(binary, args, dir.string(), out_path, err_path, bounds);
  if (!o.exec_error.empty()) return "  " + o.exec_error + "\n";
  if (o.signaled && o.signal == SIGXFSZ) return std::string();
  if (o.timed_out) return "  " + shown + ": timed out after " + std::to_string(case_timeout_seconds) + " s\n";
  if (o.signaled)
    return "  " + shown + ": killed by signal " + std::to_string(o.signal) + " (" + ::strsignal(o.signal) + ")\n";
  std::string report;
  std::error_code ec;
  for (const fs::path& p : outputs) {
    if (!fs::is_regular_file(p, ec)) continue;
    std::string why;
    std::optional<std::string> got = read_file(p.string(), why);
    if (!got) {
      report += "  " + p.filename().string() + ": cannot read: " + why + "\n";
      continue;
    }
    const std::size_t at = utf8_invalid_at(*got);
    if (at != std::string::npos) {
      const std::size_t from = at > 40 ? at - 40 : 0;
      report += "  " + shown + ": " + p.filename().string() + " is not UTF-8 at byte " + std::to_string(at) +
                ":\n" + show_lines(*got, from, std::min(got->size(), at + 8), "    |") + "\n";
    }
  }
  return report;
}

bool holds_arg(const std::vector<std::string>& args, std::string_view a) {
  for (const std::string& x : args)
    if (x == a) return true;
  return false;
}

/// The option sets the property holds under, each tried in turn; a run is given one
/// of them in front of its own arguments.
const std::vector<std::vector<std::string>> kUtf8Options = {{"-5", "-u"}, {"-5", "-u", "-a"}};

std::vector<std::string> joined(std::vector<std::string> front, const std::vector<std::string>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

/// The UTF-8 property over the inputs of case `c`; returns the report.
std::string utf8_case(const Case& c, const std::string& binary, const fs::path& scratch, const fs::path& capture) {
  fs::path run_dir;
  std::string report = case_setup(c, scratch, run_dir);
  if (!report.empty()) return report;
  std::error_code ec;
  // Each file alone, its output outside the scratch directory.
  const fs::path alone = capture.string() + ".html";
  for (const std::vector<std::string>& options : kUtf8Options) {
    std::vector<std::string> seen;
    for (const PathSection& s : c.setup) {
      if (s.kind != Kind::File || holds_arg(seen, s.name)) continue;
      seen.push_back(s.name);
      fs::remove(alone, ec);
      report += utf8_run(binary, joined(options, {"-o", alone.string(), (scratch / s.name).string()}), run_dir,
                         {alone}, capture, {});
    }
  }
  fs::remove(alone, ec);
  if (!c.has_args || holds_arg(c.args, "-t") || holds_arg(c.args, "-l")) return report;
  std::vector<fs::path> outputs;
  for (const PathSection& s : c.checks)
    if (s.kind == Kind::Out) outputs.push_back(scratch / s.name);
  // The case's own run, in a fresh copy of its files each time.
  for (const std::vector<std::string>& options : kUtf8Options) {
    fs::remove_all(scratch, ec);
    report += case_setup(c, scratch, run_dir);
    if (!report.empty()) return report;
    report += utf8_run(binary, joined(options, c.args), run_dir, outputs, capture, {});
  }
  return report;
}

/// The UTF-8 property over one input of the fuzz corpus, cut as the fuzz target cuts
/// it: the command line (its first line, left aside here), then the rule file, the
/// document and a second file, separated by the lines "=====". Run with the rules and without them; some
/// inputs grow strings without end, so each run may take 1 GiB of memory at most.
std::string utf8_seed(const std::string& data, const std::string& binary, const fs::path& scratch,
                      const fs::path& capture, bool sanitized) {
  RunBounds bounds;
  bounds.memory = rlim_t{1} << 30;
  bounds.sanitized = sanitized;
  constexpr std::string_view separator = "\n=====\n";
  std::string_view rest(data);
  const std::size_t eol = rest.find('\n');
  rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
  std::string parts[3];
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = k < 2 ? rest.find(separator) : std::string_view::npos;
    parts[k] = std::string(rest.substr(0, at));
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + separator.size());
  }
  std::string report;
  for (const std::vector<std::string>& options : kUtf8Options) {
    // The files as the input gives them, whatever an earlier run wrote.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch / "sub", ec);
    if (ec) return "  cannot create " + scratch.string() + ": " + ec.message() + "\n";
    std::string why;
    for (const auto& [name, k] :
         {std::pair<const char*, int>{"r.ryn", 0}, {"a.txt", 1}, {"b.txt", 2}, {"sub/c.txt", 2}}) {
      std::FILE* f = std::fopen((scratch / name).c_str(), "wb");
      const bool ok = f != nullptr && std::fwrite(parts[k].data(), 1, parts[k].size(), f) == parts[k].size();
      if (f == nullptr || std::fclose(f) != 0 || !ok) return "  cannot write " + std::string(name) + "\n";
    }
    report += utf8_run(binary,
                       joined(options, {"-s", "-I", "sub", "-r", "r.ryn", "-o", "a.html", "a.txt", "-o", "b.html",
                                        "b.txt"}),
                       scratch, {scratch / "a.html", scratch / "b.html"}, capture, bounds);
    report += utf8_run(binary, joined(options, {"-s", "-I", "sub", "-o", "alone.html", "a.txt"}), scratch,
                       {scratch / "alone.html"}, capture, bounds);
  }
  return report;
}

/// The regular files in `folder`, sorted; none, the fault said, when there
/// are none or the folder cannot be read.
std::vector<fs::path> seed_inputs(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> inputs;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file()) inputs.push_back(e.path());
  if (ec || inputs.empty()) {
    say("ryn_cases: no inputs in " + folder.string() + "\n");
    return {};
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

/// --utf8-seeds: the property over every input in `folder`.
int utf8_seeds(const std::string& binary, const fs::path& folder, const fs::path& root, bool sanitized) {
  const std::vector<fs::path> inputs = seed_inputs(folder);
  if (inputs.empty()) return 1;
  std::error_code ec;
  int passed = 0, failed = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    std::string why;
    std::optional<std::string> data = read_file(inputs[i].string(), why);
    const fs::path scratch = root / ("seed" + std::to_string(i));
    const std::string report = data ? utf8_seed(*data, binary, scratch, root / ("seed" + std::to_string(i) + "-output"), sanitized)
                                    : "  cannot read: " + why + "\n";
    if (report.empty()) {
      ++passed;
    } else {
      ++failed;
      say("FAIL: " + inputs[i].filename().string() + "\n" + report);
    }
    fs::remove_all(scratch, ec);
  }
  fs::remove_all(root, ec);
  say(std::to_string(passed) + " passed, " + std::to_string(failed) + " failed\n");
  return failed == 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// The fast paths against the general ones, on the fuzz corpus

/// What one run of a seed left: how it ended, what it printed, the files of its folder.
struct SeedRun {
  std::string ended;  // "status N", "signal N", "timed out", or the failure to start
  bool cut = false;   // stopped at the file size bound or the time limit: not compared
  std::string out, err;
  std::vector<std::pair<std::string, std::string>> files;  // path in the folder, bytes
};

SeedRun seed_run(const std::string& binary, const ryn::fuzz::Input& in, const std::vector<std::string>& args,
                 const fs::path& dir, const fs::path& capture, bool sanitized) {
  SeedRun r;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir / "sub", ec);
  if (ec) {
    r.ended = "cannot create " + dir.string() + ": " + ec.message();
    return r;
  }
  for (const auto& [name, k] :
       {std::pair<const char*, int>{"r.ryn", 0}, {"a.txt", 1}, {"b.txt", 2}, {"sub/c.txt", 2}}) {
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    const std::string_view part = in.parts[k];
    // An empty part may have no bytes behind it at all.
    const bool ok = f != nullptr && (part.empty() || std::fwrite(part.data(), 1, part.size(), f) == part.size());
    if (f == nullptr || std::fclose(f) != 0 || !ok) {
      r.ended = "cannot write " + std::string(name);
      return r;
    }
  }
  RunBounds bounds;
  bounds.memory = rlim_t{1} << 30;
  bounds.sanitized = sanitized;
  bounds.file = rlim_t{64} << 20;
  const std::string out_path = capture.string() + ".stdout", err_path = capture.string() + ".stderr";
  const Outcome o = run_binary(binary, args, dir.string(), out_path, err_path, bounds);
  if (!o.exec_error.empty()) {
    r.ended = o.exec_error;
    return r;
  }
  r.cut = o.timed_out || (o.signaled && o.signal == SIGXFSZ);
  r.ended = o.timed_out ? "timed out" : o.signaled ? "signal " + std::to_string(o.signal)
                                                   : "status " + std::to_string(o.status);
  std::string why;
  r.out = read_file(out_path, why).value_or("");
  r.err = read_file(err_path, why).value_or("");
  if (sanitized) {
    // The sanitizer's own lines (an allocation it refused, say) carry the
    // process id: they are left out.
    std::string kept;
    for (std::size_t i = 0; i < r.err.size();) {
      std::size_t end = r.err.find('\n', i);
      end = end == std::string::npos ? r.err.size() : end + 1;
      const std::string_view line(r.err.data() + i, end - i);
      std::size_t k = 2;
      while (k < line.size() && std::isdigit(static_cast<unsigned char>(line[k]))) ++k;
      if (!(line.starts_with("==") && k > 2 && line.substr(k).starts_with("=="))) kept.append(line);
      i = end;
    }
    r.err.swap(kept);
  }
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec)) continue;
    r.files.emplace_back(fs::relative(e.path(), dir, ec).string(), read_file(e.path().string(), why).value_or(""));
  }
  std::sort(r.files.begin(), r.files.end());
  return r;
}

/// Where the fast and the general run's texts first differ, for a report.
std::string shown_difference(const std::string& a, const std::string& b) {
  const std::size_t k = first_difference(a, b);
  const std::size_t from = k > 40 ? k - 40 : 0;
  return "at byte " + std::to_string(k) + "\n    fast:\n" + show_lines(a, from, std::min(a.size(), k + 40), "      ") +
         "    general:\n" + show_lines(b, from, std::min(b.size(), k + 40), "      ");
}

/// One input of the corpus run by both builds; the report, empty when they agree.
std::string compare_seed(const std::string& data, const std::string& fast, const std::string& general,
                         const fs::path& dir, const fs::path& capture, bool sanitized) {
  const ryn::fuzz::Input in = ryn::fuzz::input_cut(data);
  std::vector<std::string> args = {"-s"};
  for (std::string& w : ryn::fuzz::command_line(in.line, in.text())) args.push_back(std::move(w));
  // The same folder for both, so that a message naming it is the same too.
  const SeedRun a = seed_run(fast, in, args, dir, capture, sanitized);
  const SeedRun b = seed_run(general, in, args, dir, capture, sanitized);
  std::string shown = "ryn";
  for (const std::string& w : args) shown += " " + w;
  if (a.cut || b.cut) {
    // A run stopped at a bound has written as far as it got in the time.
    return a.cut == b.cut ? std::string() : "  " + shown + ": fast " + a.ended + ", general " + b.ended + "\n";
  }
  std::string report;
  if (a.ended != b.ended) report += "  " + shown + ": fast " + a.ended + ", general " + b.ended + "\n";
  if (a.err != b.err) report += "  " + shown + ": standard error differs " + shown_difference(a.err, b.err);
  if (a.out != b.out) report += "  " + shown + ": standard output differs " + shown_difference(a.out, b.out);
  std::size_t i = 0, j = 0;
  while (i < a.files.size() || j < b.files.size()) {
    if (j == b.files.size() || (i < a.files.size() && a.files[i].first < b.files[j].first)) {
      report += "  " + shown + ": " + a.files[i++].first + " written by the fast build alone\n";
    } else if (i == a.files.size() || b.files[j].first < a.files[i].first) {
      report += "  " + shown + ": " + b.files[j++].first + " written by the general build alone\n";
    } else {
      if (a.files[i].second != b.files[j].second)
        report += "  " + shown + ": " + a.files[i].first + " differs " +
                  shown_difference(a.files[i].second, b.files[j].second);
      ++i;
      ++j;
    }
  }
  return report;
}

/// --compare-seeds: every input in `folder`, run by both builds.
int compare_seeds(const std::string& fast, const std::string& general, const fs::path& folder,
                  const fs::path& root, bool sanitized) {
  const std::vector<fs::path> inputs = seed_inputs(folder);
  if (inputs.empty()) return 1;
  std::error_code ec;
  int passed = 0, failed = 0;
  for (const fs::path& input : inputs) {
    std::string why;
    std::optional<std::string> data = read_file(input.string(), why);
    const std::string report =
        data ? compare_seed(*data, fast, general, root / "seed", root / "seed-output", sanitized)
             : "  cannot read: " + why + "\n";
    if (report.empty()) {
      ++passed;
    } else {
      ++failed;
      say("FAIL: " + input.filename().string() + "\n" + report);
    }
  }
  fs::remove_all(root, ec);
  say(std::to_string(passed) + " passed, " + std::to_string(failed) + " failed\n");
  return failed == 0 ? 0 : 1;
}

std::string case_dir_name(std::size_t index) {
  std::string n = std::to_string(index + 1);
  while (n.size() < 4) n.insert(n.begin(), '0');
  return "case" + n;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? std::string_view(argv[1]) : std::string_view();
  if (mode == "--compare-seeds" && (argc == 5 || argc == 6)) {
    const char* tmp_dir = std::getenv("TMPDIR");
    std::string root_name = std::string(tmp_dir && *tmp_dir ? tmp_dir : "/tmp") + "/ryn-compare.XXXXXX";
    std::vector<char> root_chars(root_name.begin(), root_name.end());
    root_chars.push_back('\0');
    if (!::mkdtemp(root_chars.data())) {
      std::fprintf(stderr, "ryn_cases: cannot create a scratch directory: %s\n", errno_text().c_str());
      return 1;
    }
    std::error_code ec;
    const std::string fast = fs::absolute(argv[2], ec).lexically_normal().string();
    const std::string general = fs::absolute(argv[3], ec).lexically_normal().string();
    for (const std::string& b : {fast, general})
      if (::access(b.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "ryn_cases: cannot execute %s\n", b.c_str());
        return 1;
      }
    return compare_seeds(fast, general, argv[4], root_chars.data(),
                         argc == 6 && std::string_view(argv[5]) == "ON");
  }
  const bool utf8 = mode == "--utf8", seeds = mode == "--utf8-seeds", jobs = mode == "--jobs";
  if (utf8 || seeds || jobs) {
    --argc;
    ++argv;
  }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr,
                 "usage: ryn_cases [--utf8|--jobs] <ryn-binary> <case-file> [substring-filter]\n"
                 "       ryn_cases --utf8-seeds <ryn-binary> <corpus-folder> [sanitized: ON|OFF]\n"
                 "       ryn_cases --compare-seeds <ryn-binary> <general-binary> <corpus-folder> "
                 "[sanitized: ON|OFF]\n");
    return 1;
  }
  std::error_code ec;
  fs::path binary_path = fs::absolute(argv[1], ec).lexically_normal();
  if (ec || ::access(binary_path.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "ryn_cases: cannot execute %s\n", argv[1]);
    return 1;
  }
  std::string binary = binary_path.string();
  std::string case_file = argv[2];
  if (seeds) {
    const char* tmp_dir = std::getenv("TMPDIR");
    std::string root_name = std::string(tmp_dir && *tmp_dir ? tmp_dir : "/tmp") + "/ryn-seeds.XXXXXX";
    std::vector<char> root_chars(root_name.begin(), root_name.end());
    root_chars.push_back('\0');
    if (!::mkdtemp(root_chars.data())) {
      std::fprintf(stderr, "ryn_cases: cannot create a scratch directory: %s\n", errno_text().c_str());
      return 1;
    }
    return utf8_seeds(binary, case_file, root_chars.data(), argc == 4 && std::string_view(argv[3]) == "ON");
  }
  std::string filter = argc == 4 ? argv[3] : "";

  std::string why;
  std::optional<std::string> text = read_file(case_file, why);
  if (!text) {
    std::fprintf(stderr, "ryn_cases: cannot read %s: %s\n", case_file.c_str(), why.c_str());
    return 1;
  }
  std::vector<Case> cases;
  int errors = CaseFileReader(case_file, cases).read(*text);
  if (cases.empty()) {
    say(case_file + ": holds no cases\n");
    return 1;
  }

  const char* tmp = std::getenv("TMPDIR");
  std::string root_template = std::string(tmp && *tmp ? tmp : "/tmp") + "/ryn-cases.XXXXXX";
  std::vector<char> root_buf(root_template.begin(), root_template.end());
  root_buf.push_back('\0');
  if (!::mkdtemp(root_buf.data())) {
    std::fprintf(stderr, "ryn_cases: cannot create a scratch directory from %s: %s\n", root_template.c_str(),
                 errno_text().c_str());
    return 1;
  }
  fs::path root(root_buf.data());
  bool keep = std::getenv("RYN_KEEP") != nullptr;

  int passed = 0, failed = 0, selected = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    if (c.broken) {
      ++failed;
      continue;  // already reported with its line
    }
    if (!filter.empty() && c.name.find(filter) == std::string::npos) continue;
    ++selected;
    if (jobs && c.shared) {
      ++passed;
      continue;
    }
    fs::path scratch = root / case_dir_name(i);
    fs::path capture = root / (case_dir_name(i) + "-output");
    std::string report;
    if (utf8) {
      report = utf8_case(c, binary, scratch, capture);
    } else if (jobs) {
      Case parallel = c;
      parallel.args.insert(parallel.args.begin(), {"-j", "3"});
      report = run_case(parallel, binary, scratch, capture);
    } else {
      report = run_case(c, binary, scratch, capture);
    }
    if (report.empty()) {
      ++passed;
    } else {
      ++failed;
      say("FAIL: " + c.name + " (" + case_file + ":" + std::to_string(c.line) + ")\n" + report);
    }
    std::fflush(stdout);
    if (!keep) {
      fs::remove_all(scratch, ec);
      fs::remove(capture.string() + ".stdout", ec);
      fs::remove(capture.string() + ".stderr", ec);
    }
  }
  if (!filter.empty() && selected == 0) say("no case name contains '" + filter + "'\n");

  if (keep)
    say("scratch directories kept in " + root.string() + "\n");
  else
    fs::remove_all(root, ec);
  say(std::to_string(passed) + " passed, " + std::to_string(failed) + " failed\n");
  std::fflush(stdout);
  return failed == 0 && errors == 0 && selected > 0 ? 0 : 1;
}
