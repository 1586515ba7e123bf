// Mapped files: the bytes stay those the file held when it was mapped while
// the run writes the file, and a file shortened behind the mapping reads as
// zeros and marks the run failed instead of ending the process.
#include "base/file_map.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file.h"

namespace ryn {
namespace {

// The files made here, removed when the tests end: while they exist no
// later file takes their inode, which the files written are known by.
struct Made {
  std::vector<std::string> paths;
  ~Made() {
    for (const std::string& p : paths) ::unlink(p.c_str());
  }
};
Made made;

// A file of `size` bytes of letters, open for reading.
class TempFile {
 public:
  explicit TempFile(std::size_t size) {
    char name[] = "/tmp/ryn_file_map_XXXXXX";
    const int fd = ::mkstemp(name);
    EXPECT_GE(fd, 0);
    path_ = name;
    made.paths.push_back(path_);
    for (std::size_t k = 0; k < size; ++k) bytes_.push_back(static_cast<char>('a' + k % 26));
    EXPECT_EQ(::write(fd, bytes_.data(), size), static_cast<ssize_t>(size));
    ::close(fd);
    fd_ = ::open(name, O_RDONLY);
    EXPECT_GE(fd_, 0);
  }
  ~TempFile() { ::close(fd_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string path_;
  std::string bytes_;
  int fd_ = -1;
};

// Sizes around whole pages: the last page of the file full, or holding a
// few bytes only.
constexpr std::size_t kSizes[] = {1, 4096, 3 * 4096 + 100};

TEST(MappedFile, KeepsItsBytesWhenTheFileIsOpenedForWriting) {
  for (const char* mode : {"w", "a"}) {
    for (const std::size_t size : kSizes) {
      SCOPED_TRACE(std::string(mode) + " " + std::to_string(size));
      TempFile f(size);
      char* bytes = map_file(f.fd(), size, 24);
      ASSERT_NE(bytes, nullptr);
      // The head in front of the bytes is the caller's to write.
      for (int k = 1; k <= 24; ++k) bytes[-k] = 'h';
      FilePtr out = file_try_open(Str(f.path().c_str()), mode);
      ASSERT_TRUE(out);
      ASSERT_EQ(std::fputs("new", out.get()), 1);
      ASSERT_EQ(std::fflush(out.get()), 0);
      EXPECT_EQ(std::string(bytes, size), f.bytes());
      EXPECT_EQ(bytes[-1], 'h');
      EXPECT_FALSE(map_failed());
      map_release(bytes);
    }
  }
}

TEST(MappedFile, AFileTheRunWritesIsNeverMapped) {
  TempFile f(4096);
  FilePtr out = file_try_open(Str(f.path().c_str()), "a");
  ASSERT_TRUE(out);
  EXPECT_EQ(map_file(f.fd(), 4096, 24), nullptr);
}

TEST(MappedFileDeathTest, AFileShortenedBehindTheMappingReadsAsZerosAndFails) {
  // In a child process, as the failure stays marked for the rest of a run
  // (and first, before the other tests have noted files as written).
  EXPECT_EXIT(
      {
        const std::size_t size = 3 * 4096 + 100;
        TempFile f(size);
        const char* bytes = map_file(f.fd(), size, 24);
        if (bytes == nullptr || map_failed()) std::_Exit(2);
        // Another writer keeps the first page and a few bytes of the second.
        const int w = ::open(f.path().c_str(), O_WRONLY);
        if (w < 0 || ::ftruncate(w, 4096 + 10) != 0) std::_Exit(3);
        bool ok = std::string(bytes + 4096 + 10, bytes + size) == std::string(size - 4096 - 10, '\0');
        ok = ok && std::string(bytes, 4096) == f.bytes().substr(0, 4096);
        ::unlink(f.path().c_str());
        std::_Exit(ok && map_failed() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ryn
