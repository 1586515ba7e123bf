// The checked allocator: a guard word right in front of the data of each block.
#include "driver/memory.h"

#include <cstdlib>
#include <cstring>

#include "driver/diag.h"

namespace ryn {
namespace {

// The data starts one maximal alignment into the block so that any object
// can live in it; the guard is the 32-bit word just before the data.
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(std::uint32_t));

std::uint32_t* guard_of(void* data) {
  return static_cast<std::uint32_t*>(data) - 1;
}

[[noreturn]] void allocation_error(std::size_t size) {
  ryn_error(nullptr, "Allocation error [%i bytes]", size);
}

}  // namespace

void* ryn_malloc(std::size_t size) {
  if (size > std::numeric_limits<std::size_t>::max() - kHeader) allocation_error(size);
  void* block = std::calloc(1, size + kHeader);
  if (block == nullptr) allocation_error(size);
  void* data = static_cast<char*>(block) + kHeader;
  *guard_of(data) = ryn_memcheck;
  return data;
}

void* ryn_realloc(void* p, std::size_t size) {
  RYN_ASSERT(nullptr, p != NULL, "ryn");
  RYN_ASSERT(nullptr, *guard_of(p) == ryn_memcheck, "ryn");
  if (size > std::numeric_limits<std::size_t>::max() - kHeader) allocation_error(size);
  void* block = std::realloc(static_cast<char*>(p) - kHeader, size + kHeader);
  if (block == nullptr) allocation_error(size);
  void* data = static_cast<char*>(block) + kHeader;
  *guard_of(data) = ryn_memcheck;
  return data;
}

void ryn_free(void* q) {
  RYN_ASSERT(nullptr, q != NULL, "ryn");
  RYN_ASSERT(nullptr, *guard_of(q) == ryn_memcheck, "ryn");
  // Clear the guard so that a second release of the block is caught.
  *guard_of(q) = 0;
  std::free(static_cast<char*>(q) - kHeader);
}

}  // namespace ryn

namespace ryn {
void ryn_check_length(std::size_t n) {
  if (n > Str().max_size()) ryn_error(nullptr, "Allocation error [%i bytes]", n);
}
}  // namespace ryn
