// The Markdown inclusion against the dialect's own examples, and against
// inputs built to make a converter slow.
//
// Usage: ryn_markdown --examples <ryn-binary> <expected-failures> <example-file>...
//        ryn_markdown --linear <ryn-binary>
//
// --examples runs every example of each file (a block opened by a line of 32
// backquotes and " example", the Markdown, a line ".", the HTML, a closing
// line of 32 backquotes; a '→' stands for a tab) through `inmd` in one run of
// ryn under -u, and compares what it writes with the expected HTML, both
// normalised (below); an example whose HTML is "<IGNORE>" asks only that the
// run succeed. The expected-failures file lists the examples known to
// differ, one a line, "FILE NUMBER REASON" ('#' lines aside): each of them
// must still differ, and every other example must match.
//
// --linear runs inputs of a megabyte that make a careless converter take
// time that grows faster than their size (deep nesting, long runs of
// delimiters, many references), and a quarter of each; the processor time of
// the large one must stay below kGrowthBound times that of the small one,
// plus a slack. Linear time gives about 4, quadratic 16. The inputs on which the
// library itself is known to be slower are shown, with why, but not held to
// the bound.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

extern char** environ;

namespace {

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs `argv` in `dir` with standard output and error to `log`; the exit
// status, or -1 when it did not exit. With `cpu`, the processor time the run
// took (user and system), which other processes on the machine change far
// less than the time on the clock.
int run(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& log,
        double* cpu = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  const int err = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return -1;
  int status;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status)) return -1;
  if (cpu != nullptr) {
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    *cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }
  return WEXITSTATUS(status);
}

// ---- the examples ----

struct Example {
  std::string file;  // the example file's name, without its folder
  int number;        // counted from 1 in its file
  int line;          // where it begins in its file
  std::string markdown, html;
};

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

std::vector<Example> read_examples(const fs::path& path) {
  const std::string fence(32, '`');
  std::vector<Example> examples;
  std::istringstream in(read_file(path));
  std::string line;
  int at = 0;
  while (std::getline(in, line)) {
    ++at;
    if (line.rfind(fence + " example", 0) != 0) continue;
    Example e{path.filename().string(), static_cast<int>(examples.size()) + 1, at, "", ""};
    std::string* into = &e.markdown;
    while (std::getline(in, line)) {
      ++at;
      if (line == fence) break;
      if (line == "." && into == &e.markdown) {
        into = &e.html;
        continue;
      }
      *into += line + "\n";
    }
    e.markdown = replace_all(e.markdown, "\xe2\x86\x92", "\t");
    e.html = replace_all(e.html, "\xe2\x86\x92", "\t");
    examples.push_back(std::move(e));
  }
  return examples;
}

// HTML made comparable: tags with their names in lower case, attributes
// sorted, no closing slash on void elements; white space in text collapsed
// to one blank outside pre, and dropped next to the tags of blocks. What
// the examples pin (which elements, which text, which references) is kept.
const std::set<std::string, std::less<>> kBlockTags = {
    "address", "article", "aside", "blockquote", "body", "caption", "center", "col", "colgroup",
    "dd", "details", "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure",
    "footer", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header",
    "hr", "html", "iframe", "legend", "li", "link", "main", "menu", "menuitem", "meta", "nav",
    "noframes", "ol", "optgroup", "option", "p", "param", "pre", "section", "source", "summary",
    "table", "tbody", "td", "tfoot", "th", "thead", "title", "tr", "track", "ul", "script",
    "style", "textarea"};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct Piece {
  bool tag = false;
  bool block = false;
  std::string text;
};

