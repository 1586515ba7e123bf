// libFuzzer target: the whole program run in-process on a command line, a
// rule file, a document and a second file cut from each input (fuzz/input.h),
// confined to a private folder.
//
// An inclusion of "c.txt" finds sub/c.txt only through -I sub. The document
// may include or open these files, its own output or files it wrote; every
// run is confined (-s) to the private folder, which is emptied before each
// input. A fatal error is a normal end of a run; a crash, a sanitizer
// report, a failed assertion, a leaked block or file descriptor, or a run
// longer than -timeout is a finding.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "fuzz/input.h"

namespace {

namespace fs = std::filesystem;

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
  const ryn::fuzz::Input in =
      ryn::fuzz::input_cut(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view(&parts)[3] = in.parts;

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
  const std::vector<std::string> words = ryn::fuzz::command_line(in.line, in.text());
  std::vector<const char*> args = {"ryn", "-s"};
  for (const std::string& w : words) args.push_back(w.c_str());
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
