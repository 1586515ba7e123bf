// How an input of the fuzz target is cut into a command line and files: one
// home for it, shared by the target and by the test that runs the corpus
// through the normal and the general-paths builds.
//
// Input: the command line (its first line, words separated by blanks), then
// the rule file r.ryn, the document a.txt and the second file b.txt,
// separated by kFuzzSeparator (missing parts are empty files). The words are
// the arguments after "ryn -s": options of the option table with their
// arguments, and source files. A word that names a file must name one in the
// private folder; the word %a stands for the document's text up to its first
// NUL (as the string of -i). The folder also holds sub/c.txt, a copy of b.txt.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace ryn::fuzz {

inline constexpr std::string_view kFuzzSeparator = "\n=====\n";

// At most this many words of the command line are read, and this many of
// them process a document (source files and -i): a long line of them would
// only run the same documents again.
inline constexpr std::size_t kMaxWords = 64;
inline constexpr int kMaxDocuments = 4;

/// An input cut into its command line and the contents of r.ryn, a.txt and
/// b.txt (views into the input).
struct Input {
  std::string_view line;
  std::string_view parts[3];
  /// The document's text up to its first NUL, for %a.
  std::string text() const { return std::string(parts[1].substr(0, parts[1].find('\0'))); }
};

inline Input input_cut(std::string_view data) {
  Input in;
  std::string_view rest = data;
  const std::size_t eol = rest.find('\n');
  in.line = rest.substr(0, eol);
  rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = k < 2 ? rest.find(kFuzzSeparator) : std::string_view::npos;
    in.parts[k] = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + kFuzzSeparator.size());
  }
  return in;
}

/// Whether `w` may stand for a file of the command line: a name inside the
/// private folder, with no way out of it ("..", an absolute path) and no
/// dash in front, which would make it an option or standard input.
inline bool folder_name(std::string_view w) {
  if (w.empty() || w.front() == '/' || w.front() == '-' || w.find("..") != std::string_view::npos)
    return false;
  return std::all_of(w.begin(), w.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' ||
           c == '/';
  });
}

/// The arguments after "ryn -s" from the words of the command line: an
/// option takes as many words as the option table gives it, a word for a
/// file or a folder ("file", "folder" in its row) must pass folder_name, and
/// %a is the document's text. An option whose arguments do not pass is left
/// out with them; --help and --version, which only print, are left out too.
inline std::vector<std::string> command_line(std::string_view line, const std::string& text) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < line.size() && words.size() < kMaxWords;) {
    const std::size_t end = std::min(line.find_first_of(" \t\r", i), line.size());
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end + 1;
  }
  std::vector<std::string> args;
  int documents = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Option* o = option_find(words[i]);
    if (o == nullptr) {
      if (folder_name(words[i]) && documents++ < kMaxDocuments) args.emplace_back(words[i]);
      continue;
    }
    const std::size_t n = option_arity(o->name);
    std::vector<std::string> taken = {std::string(o->name)};
    bool ok = o->act != nullptr;
    std::string_view kinds = o->args;
    for (std::size_t k = 1; k <= n && i + k < words.size(); ++k) {
      const std::string_view kind = kinds.substr(0, kinds.find(' '));
      kinds.remove_prefix(std::min(kinds.size(), kind.size() + 1));
      const std::string_view w = words[i + k];
      if ((kind == "file" || kind == "folder") && !folder_name(w)) ok = false;
      taken.emplace_back(w == "%a" ? std::string_view(text) : w);
    }
    i += n;
    if (o->name == "-i" && documents++ >= kMaxDocuments) ok = false;
    if (ok) args.insert(args.end(), taken.begin(), taken.end());
  }
  return args;
}

}  // namespace ryn::fuzz