// The tag at `p` (a '<' then a letter, or "</" and a letter) written in the
// normal form; `p` is moved past it. False, `p` unmoved, when no tag is there.
bool read_tag(std::string_view s, std::size_t& p, Piece& piece, std::string& name) {
  std::size_t q = p + 1;
  const bool end = q < s.size() && s[q] == '/';
  if (end) ++q;
  if (q >= s.size() || !is_alpha(s[q])) return false;
  std::size_t n = q;
  while (n < s.size() && !is_space(s[n]) && s[n] != '>' && s[n] != '/') ++n;
  name.assign(s.substr(q, n - q));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::string> attributes;
  for (;;) {
    while (n < s.size() && (is_space(s[n]) || s[n] == '/')) ++n;
    if (n >= s.size()) return false;
    if (s[n] == '>') break;
    std::size_t a = n;
    while (n < s.size() && !is_space(s[n]) && s[n] != '>' && s[n] != '=' && s[n] != '/') ++n;
    std::string attribute(s.substr(a, n - a));
    for (char& c : attribute) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n < s.size() && s[n] == '=') {
      ++n;
      std::string value;
      if (n < s.size() && (s[n] == '"' || s[n] == '\'')) {
        const char quote = s[n];
        const std::size_t close = s.find(quote, n + 1);
        if (close == std::string_view::npos) return false;
        value.assign(s.substr(n + 1, close - n - 1));
        n = close + 1;
      } else {
        const std::size_t v = n;
        while (n < s.size() && !is_space(s[n]) && s[n] != '>') ++n;
        value.assign(s.substr(v, n - v));
      }
      attribute += "=\"" + replace_all(value, "\"", "&quot;") + "\"";
    }
    attributes.push_back(std::move(attribute));
  }
  std::sort(attributes.begin(), attributes.end());
  piece.tag = true;
  piece.block = kBlockTags.count(name) != 0;
  piece.text = end ? "</" + name : "<" + name;
  for (const std::string& a : attributes) piece.text += " " + a;
  piece.text += ">";
  p = n + 1;
  return true;
}

std::string normalise(std::string_view s) {
  std::vector<Piece> pieces;
  int in_pre = 0;
  std::size_t p = 0;
  std::string text;
  auto end_text = [&] {
    if (!text.empty()) pieces.push_back(Piece{false, false, std::move(text)});
    text.clear();
  };
  while (p < s.size()) {
    if (s.substr(p, 4) == "<!--") {
      std::size_t close = s.find("-->", p + 4);
      close = close == std::string_view::npos ? s.size() : close + 3;
      end_text();
      pieces.push_back(Piece{true, false, std::string(s.substr(p, close - p))});
      p = close;
      continue;
    }
    Piece piece;
    std::string name;
    if (s[p] == '<' && read_tag(s, p, piece, name)) {
      end_text();
      if (name == "pre") in_pre += piece.text[1] == '/' ? -1 : 1;
      pieces.push_back(std::move(piece));
      continue;
    }
    if (in_pre == 0 && is_space(s[p])) {
      if (text.empty() || text.back() != ' ') text += ' ';
      ++p;
      continue;
    }
    text += s[p++];
  }
  end_text();
  std::string out;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    Piece& piece = pieces[k];
    if (!piece.tag && in_pre == 0) {
      // White space beside a block's tag, or at either end, is layout.
      if ((k == 0 || pieces[k - 1].block) && piece.text.front() == ' ') piece.text.erase(0, 1);
      if ((k + 1 == pieces.size() || pieces[k + 1].block) && !piece.text.empty() &&
          piece.text.back() == ' ')
        piece.text.pop_back();
    }
    out += piece.text;
  }
  return out;
}

struct Listed {
  std::string reason;
  bool seen = false;
};

