// The checked allocator: a guard word right in front of the data of each block.
#include "base/memory.h"

#include <cstdlib>
#include <cstring>

#include "base/message.h"

namespace ryn {
namespace {

// The data starts one maximal alignment into the block so that any object
// can live in it; the guard is the 32-bit word just before the data.
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(std::uint32_t));

std::uint32_t* guard_of(void* data) {
  return static_cast<std::uint32_t*>(data) - 1;
}

}  // namespace

void* mem_alloc(std::size_t size) {
  if (size > std::numeric_limits<std::size_t>::max() - kHeader) mem_fail(size);
  void* block = std::calloc(1, size + kHeader);
  if (block == nullptr) mem_fail(size);
  void* data = static_cast<char*>(block) + kHeader;
  *guard_of(data) = kMemGuard;
  return data;
}

void* mem_alloc_uninit(std::size_t size) {
  if (size > std::numeric_limits<std::size_t>::max() - kHeader) mem_fail(size);
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) mem_fail(size);
  void* data = static_cast<char*>(block) + kHeader;
  *guard_of(data) = kMemGuard;
  return data;
}

void mem_free(void* q) {
  RYN_ASSERT(nullptr, q != NULL, "ryn");
  RYN_ASSERT(nullptr, *guard_of(q) == kMemGuard, "ryn");
  // Clear the guard so that a second release of the block is caught.
  *guard_of(q) = 0;
  std::free(static_cast<char*>(q) - kHeader);
}

std::string mem_fail_text(std::size_t size) {
  return message_format("Allocation error [%i bytes]", {size});
}

void mem_fail(std::size_t size) { fatal_unpositioned(mem_fail_text(size)); }

void mem_check_length(std::size_t n) {
  if (n > Str().max_size()) mem_fail(n);
}

}  // namespace ryn
