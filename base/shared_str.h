// An optional string that copies share: a nested context takes its parent's
// file name by copying a pointer, not the bytes.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "base/memory.h"

namespace ryn {

/// An optional, immutable owned string. Copies share one block (the run is
/// single-threaded, so the count is a plain integer); assigning a string
/// makes a block of its own. Reads like std::optional<Str>.
class SharedStr {
 public:
  SharedStr() noexcept = default;
  SharedStr(const Str& s) : block_(make(Str(s))) {}           // NOLINT: implicit on purpose
  SharedStr(Str&& s) : block_(make(std::move(s))) {}          // NOLINT
  SharedStr(const SharedStr& o) noexcept : block_(o.block_) { retain(); }
  SharedStr(SharedStr&& o) noexcept : block_(std::exchange(o.block_, nullptr)) {}
  SharedStr& operator=(const SharedStr& o) noexcept {
    SharedStr(o).swap(*this);
    return *this;
  }
  SharedStr& operator=(SharedStr&& o) noexcept {
    SharedStr(std::move(o)).swap(*this);
    return *this;
  }
  ~SharedStr() { release(); }

  void reset() noexcept { SharedStr().swap(*this); }
  bool has_value() const noexcept { return block_ != nullptr; }
  explicit operator bool() const noexcept { return block_ != nullptr; }
  const Str& operator*() const noexcept { return block_->text; }
  const Str* operator->() const noexcept { return &block_->text; }

  void swap(SharedStr& o) noexcept { std::swap(block_, o.block_); }

 private:
  struct Block {
    Str text;
    std::size_t refs;
  };

  static Block* make(Str&& s) {
    void* p = mem_alloc(sizeof(Block));
    return new (p) Block{std::move(s), 1};
  }
  void retain() noexcept {
    if (block_ != nullptr) ++block_->refs;
  }
  void release() noexcept {
    if (block_ == nullptr || --block_->refs != 0) return;
    block_->~Block();
    mem_free(block_);
  }

  Block* block_ = nullptr;
};

}  // namespace ryn