int examples_main(const std::string& ryn, const fs::path& listed_file, const std::vector<fs::path>& files) {
  std::map<std::pair<std::string, int>, Listed> listed;
  {
    std::istringstream in(read_file(listed_file));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream row(line);
      std::string file, reason;
      int number = 0;
      row >> file >> number;
      std::getline(row, reason);
      listed[{file, number}] = Listed{reason, false};
    }
  }
  const fs::path dir = fs::temp_directory_path() / ("ryn-md-examples-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<Example> all;
  for (const fs::path& f : files) {
    std::vector<Example> e = read_examples(f);
    if (e.empty()) {
      std::fprintf(stderr, "markdown examples: no example in %s\n", f.c_str());
      return 1;
    }
    all.insert(all.end(), e.begin(), e.end());
  }
  // One run for all of them: one -i document, and so one output, an example.
  std::vector<std::string> argv{ryn, "-u"};
  for (std::size_t k = 0; k < all.size(); ++k) {
    const std::string name = "e" + std::to_string(k);
    write_file(dir / (name + ".md"), all[k].markdown);
    argv.push_back("-i");
    argv.push_back("<\\inmd \"" + name + ".md\">");
    argv.push_back(name + ".html");
  }
  const int status = run(argv, dir, dir / "log");
  if (status != 0) {
    std::fprintf(stderr, "markdown examples: ryn exited with %d:\n%s", status, read_file(dir / "log").c_str());
    return 1;
  }
  int failed = 0, passed = 0, known = 0;
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Example& e = all[k];
    const std::string got = read_file(dir / ("e" + std::to_string(k) + ".html"));
    // An example that only asks that nothing crash expects "<IGNORE>".
    const bool same = e.html == "<IGNORE>\n" || normalise(got) == normalise(e.html);
    auto it = listed.find({e.file, e.number});
    if (it != listed.end()) {
      it->second.seen = true;
      if (same) {
        std::printf("%s example %d (line %d) is listed as differing (%s) but matches\n", e.file.c_str(),
                    e.number, e.line, it->second.reason.c_str());
        ++failed;
      } else {
        ++known;
      }
      continue;
    }
    if (same) {
      ++passed;
      continue;
    }
    ++failed;
    std::printf("%s example %d (line %d) differs\n--- markdown\n%s--- expected\n%s--- written\n%s\n",
                e.file.c_str(), e.number, e.line, e.markdown.c_str(), e.html.c_str(), got.c_str());
  }
  for (const auto& [key, l] : listed) {
    if (!l.seen) {
      std::printf("%s example %d is listed but no such example exists\n", key.first.c_str(), key.second);
      ++failed;
    }
  }
  fs::remove_all(dir);
  std::printf("markdown examples: %d match, %d differ as listed, %d wrong\n", passed, known, failed);
  return failed == 0 ? 0 : 1;
}

// ---- linear time ----

/// The large input's time must stay below this many times the small one's
/// (plus kSlack): 4 for linear time, 16 for quadratic. The slack covers the
/// start of the process and the noise of a loaded machine; quadratic time
/// that takes more than 31 ms at 256 KiB still fails the bound.
constexpr double kGrowthBound = 8.0;
constexpr double kSlackSeconds = 0.25;

std::string repeat(std::string_view s, std::size_t n) {
  std::string r;
  r.reserve(s.size() * n);
  for (std::size_t k = 0; k < n; ++k) r += s;
  return r;
}

struct Pathological {
  const char* name;
  // The input for the size `n` (about n bytes).
  std::function<std::string(std::size_t)> make;
  // Where the library itself is known to take more than linear time: why.
  // Such an input is run at a sixteenth of the size, once, and its growth
  // shown, not held to the bound.
  const char* known = nullptr;
};

std::string numbered(std::size_t n, const std::function<std::string(std::size_t)>& item) {
  std::string r;
  for (std::size_t k = 0; r.size() < n; ++k) r += item(k);
  return r;
}

