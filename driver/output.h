// The output stream of a document: one large buffer in front of a file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "driver/memory.h"

namespace ryn {

struct ryn_opt;

/// Closes a stream that nobody closed explicitly (after a fatal error).
struct FileCloser {
  void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// A file written through a large buffer. Bytes reach the file when the buffer
/// fills, at `flush` and at `close`. A failed write is remembered and reported
/// as the fatal "I/O error" by the next `flush` or `close`.
class Output {
 public:
  explicit Output(FilePtr file);
  ~Output();  // writes what is buffered, ignoring failures (a fatal error stands)
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void put(char c) {
    if (used_ == buffer_.size()) spill();
    buffer_[used_++] = c;
  }
  void write(std::string_view s);

  /// Hands everything buffered to the file, so that another reader of the
  /// file sees it; fatal "I/O error" (positioned by `opt`) if a write failed.
  void flush(const ryn_opt* opt);
  /// Flushes and closes the file; fatal "I/O error" on any failure.
  void close(const ryn_opt* opt);
  /// Writes what is buffered before the process aborts; reports nothing.
  void flush_for_abort() noexcept;

 private:
  void spill() noexcept;

  FilePtr file_;
  Str buffer_;  // a string: filled and released in one step, not byte by byte
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace ryn
