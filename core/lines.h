// The lines of a text: views into bytes that never move while the lines are
// held. A file's bytes are read into one block and its lines point into it;
// only a line that changes gets bytes of its own.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "base/memory.h"

namespace ryn {

/// Bytes kept in blocks that stay where they are until `clear`. The bytes
/// appended since the last `take` form the open piece at the end of the
/// newest block; making room may move the open piece (and only it) to a
/// new block.
class LineStore {
 public:
  LineStore() noexcept = default;
  LineStore(LineStore&& o) noexcept;
  LineStore& operator=(LineStore&& o) noexcept;
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;
  ~LineStore();

  /// Room for at least `n` more bytes behind the open piece; where they go.
  char* reserve(std::size_t n) {
    if (block_ == nullptr || block_->cap - used_ < n) grow(n);
    return data() + used_;
  }
  /// Bytes written at the place that `reserve` gave, without asking for more.
  std::size_t room() const { return block_ == nullptr ? 0 : block_->cap - used_; }
  /// Makes the `size` bytes of the regular file open as `fd` the room of a
  /// new newest block: the file's bytes mapped in place of a copy, so that
  /// `reserve` of them finds them written already. False when the file is
  /// not mapped (or the open piece is not empty): the caller reads it.
  bool map(int fd, std::size_t size);
  /// The `n` bytes written behind the open piece join it.
  void commit(std::size_t n) { used_ += n; }
  void append(std::string_view s) {
    const std::size_t n = s.size();
    char* p = reserve(n);
    const char* from = s.data();
    used_ += n;
    // Short pieces (words, actual values) are the most common.
    mem_copy_short(p, from, n);
  }

  /// How many bytes the open piece holds.
  std::size_t open_size() const { return used_ - open_; }
  /// The open piece.
  std::string_view open() const {
    return block_ == nullptr ? std::string_view() : std::string_view(data() + open_, used_ - open_);
  }
  /// The first `n` bytes of the open piece, kept where they are from now on;
  /// the open piece then starts `n + skip` bytes further.
  std::string_view take(std::size_t n, std::size_t skip = 0) {
    std::string_view s(data() + open_, n);
    open_ += n + skip;
    return s;
  }
  /// A kept copy of `s` (which may point into this store).
  std::string_view copy(std::string_view s) {
    append(s);
    return take(s.size());
  }

  /// Drops every byte; a small block stays for the next text.
  void clear() noexcept;

  void swap(LineStore& o) noexcept {
    std::swap(block_, o.block_);
    std::swap(open_, o.open_);
    std::swap(used_, o.used_);
  }

 private:
  struct Block {
    Block* prev;
    std::size_t cap;
    bool mapped;  // the bytes of a mapped file, from `map`
  };
  // No block yet: no bytes (a piece of length 0 may still be taken).
  char* data() const { return block_ == nullptr ? nullptr : reinterpret_cast<char*>(block_ + 1); }
  void grow(std::size_t n);
  void free_blocks(Block* b) noexcept;

  Block* block_ = nullptr;  // the newest block; older ones through `prev`
  std::size_t open_ = 0;    // where the open piece begins in the newest block
  std::size_t used_ = 0;    // bytes used in the newest block
};

/// The lines held by a context and the bytes they own.
struct LineTable {
  Vec<std::string_view> views;
  LineStore store;

  /// Drops every line; small buffers stay for reuse.
  void clear() noexcept;

  void swap(LineTable& o) noexcept {
    views.swap(o.views);
    store.swap(o.store);
  }
};

}  // namespace ryn
