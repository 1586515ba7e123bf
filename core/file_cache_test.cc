// The kept files: which files may be kept, and what a file opened for
// writing, a new output and a rename make the cache forget. A black-box case
// cannot tell a kept file from one read again unless the file changes under
// the run; here the cache is asked directly.
#include "core/file_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/file.h"

namespace ryn {
namespace {

struct stat regular(off_t size, ino_t ino = 1) {
  struct stat st = {};
  st.st_mode = S_IFREG | 0644;
  st.st_size = size;
  st.st_dev = 1;
  st.st_ino = ino;
  return st;
}

struct stat status_of(std::FILE* f) {
  struct stat st = {};
  EXPECT_EQ(::fstat(fileno(f), &st), 0);
  return st;
}

TEST(FileCache, KeepsOnlyRegularFilesWithinTheBounds) {
  struct Case {
    const char* what;
    struct stat st;
    bool admitted;
  };
  struct stat device = regular(10);
  device.st_mode = S_IFCHR | 0666;
  struct stat fifo = regular(0);
  fifo.st_mode = S_IFIFO | 0644;
  const Case cases[] = {
      {"an empty file", regular(0), true},
      {"a file of the largest size kept", regular(static_cast<off_t>(kFileCacheEach)), true},
      {"a file one byte larger", regular(static_cast<off_t>(kFileCacheEach) + 1), false},
      {"a device", device, false},
      {"a pipe", fifo, false},
  };
  for (const Case& c : cases) {
    FileCache cache;
    EXPECT_EQ(cache.admits(c.st, nullptr), c.admitted) << c.what;
  }
}

TEST(FileCache, AllKeptFilesTogetherStayWithinTheirBound) {
  FileCache cache;
  const std::size_t n = kFileCacheTotal / kFileCacheEach;
  for (std::size_t k = 0; k < n; ++k) {
    const struct stat st = regular(static_cast<off_t>(kFileCacheEach), static_cast<ino_t>(k + 1));
    ASSERT_TRUE(cache.admits(st, nullptr)) << k;
    std::string name(1, 'f');
    name += std::to_string(k);
    cache.keep(name, st, Str(kFileCacheEach, 'x'));
  }
  EXPECT_FALSE(cache.admits(regular(1, 1000), nullptr));
  EXPECT_NE(cache.find("f0"), nullptr);
  cache.clear();
  EXPECT_EQ(cache.find("f0"), nullptr);
  EXPECT_TRUE(cache.admits(regular(1, 1000), nullptr));
}

// Files in a fresh folder, removed at the end.
class FileCacheFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ryn_file_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Opens `name` in the folder with `mode`; the file is made first.
  FilePtr open(const std::string& name, const char* mode) {
    const std::string path = (dir_ / name).string();
    if (!std::filesystem::exists(path)) FilePtr(std::fopen(path.c_str(), "w"));
    FilePtr f(std::fopen(path.c_str(), mode));
    EXPECT_TRUE(f) << path;
    return f;
  }
  std::string link(const std::string& name, const std::string& target) {
    std::filesystem::create_hard_link(dir_ / target, dir_ / name);
    return name;
  }

  std::filesystem::path dir_;
};

TEST_F(FileCacheFiles, AFileOpenForWritingIsForgottenAndKeptOutUntilClosed) {
  FileCache cache;
  const struct stat a = status_of(open("a", "r").get());
  const struct stat b = status_of(open("b", "r").get());
  cache.keep("a", a, Str("old"));
  cache.keep("other name of a", a, Str("old"));
  cache.keep("b", b, Str("b"));
  link("hard link to a", "a");
  FilePtr w = open("hard link to a", "a");
  cache.writing(w.get());
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_EQ(cache.find("other name of a"), nullptr);
  ASSERT_NE(cache.find("b"), nullptr);
  EXPECT_EQ(*cache.find("b"), "b");
  EXPECT_FALSE(cache.admits(a, nullptr));
  EXPECT_TRUE(cache.admits(b, nullptr));
  cache.closed(w.get());
  EXPECT_TRUE(cache.admits(a, nullptr));
}

TEST_F(FileCacheFiles, TheOutputIsNeverKeptAndANewOutputForgetsItsFile) {
  FileCache cache;
  const struct stat a = status_of(open("a", "r").get());
  const struct stat b = status_of(open("b", "r").get());
  cache.keep("a", a, Str("a"));
  cache.keep("b", b, Str("b"));
  FilePtr out = open("a", "w");
  cache.output_opened(out.get());
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_NE(cache.find("b"), nullptr);
  EXPECT_FALSE(cache.admits(a, out.get()));
  EXPECT_TRUE(cache.admits(b, out.get()));
  EXPECT_TRUE(cache.output_regular(out.get()));
  // A later output, before anything is kept: its status is found when asked.
  FileCache fresh;
  FilePtr null_out(std::fopen("/dev/null", "w"));
  ASSERT_TRUE(null_out);
  fresh.output_opened(null_out.get());
  EXPECT_FALSE(fresh.output_regular(null_out.get()));
  EXPECT_TRUE(fresh.admits(a, null_out.get()));
}

}  // namespace
}  // namespace ryn
