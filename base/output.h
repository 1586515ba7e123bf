// The output stream of a document: one large buffer in front of a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "base/file.h"
#include "base/memory.h"

namespace ryn {

/// Where an output that writes to no file hands its bytes, in order, each
/// time its buffer fills, at `flush` and as it is destroyed.
class OutputSink {
 public:
  virtual void take(std::string_view bytes) noexcept = 0;
  /// A value that a statement prints, handed over whole by `put_value` once
  /// everything written before it has been taken: `integer` tells its type.
  /// A sink that escapes values by their type writes it so, and may throw;
  /// any other takes its bytes as written ones (none for an empty value).
  virtual void take_value(std::string_view bytes, bool integer) {
    (void)integer;
    if (!bytes.empty()) take(bytes);
  }

 protected:
  ~OutputSink() = default;
};

/// A file written through a large buffer. Bytes reach the file when the buffer
/// fills, at `flush` and at `close`. A failed write is remembered and reported
/// by the next `flush` or `close`, which return false.
///
/// With `keep_utf8` on, the file receives valid UTF-8 whatever is written: on
/// the way from the buffer to the file, every byte 128 to 255 that is no part
/// of a well-formed sequence (see utf8_length) among the bytes written around
/// it becomes its character reference (utf8_reference). It holds for every
/// byte put, written or placed through `room`, so a writer needs to know
/// nothing of it, and a sequence may come in pieces: bytes at the end of the
/// buffer that could still begin one wait there for the next write (a flush
/// leaves them too), and the close takes them as they are.
class Output {
 public:
  explicit Output(FilePtr file);
  /// An output into `sink` (which must outlive it) through a small buffer:
  /// what a writer writes is collected there in place of a file.
  explicit Output(OutputSink& sink);
  ~Output();  // writes what is buffered, ignoring failures (a fatal error stands)
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  /// The most bytes a hold keeps (16 MiB).
  static constexpr std::uint64_t kMaxHeld = std::uint64_t{16} << 20;

  void put(char c) {
    if (used_ == buffer_.size()) spill();
    buffer_[used_++] = c;
  }
  void write(std::string_view s) {
    const std::size_t n = s.size();
    if (n > buffer_.size() - used_) return write_long(s);
    char* to = buffer_.data() + used_;
    const char* from = s.data();
    used_ += n;
    // Short runs (names, attributes, words) are the most common.
    mem_copy_short(to, from, n);
  }

  /// Writes a value that a statement prints: for an output into a sink, by
  /// the sink's take_value, after what is buffered; else as `write`.
  void put_value(std::string_view v, bool integer) {
    if (sink_ == nullptr) return write(v);
    spill();
    sink_->take_value(v, integer);
  }

  /// Where the next `n` bytes go when the buffer has room for them, or null.
  /// The caller puts up to `n` bytes there, then tells how many by `wrote`.
  char* room(std::size_t n) {
    return n <= buffer_.size() - used_ ? buffer_.data() + used_ : nullptr;
  }
  void wrote(std::size_t n) { used_ += n; }

  /// From now on the file receives valid UTF-8 (see above), with every
  /// reference by number when `numeric` (for XML). The bytes already written
  /// are left as they are.
  void keep_utf8(bool numeric = false);

  /// How many bytes have been written so far, buffered ones included.
  std::uint64_t position() const { return spilled_ + used_; }

