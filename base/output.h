// The output stream of a document: one large buffer in front of a file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "base/file.h"
#include "base/memory.h"

namespace ryn {

/// A file written through a large buffer. Bytes reach the file when the buffer
/// fills, at `flush` and at `close`. A failed write is remembered and reported
/// by the next `flush` or `close`, which return false.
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
  /// file sees it; false if a write failed, now or before.
  [[nodiscard]] bool flush();
  /// Flushes and closes the file; false on any failure.
  [[nodiscard]] bool close();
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