const std::vector<Pathological>& pathological_inputs() {
  static const std::vector<Pathological> inputs = {
      {"nested block quotes", [](std::size_t n) { return repeat(">", n) + " a\n"; }},
      {"nested lists", [](std::size_t n) { return numbered(n, [](std::size_t k) { return std::string(k % 200, ' ') + "- a\n"; }); }},
      {"nested brackets", [](std::size_t n) { return repeat("[", n / 2) + "a" + repeat("]", n / 2); }},
      {"nested links", [](std::size_t n) { return repeat("[a](", n / 4) + repeat(")", n / 4); }},
      {"nested emphasis", [](std::size_t n) { return repeat("*a **a ", n / 7) + repeat(" a** a*", n / 7); }},
      {"openers without closers", [](std::size_t n) { return repeat("_a ", n / 3); }},
      {"closers without openers", [](std::size_t n) { return repeat("a_ ", n / 3); }},
      {"long delimiter runs", [](std::size_t n) { return "a" + repeat("*", n / 2) + "b" + repeat("*", n / 2); }},
      {"mixed delimiter runs", [](std::size_t n) { return repeat("*_~", n / 3) + "a"; }},
      {"strikethrough runs", [](std::size_t n) { return repeat("~~a ", n / 4); }},
      {"backquote runs", [](std::size_t n) { return numbered(n, [](std::size_t k) { return std::string(k % 100 + 1, '`') + "a"; }); }},
      {"unclosed links", [](std::size_t n) { return repeat("[a](b ", n / 6); }},
      {"unclosed angle links", [](std::size_t n) { return repeat("<a", n / 2); }},
      {"many references", [](std::size_t n) {
         std::string defs = numbered(n / 2, [](std::size_t k) { return "[r" + std::to_string(k) + "]: /u" + std::to_string(k) + "\n"; });
         return defs + "\n" + numbered(n / 2, [](std::size_t k) { return "[r" + std::to_string(k) + "] "; });
       }},
      {"references to missing labels", [](std::size_t n) { return numbered(n, [](std::size_t k) { return "[x" + std::to_string(k) + "][] "; }); }},
      {"bare links", [](std::size_t n) { return repeat("www.a.b/c_d ", n / 12); }},
      {"table rows", [](std::size_t n) { return "| a | b |\n|---|---|\n" + repeat("| x | y |\n", n / 10); }},
      {"rows of a narrow table", [](std::size_t n) { return "a|b\n-|-\n" + repeat("|\n", n / 2); }},
      {"table columns", [](std::size_t n) { return repeat("|a", n / 4) + "\n" + repeat("|-", n / 4) + "\n"; },
       "the table extension of this version takes time quadratic in the columns of a row"},
      {"delimiters in a table row", [](std::size_t n) { return "a|b\n-|-\n" + repeat("*|", n / 2) + "\n"; },
       "the table extension of this version takes time quadratic in the cells of a row"},
      {"images in brackets", [](std::size_t n) { return repeat("![[]()", n / 6); },
       "this version of the library takes time quadratic in the brackets left open before an image"},
      {"entities", [](std::size_t n) { return repeat("&amp;&#123;&#x1F600;", n / 20); }},
      {"html comments", [](std::size_t n) { return repeat("<!-- a", n / 6); }},
  };
  return inputs;
}

// The shortest processor time of `runs` runs of ryn over `input`; -1 when
// one fails.
double time_run(const std::string& ryn, const fs::path& dir, const std::string& input, int runs) {
  write_file(dir / "p.md", input);
  double best = 1e9;
  for (int k = 0; k < runs; ++k) {
    double t = 0;
    const int status = run({ryn, "-u", "-i", "<\\inmd \"p.md\">", "p.html"}, dir, dir / "log", &t);
    if (status != 0) {
      std::fprintf(stderr, "ryn exited with %d:\n%s", status, read_file(dir / "log").c_str());
      return -1;
    }
    best = std::min(best, t);
  }
  return best;
}

int linear_main(const std::string& ryn) {
  const fs::path dir = fs::temp_directory_path() / ("ryn-md-linear-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  constexpr std::size_t kLarge = std::size_t{1} << 20;
  int failed = 0;
  for (const Pathological& p : pathological_inputs()) {
    const std::size_t size = p.known != nullptr ? kLarge / 16 : kLarge;
    const int runs = p.known != nullptr ? 1 : 3;
    const double small = time_run(ryn, dir, p.make(size / 4), runs);
    const double large = time_run(ryn, dir, p.make(size), runs);
    if (small < 0 || large < 0) return 1;
    const bool ok = large <= kGrowthBound * small + kSlackSeconds;
    std::printf("%-28s %8.4f s for %4zu KiB, %8.4f s for %4zu KiB: %5.1f times", p.name, small, size / 4096,
                large, size / 1024, large / small);
    if (p.known != nullptr) {
      std::printf("  (known: %s)\n", p.known);
    } else if (!ok) {
      std::printf("  (grows faster than its input)\n");
      ++failed;
    } else {
      std::printf("\n");
    }
  }
  fs::remove_all(dir);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--examples" && argc >= 5) {
    std::vector<fs::path> files(argv + 4, argv + argc);
    return examples_main(fs::absolute(argv[2]).string(), argv[3], files);
  }
  if (mode == "--linear" && argc == 3) return linear_main(fs::absolute(argv[2]).string());
  std::fprintf(stderr,
               "usage: ryn_markdown --examples <ryn-binary> <expected-failures> <example-file>...\n"
               "       ryn_markdown --linear <ryn-binary>\n");
  return 2;
}
