// Checked blocks: the guard word, zero-filled data, release checks.
#include "base/memory.h"

#include <cstring>

#include <gtest/gtest.h>

namespace ryn {
namespace {

TEST(CheckedBlock, GuardWordInFrontOfZeroFilledData) {
  auto* p = static_cast<unsigned char*>(mem_alloc(16));
  std::uint32_t guard;
  // The guard occupies the four bytes just before the returned pointer; memcpy reads them without
  // an aliasing cast.
  std::memcpy(&guard, p - 4, 4);
  EXPECT_EQ(guard, kMemGuard);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0) << i;
  mem_free(p);
}

TEST(CheckedBlock, ZeroSizeIsAValidBlock) {
  void* p = mem_alloc(0);
  ASSERT_NE(p, nullptr);
  mem_free(p);
}

TEST(CheckedBlockDeath, ReleasingNullOrAForeignPointerAborts) {
  EXPECT_DEATH(mem_free(nullptr), "q != NULL, module ryn, function mem_free");
  alignas(16) static char foreign[32] = {};
  // Offset 16 keeps the bytes before the pointer inside the zeroed array, so the guard check reads
  // valid memory.
  EXPECT_DEATH(mem_free(foreign + 16), "kMemGuard, module ryn, function mem_free");
}

TEST(CheckedBlock, OwnedStringsHoldAnyByte) {
  Str s("a\0b", 3);
  // Appending the string to itself gives a, NUL, b twice, so index 4 is the second NUL.
  s += s;
  EXPECT_EQ(s.size(), 6u);
  EXPECT_EQ(s[4], '\0');
}

}  // namespace
}  // namespace ryn
