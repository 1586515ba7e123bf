// libFuzzer target: the whole program run in-process on a rule file, a document
// and a second file cut from each input, confined to a private folder.
//
// Input: two flag bytes, then the rule file r.ryn, the document a.txt and the
// second file b.txt, separated by kSeparator (missing parts are empty files; a
// missing second flag byte is 0). The folder also holds sub/c.txt, a copy of
// b.txt that an inclusion of "c.txt" finds only through -I sub. The document
// may include or open these files, its own output or files it wrote; every run
// is confined (-s) to the private folder, which is emptied before each input. A fatal error is a normal end of a run; a crash, a
// sanitizer report, a failed assertion, a leaked block or file descriptor, or
// a run longer than -timeout is a finding.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "\n=====\n";

// Flag bits of the first byte.
constexpr unsigned kParagraphs = 1u << 0;  // -p
constexpr unsigned kText = 1u << 1;        // -t; with kHtml5, -x instead
constexpr unsigned kVerbose = 1u << 2;     // -v -w
constexpr unsigned kString = 1u << 3;      // the document as -i string i.html
constexpr unsigned kSecond = 1u << 4;      // b.txt processed as a second document
constexpr unsigned kDelete = 1u << 5;      // -e before the second document
constexpr unsigned kOutput = 1u << 6;      // -c -o out.html before the documents
constexpr unsigned kMoreRules = 1u << 7;   // -r b.txt after -r r.ryn

// Flag bits of the second byte.
constexpr unsigned kUtf8 = 1u << 0;        // -u
constexpr unsigned kHtml5 = 1u << 1;       // -5
constexpr unsigned kInline = 1u << 2;      // -n -a
constexpr unsigned kLatin1 = 1u << 3;      // -l before the second document, after -u
constexpr unsigned kDefine = 1u << 4;      // -D draft=1
constexpr unsigned kIncludes = 1u << 5;    // -I sub
constexpr unsigned kDepends = 1u << 6;     // -M deps.d
constexpr unsigned kDefineFile = 1u << 7;  // -D name=b.txt, a string variable, and -E

// A file written past this size fails like a full disk (the write reports
// EFBIG), so that a document that copies its own output again and again ends
// with an I/O error instead of filling the disk.
constexpr rlim_t kFileLimit = rlim_t{64} << 20;

std::string g_folder;     // the private folder, absolute
int g_home = -1;          // the working folder of the fuzzer, to come back to
std::string g_artifacts;  // -artifact_prefix added when none is given
std::vector<char*> g_argv;

void die(const char* what) {
  std::fprintf(stderr, "ryn_fuzz: %s: %s\n", what, std::strerror(errno));
  std::abort();
}

void remove_folder() {
  std::error_code ec;
  fs::remove_all(g_folder, ec);
}

void write_file(const char* name, std::string_view data) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) die(name);
  if (std::fwrite(data.data(), 1, data.size(), f) != data.size() || std::fclose(f) != 0) die(name);
}

// The lowest free file descriptor: it moves when a run leaves one open.
int lowest_free_fd() {
  const int fd = ::dup(0);
  if (fd < 0) die("dup");
  ::close(fd);
  return fd;
}

}  // namespace

// The sanitizer refuses single allocations past 256 MiB the way a full memory
// does, so that a document that doubles a string ends with ryn's allocation
// error long before the fuzzer's own memory limit is reached.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=256";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/ryn-fuzz.XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) die("mkdtemp");
  g_folder = pattern;
  std::atexit(remove_folder);
  g_home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (g_home < 0) die("open .");

  struct rlimit lim {};
  lim.rlim_cur = lim.rlim_max = kFileLimit;
  if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) die("setrlimit");

  // A run works in the private folder; a crash report written while it runs
  // would land there too, so without an -artifact_prefix of the caller's the
  // reproducers go to the fuzzer's own working folder.
  bool has_prefix = false;
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) has_prefix = true;
  if (!has_prefix) {
    g_artifacts = "-artifact_prefix=" + fs::current_path().string() + "/";
    g_argv.assign(*argv, *argv + *argc);
    g_argv.insert(g_argv.begin() + 1, g_artifacts.data());
    g_argv.push_back(nullptr);
    *argc += 1;
    *argv = g_argv.data();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned flags = data[0];
  const unsigned more = size > 1 ? data[1] : 0u;
  const std::size_t head = size > 1 ? 2 : 1;
  std::string_view rest(reinterpret_cast<const char*>(data) + head, size - head);
  std::string_view parts[3];
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = k < 2 ? rest.find(kSeparator) : std::string_view::npos;
    parts[k] = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + kSeparator.size());
  }

  // The fuzzer takes the signal of a file past its limit for a finding once
  // it has set up its handlers, after LLVMFuzzerInitialize.
  static const bool xfsz_ignored = ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)xfsz_ignored;

  if (::chdir(g_folder.c_str()) != 0) die("chdir");
  for (const fs::directory_entry& e : fs::directory_iterator(".")) fs::remove_all(e.path());
  write_file("r.ryn", parts[0]);
  write_file("a.txt", parts[1]);
  write_file("b.txt", parts[2]);
  if (::mkdir("sub", 0700) != 0) die("mkdir sub");
  write_file("sub/c.txt", parts[2]);

  // The document as an argument stops at its first NUL, as on a command line.
  const std::string text(parts[1].substr(0, parts[1].find('\0')));
  std::vector<const char*> args = {"ryn", "-s"};
  // Both ask for more on standard error; the notes of -w walk the places of
  // expansions, inclusions and open tags, which every input may reach.
  if (flags & kVerbose) args.insert(args.end(), {"-v", "-w"});
  // -5 in text mode changes nothing: the pair stands for XML mode, which -5
  // after it leaves as it is.
  if (flags & kText) args.push_back((more & kHtml5) ? "-x" : "-t");
  if (flags & kParagraphs) args.push_back("-p");
  if (more & kUtf8) args.push_back("-u");
  if (more & kHtml5) args.push_back("-5");
  if (more & kInline) {
    args.push_back("-n");
    args.push_back("-a");
  }
  if (more & kDefine) args.insert(args.end(), {"-D", "draft=1"});
  // What the documents print of that string is escaped in text under -E.
  if (more & kDefineFile) args.insert(args.end(), {"-D", "name=b.txt", "-E"});
  if (more & kIncludes) args.insert(args.end(), {"-I", "sub"});
  if (more & kDepends) args.insert(args.end(), {"-M", "deps.d"});
  args.insert(args.end(), {"-r", "r.ryn"});
  if (flags & kMoreRules) args.insert(args.end(), {"-r", "b.txt"});
  // Every flag bit is taken: -c, which holds lines back in the output, comes
  // with the output named.
  if (flags & kOutput) args.insert(args.end(), {"-c", "-o", "out.html"});
  if (flags & kString)
    args.insert(args.end(), {"-i", text.c_str(), "i.html"});
  else
    args.push_back("a.txt");
  if (more & kLatin1) args.push_back("-l");
  if (flags & kSecond) {
    if (flags & kDelete) args.push_back("-e");
    args.push_back("b.txt");
  }
  args.push_back(nullptr);

  const int free_fd = lowest_free_fd();
  ryn::app_main(static_cast<int>(args.size()) - 1, const_cast<char**>(args.data()));
  if (lowest_free_fd() != free_fd) {
    std::fprintf(stderr, "ryn_fuzz: the run left a file descriptor open\n");
    std::abort();
  }
  if (::fchdir(g_home) != 0) die("fchdir");
  return 0;
}
