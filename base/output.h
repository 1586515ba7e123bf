// The output of a document in stages: the buffer that writers write into,
// the stages that a mode puts below it, and at the bottom the file (or a
// sink that collects the bytes instead).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "base/file.h"
#include "base/held_lines.h"
#include "base/memory.h"
#include "base/output_sink.h"
#include "base/utf8_repair.h"

namespace ryn {

/// The bottom of a document's output: its file, written in the pieces the
/// stages above it hand down (the file has no buffer of its own). A failed
/// write is remembered and reported by the next `flush` or `close`.
class FileSink final : public OutputSink {
 public:
  explicit FileSink(FilePtr file);
  void take(std::string_view bytes) noexcept override;
  /// Hands what was written to the system; false if a write failed, now or before.
  [[nodiscard]] bool flush();
  /// Closes the file; false on any failure.
  [[nodiscard]] bool close();
  /// Closes the file, as close does, and writes to `file` from here on; a
  /// failure before it or of the close is still reported by the new one.
  [[nodiscard]] bool replace(FilePtr file);
  /// The file; null once closed.
  std::FILE* file() const { return file_.get(); }

 private:
  FilePtr file_;
  bool failed_ = false;
};

/// What writers write into: a large buffer, handed down when it fills, at
/// `flush` and at `close`, through the stages that the modes ask for to the
/// file (or the sink) below:
///
///     buffer -> [HeldLines, -c] -> [Utf8Repair, -u in HTML mode] -> FileSink
///     buffer -> [HeldLines, -c] -> OutputSink (a group inside a tag)
///
/// Without -u and -c the buffer goes straight to the file. Each stage is
/// made the first time its mode asks for it (`keep_utf8`, `hold`), and a
/// writer needs to know nothing of them: every byte put, written or placed
/// through `room` goes through them.
class Output {
 public:
  explicit Output(FilePtr file);
  /// An output into `sink` (which must outlive it) through a small buffer:
  /// what a writer writes is collected there in place of a file.
  explicit Output(OutputSink& sink);
  ~Output();  // writes what is buffered, ignoring failures (a fatal error stands)
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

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

  /// Puts the UTF-8 repair (Utf8Repair) in front of the file, before
  /// anything is written: the file receives valid UTF-8 whatever is written,
  /// with every reference by number when `numeric` (for XML).
  void keep_utf8(bool numeric = false);

  /// How many bytes have been written so far, buffered ones included.
  std::uint64_t position() const { return spilled_ + used_; }

  /// Held bytes (compact lines; see HeldLines, which the first hold puts
  /// below the buffer): from `hold` on, the bytes that `write_held` writes
  /// may yet be taken back, as long as nothing else is written. Any other
  /// byte written ends the hold (the bytes stay), and so does a held byte
  /// past the first HeldLines::kMaxHeld. A hold already running and holding
  /// nothing but held bytes goes on, so that a nested text adds to it.
  void hold() {
    if (held_clean()) return;
    if (!held_.attached()) held_.attach(*below_);
    held_.begin(position(), used_ != 0 ? buffer_[used_ - 1] == '\n' : spilled_ == 0 || spilled_newline_);
  }
  /// Writes `s`, held if nothing but held bytes came since the hold began;
  /// else as `write` does.
  void write_held(std::string_view s) {
    if (!held_clean()) return write(s);
    const std::size_t n = s.size();
    if (n > buffer_.size() - used_ || n > held_.room()) return write_held_long(s);
    mem_copy_short(buffer_.data() + used_, s.data(), n);
    used_ += n;
    held_.held_to(position());
  }
  /// Whether a hold runs and nothing but held bytes was written since it began.
  bool held_clean() const { return held_.clean(position()); }
  /// Takes back the bytes from `at` on when all of them are held, or, for an
  /// `at` before the hold, the held bytes when the hold began at the start of
  /// an output line: true. False, with nothing changed, otherwise.
  bool drop_held(std::uint64_t at) {
    if (!held_clean() || !held_.droppable(at)) return false;
    if (at < spilled_) return drop_below(at);
    used_ -= static_cast<std::size_t>(position() - at);
    held_.held_to(at);
    return true;
  }

  /// Hands everything buffered to the file, so that another reader of the
  /// file sees it (held bytes aside); false if a write failed, now or before.
  [[nodiscard]] bool flush();
  /// Flushes and closes the file; false on any failure.
  [[nodiscard]] bool close();
  /// Hands everything buffered to the file and closes it, then writes to
  /// `file` from here on: held bytes, begun before and still held, go to
  /// the new file, as does what is written next (and the bytes of a cut
  /// sequence that the UTF-8 repair keeps). Positions go on counting.
  /// False when a write or the close failed, now or before.
  [[nodiscard]] bool replace(FilePtr file);
  /// Writes what is buffered before the process aborts; reports nothing.
  void flush_for_abort() noexcept;
  /// The file written to; null once closed, and for an output into a sink.
  std::FILE* file() const { return file_ ? file_->file() : nullptr; }

 private:
  // Hands the buffer down and ends the hold.
  void spill() { hand(false); }
  // Hands the buffer down; the bytes of a clean hold stay in its stage.
  void spill_keeping_held() { hand(true); }
  void hand(bool keep_held);
  // The output ends: everything goes down, and the stages give up what
  // they keep.
  void finish() noexcept;
  // drop_held for an `at` whose bytes are partly in the held stage.
  bool drop_below(std::uint64_t at);
  void write_long(std::string_view s);
  // write_held when the buffer has no room for `s`.
  void write_held_long(std::string_view s);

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

   private:
    char* p_;
    std::size_t n_;
  };

  Buffer buffer_;
  std::size_t used_ = 0;
  // Bytes handed down before the buffer's first.
  std::uint64_t spilled_ = 0;
  // Whether the last byte handed down was a line feed.
  bool spilled_newline_ = false;
  // The stages from the bottom up; each holds a reference to the one below.
  std::optional<FileSink> file_;
  OutputSink* sink_ = nullptr;
  // In place, not on the heap: a run of many small documents makes them
  // once for each.
  std::optional<Utf8Repair> repair_;
  // In the chain from the first hold on.
  HeldLines held_;
  // Where the buffer goes when there is no held stage: the repair, the file
  // or the sink; null once closed.
  OutputSink* below_ = nullptr;
};

}  // namespace ryn
