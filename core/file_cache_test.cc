// The kept files: which files may be kept, and what a file opened for
// writing and a new output make the cache forget. A black-box case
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
    EXPECT_EQ(cache.admits(c.st), c.admitted) << c.what;
  }
}

TEST(FileCache, AllKeptFilesTogetherStayWithinTheirBound) {
  FileCache cache;
  const std::size_t n = kFileCacheTotal / kFileCacheEach;
  for (std::size_t k = 0; k < n; ++k) {
    const struct stat st = regular(static_cast<off_t>(kFileCacheEach), static_cast<ino_t>(k + 1));
    ASSERT_TRUE(cache.admits(st)) << k;
    std::string name(1, 'f');
    name += std::to_string(k);
    cache.keep(name, st, Str(kFileCacheEach, 'x'));
  }
  EXPECT_FALSE(cache.admits(regular(1, 1000)));
  EXPECT_NE(cache.find("f0"), nullptr);
  cache.clear();
  EXPECT_EQ(cache.find("f0"), nullptr);
  EXPECT_TRUE(cache.admits(regular(1, 1000)));
}

// Files in a fresh folder for each test. All of them stay until the tests
// end: while they exist no later file takes their inode, by which the files
// written are known.
class FileCacheFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    struct Folder {
      std::filesystem::path dir =
          std::filesystem::temp_directory_path() / ("ryn_file_cache_" + std::to_string(::getpid()));
      ~Folder() { std::filesystem::remove_all(dir); }
    };
    static const Folder folder;
    dir_ = folder.dir / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
  }

  // Opens `name` in the folder with `mode`; the file is made first.
  FilePtr open(const std::string& name, const char* mode) {
    const std::string path = this->path(name);
    if (!std::filesystem::exists(path)) FilePtr(std::fopen(path.c_str(), "w"));
    FilePtr f(std::fopen(path.c_str(), mode));
    EXPECT_TRUE(f) << path;
    return f;
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string link(const std::string& name, const std::string& target) {
    std::filesystem::create_hard_link(dir_ / target, dir_ / name);
    return name;
  }

  std::filesystem::path dir_;
};

TEST_F(FileCacheFiles, AFileOpenedForWritingIsForgottenAndNeverKeptAgain) {
  FileCache cache;
  const struct stat a = status_of(open("a", "r").get());
  const struct stat b = status_of(open("b", "r").get());
  cache.keep("a", a, Str("old"));
  cache.keep("other name of a", a, Str("old"));
  cache.keep("b", b, Str("b"));
  link("hard link to a", "a");
  struct stat st;
  FilePtr w = file_try_open(Str(path("hard link to a").c_str()), "a", &st);
  ASSERT_TRUE(w);
  cache.writing(st);
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_EQ(cache.find("other name of a"), nullptr);
  ASSERT_NE(cache.find("b"), nullptr);
  EXPECT_EQ(*cache.find("b"), "b");
  EXPECT_FALSE(cache.admits(a));
  EXPECT_TRUE(cache.admits(b));
  w.reset();
  EXPECT_FALSE(cache.admits(a));
}

TEST_F(FileCacheFiles, ANewOutputForgetsItsFileAndIsNeverKept) {
  FileCache cache;
  const struct stat a = status_of(open("a", "r").get());
  const struct stat b = status_of(open("b", "r").get());
  cache.keep("a", a, Str("a"));
  cache.keep("b", b, Str("b"));
  struct stat st;
  FilePtr out = file_try_open(Str(path("a").c_str()), "w", &st);
  ASSERT_TRUE(out);
  cache.output_opened(st);
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_NE(cache.find("b"), nullptr);
  EXPECT_FALSE(cache.admits(a));
  EXPECT_TRUE(cache.admits(b));
  EXPECT_TRUE(cache.output_regular());
  FilePtr null_out = file_try_open(Str("/dev/null"), "w", &st);
  ASSERT_TRUE(null_out);
  cache.output_opened(st);
  EXPECT_FALSE(cache.output_regular());
  EXPECT_NE(cache.find("b"), nullptr);
}

TEST_F(FileCacheFiles, AWrittenFileWithoutAStatusForgetsEverything) {
  FileCache cache;
  cache.keep("b", status_of(open("b", "r").get()), Str("b"));
  struct stat unknown = {};
  cache.writing(unknown);
  EXPECT_EQ(cache.find("b"), nullptr);
}

TEST_F(FileCacheFiles, TheFileThatStandardErrorAppendsToIsNeverKept) {
  // ryn -v page.txt 2>>log.txt, where page.txt includes log.txt: each
  // inclusion reads the messages written since the one before.
  FileCache cache;
  FilePtr log = open("log", "a");
  const struct stat st = status_of(log.get());
  ASSERT_TRUE(cache.admits(st));
  std::fflush(stderr);
  const int saved = ::dup(2);
  ASSERT_GE(saved, 0);
  ASSERT_EQ(::dup2(fileno(log.get()), 2), 2);
  file_note_standard_streams();
  const bool admitted = cache.admits(st);
  ::dup2(saved, 2);
  ::close(saved);
  EXPECT_FALSE(admitted);
}

}  // namespace
}  // namespace ryn