  /// Held bytes (compact lines): from `hold` on, the bytes that `write_held`
  /// writes may yet be taken back, as long as nothing else is written; they
  /// stay in the buffer, which grows for them when they fill it, so that
  /// neither the file nor another reader sees them. Any other byte written
  /// ends the hold (the bytes stay), and so does a held byte past the first
  /// kMaxHeld: the memory a hold takes stays bounded, however long a line
  /// of blanks a loop writes. A hold already running and holding nothing
  /// but held bytes goes on, so that a nested text adds to it.
  void hold() {
    if (held_clean()) return;
    held_ = true;
    held_start_ = held_end_ = position();
    held_at_line_start_ = used_ != 0 ? buffer_[used_ - 1] == '\n' : spilled_ == 0 || spilled_newline_;
  }
  /// Writes `s`, held if nothing but held bytes came since the hold began;
  /// else as `write` does.
  void write_held(std::string_view s) {
    if (!held_clean()) return write(s);
    const std::size_t n = s.size();
    if (n > buffer_.size() - used_ || n > kMaxHeld - (held_end_ - held_start_))
      return write_held_long(s);
    mem_copy_short(buffer_.data() + used_, s.data(), n);
    used_ += n;
    held_end_ = position();
  }
  /// Whether a hold runs and nothing but held bytes was written since it began.
  bool held_clean() const { return held_ && position() == held_end_; }
  /// Takes back the bytes from `at` on when all of them are held, or, for an
  /// `at` before the hold, the held bytes when the hold began at the start of
  /// an output line: true. False, with nothing changed, otherwise.
  bool drop_held(std::uint64_t at) {
    if (!held_clean()) return false;
    if (at < held_start_) {
      if (!held_at_line_start_) return false;
      at = held_start_;
    }
    used_ -= static_cast<std::size_t>(position() - at);
    held_end_ = at;
    return true;
  }

  /// Hands everything buffered to the file, so that another reader of the
  /// file sees it (held bytes aside); false if a write failed, now or before.
  [[nodiscard]] bool flush();
  /// Flushes and closes the file; false on any failure.
  [[nodiscard]] bool close();
  /// Hands everything buffered to the file and closes it, then writes to
  /// `file` from here on: held bytes, begun before and still held, go to
  /// the new file, as does what is written next. Positions go on counting.
  /// False when a write or the close failed, now or before.
  [[nodiscard]] bool replace(FilePtr file);
  /// Writes what is buffered before the process aborts; reports nothing.
  void flush_for_abort() noexcept;
  /// The file written to; null once closed, and for an output into a sink.
  std::FILE* file() const { return file_.get(); }

 private:
  // Hands the buffer to the file and ends the hold.
  void spill(bool last = false) noexcept;
  // Hands the buffer to the file but for the held bytes, which stay, moved
  // to the front; a hold that is no longer clean ends.
  void spill_keeping_held() noexcept;
  // Hands the buffer to the file. Under keep_utf8, unless `last`, the bytes
  // at its end that may begin a sequence stay, moved to the front.
  void hand(bool last) noexcept;
  void spill_utf8(bool last) noexcept;
  // Appends bytes converted by spill_utf8 to `converted_`, written to the
  // file whenever it fills.
  void put_converted(const char* p, std::size_t n) noexcept;
  void write_long(std::string_view s);
  // write_held when the buffer has no room for `s`.
  void write_held_long(std::string_view s);

  FilePtr file_;
  OutputSink* sink_ = nullptr;
  // The buffer's bytes are written before they are read: not cleared, so
  // that a run over many small documents does not clear it for each.
  class Buffer {
   public:
    explicit Buffer(std::size_t n) : p_(static_cast<char*>(mem_alloc_uninit(n))), n_(n) {}
    ~Buffer() { mem_free(p_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    char* data() const { return p_; }
    std::size_t size() const { return n_; }
    char& operator[](std::size_t i) { return p_[i]; }
    // Makes room for at least `n` bytes, keeping the first `used`.
    void grow(std::size_t n, std::size_t used);

   private:
    char* p_;
    std::size_t n_;
  };
  Buffer buffer_;
  std::size_t used_ = 0;
  // Bytes handed to the file before the buffer's first.
  std::uint64_t spilled_ = 0;
  bool failed_ = false;
  // The held bytes, [held_start_, held_end_) in positions, while held_.
  bool held_ = false;
  std::uint64_t held_start_ = 0;
  std::uint64_t held_end_ = 0;
  // Whether the hold began right after a line feed or at the file's start.
  bool held_at_line_start_ = false;
  // Whether the last byte handed to the file was a line feed.
  bool spilled_newline_ = false;
  // Under keep_utf8: where the bytes of a spill with references in them are
  // put together, and how many it holds. Null otherwise.
  std::unique_ptr<Buffer> converted_;
  std::size_t converted_used_ = 0;
  // Under keep_utf8: the references are all by number.
  bool numeric_ = false;
};

}  // namespace ryn
