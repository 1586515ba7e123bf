// Checked memory: every block the program owns carries a guard word in front
// of its data, and the owned string type allocates through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ryn {

/// The guard word stored in the 32 bits in front of every checked block.
inline constexpr std::uint32_t kMemGuard = 0x12345678u;

/// Allocates `size` zero-filled bytes behind a guard word. Failure is the fatal
/// error "Allocation error [%i bytes]" without a position.
void* mem_alloc(std::size_t size);
/// As mem_alloc, with the bytes left as they are: for buffers whose bytes
/// are always written before they are read.
void* mem_alloc_uninit(std::size_t size);
/// Releases a checked block; asserts that it is one.
void mem_free(void* q);

/// The standard-library allocator face of the checked allocator.
template <class T>
struct CheckedAllocator {
  using value_type = T;
  CheckedAllocator() noexcept = default;
  template <class U>
  CheckedAllocator(const CheckedAllocator<U>&) noexcept {}

  // A container constructs what it keeps in the room it gets, so the room is
  // not cleared first: a large reservation then touches no page it does not use.
  T* allocate(std::size_t n) {
    // A count whose byte size does not fit is reported like any failed
    // allocation: with the byte count asked for, saturated.
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
      return static_cast<T*>(mem_alloc_uninit(std::numeric_limits<std::size_t>::max()));
    return static_cast<T*>(mem_alloc_uninit(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) noexcept { mem_free(p); }
  std::size_t max_size() const noexcept {
    return std::numeric_limits<std::size_t>::max() / sizeof(T);
  }
  template <class U>
  bool operator==(const CheckedAllocator<U>&) const noexcept { return true; }
};

/// An owned byte string. NUL is an ordinary byte in it.
using Str = std::basic_string<char, std::char_traits<char>, CheckedAllocator<char>>;

template <class T>
using Vec = std::vector<T, CheckedAllocator<T>>;

/// Copies `n` bytes that are mostly few (names, words, attributes): short
/// runs by two overlapping moves of a fixed size instead of a call.
inline void mem_copy_short(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) {
    __builtin_memcpy(to, from, 8);
    __builtin_memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    __builtin_memcpy(to, from, 4);
    __builtin_memcpy(to + n - 4, from + n - 4, 4);
  } else if (n > 16) {
    __builtin_memcpy(to, from, n);
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

/// The text of the allocation error for a request of `size` bytes.
std::string mem_fail_text(std::size_t size);
/// The fatal "Allocation error [%i bytes]" for a request of `size` bytes,
/// printed without a position.
[[noreturn]] void mem_fail(std::size_t size);

/// Reports the allocation error for a string that would grow to `n` bytes
/// when that is more than a string can hold.
void mem_check_length(std::size_t n);

}  // namespace ryn
