// Line storage: blocks of bytes that stay in place while their lines are held.
#include "core/lines.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/file_map.h"

namespace ryn {
namespace {

// The smallest block, and the largest one that `clear` keeps for reuse.
constexpr std::size_t kMinBlock = 4096;
constexpr std::size_t kKeptBlock = 64 * 1024;
// Past this size a growing store adds blocks of about the size it holds.
constexpr std::size_t kStepCap = 1024 * 1024;
// A block this large (a loaded file) asks for huge pages: thousands of page
// faults on first touch become a few.
constexpr std::size_t kHugeBlock = 4 * 1024 * 1024;
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

void advise_huge(void* p, std::size_t n) {
#ifdef MADV_HUGEPAGE
  const auto from = (reinterpret_cast<std::uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(kHugePage - 1);
  if (from < to) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)p;
  (void)n;
#endif
}

// A line table keeps the room for this many views when it is cleared.
constexpr std::size_t kKeptViews = 4096;

}  // namespace

LineStore::LineStore(LineStore&& o) noexcept
    : block_(std::exchange(o.block_, nullptr)),
      open_(std::exchange(o.open_, 0)),
      used_(std::exchange(o.used_, 0)) {}

LineStore& LineStore::operator=(LineStore&& o) noexcept {
  if (this != &o) {
    free_blocks(block_);
    block_ = std::exchange(o.block_, nullptr);
    open_ = std::exchange(o.open_, 0);
    used_ = std::exchange(o.used_, 0);
  }
  return *this;
}

LineStore::~LineStore() { free_blocks(block_); }

void LineStore::free_blocks(Block* b) noexcept {
  while (b != nullptr) {
    Block* prev = b->prev;
    if (b->mapped)
      map_release(reinterpret_cast<const char*>(b + 1));
    else
      mem_free(b);
    b = prev;
  }
}

void LineStore::grow(std::size_t n) {
  const std::size_t open_bytes = used_ - open_;
  if (n > Str().max_size() - open_bytes) mem_fail(Str().max_size());
  const std::size_t want = open_bytes + n;
  // A piece that keeps growing doubles its room, so that appending to it
  // costs what it holds; a first request gets what it asked for (a file's
  // size), small ones a block that many small lines share.
  std::size_t cap = std::max(want, kMinBlock);
  const std::size_t limit = Str().max_size() - sizeof(Block);
  if (want > limit) mem_fail(want);
  if (open_bytes > 0 && want <= limit / 2) cap = std::max(cap, 2 * want);
  if (block_ != nullptr) cap = std::max(cap, std::min(block_->cap, kStepCap / 2) * 2);
  cap = std::min(cap, limit);
  auto* b = static_cast<Block*>(mem_alloc_uninit(sizeof(Block) + cap));
  if (cap >= kHugeBlock) advise_huge(b, sizeof(Block) + cap);
  b->prev = block_;
  b->cap = cap;
  b->mapped = false;
  char* to = reinterpret_cast<char*>(b + 1);
  if (open_bytes > 0) std::memcpy(to, data() + open_, open_bytes);
  block_ = b;
  open_ = 0;
  used_ = open_bytes;
}

bool LineStore::map(int fd, std::size_t size) {
  if (used_ != open_) return false;
  char* bytes = map_file(fd, size, sizeof(Block));
  if (bytes == nullptr) return false;
  // The block's header lies in the writable head just before the bytes.
  Block* b = reinterpret_cast<Block*>(bytes) - 1;
  b->prev = block_;
  b->cap = size;
  b->mapped = true;
  block_ = b;
  open_ = 0;
  used_ = 0;
  return true;
}

void LineStore::clear() noexcept {
  if (block_ != nullptr && !block_->mapped && block_->cap <= kKeptBlock) {
    free_blocks(block_->prev);
    block_->prev = nullptr;
  } else {
    free_blocks(block_);
    block_ = nullptr;
  }
  open_ = 0;
  used_ = 0;
}

void LineTable::clear() noexcept {
  if (views.capacity() > kKeptViews)
    Vec<std::string_view>().swap(views);
  else
    views.clear();
  store.clear();
}

}  // namespace ryn
