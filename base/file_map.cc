// Mapped files: the live mappings in a table that the bus-error handler can
// read.
#include "base/file_map.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>

#include "base/file.h"
#include "base/memory.h"

namespace ryn {
namespace {

// One live mapping: `head_len` bytes of the caller's, then `file_len` bytes
// (whole pages) that show the file while `backed` is set, private memory
// after that. A free slot has no head.
struct Mapping {
  char* head;
  std::size_t head_len;
  std::size_t file_len;
  dev_t dev;
  ino_t ino;
  bool backed;
};

// Few files are mapped at once (a document, the rules being loaded); a
// file that finds no free slot is read.
constexpr int kSlots = 16;
Mapping g_maps[kSlots];
volatile sig_atomic_t g_failed = 0;
bool g_handler = false;
std::size_t g_page = 0;

bool same_file(const struct stat& a, dev_t dev, ino_t ino) { return a.st_dev == dev && a.st_ino == ino; }

// A read of a mapped page that the file no longer holds: the rest of the
// mapping becomes zero pages and the read is made again. Any other bus
// error takes the default action when the read is made again.
void on_bus_error(int, siginfo_t* info, void*) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Mapping& m : g_maps) {
    if (m.head == nullptr || !m.backed) continue;
    const auto from = reinterpret_cast<std::uintptr_t>(m.head) + m.head_len;
    const std::uintptr_t to = from + m.file_len;
    if (at < from || at >= to) continue;
    const std::uintptr_t page = at & ~(std::uintptr_t{g_page} - 1);
    void* p = ::mmap(reinterpret_cast<void*>(page), to - page, PROT_READ,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (p == MAP_FAILED) break;
    g_failed = 1;
    return;
  }
  ::signal(SIGBUS, SIG_DFL);
}

bool handler_install() {
  if (g_handler) return true;
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = on_bus_error;
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  if (::sigaction(SIGBUS, &sa, nullptr) != 0) return false;
  g_handler = true;
  return true;
}

std::size_t page_round(std::size_t n) { return (n + g_page - 1) & ~(g_page - 1); }

// The mapping's file pages replaced by private pages holding their bytes.
void make_private(Mapping& m) {
  char* bytes = m.head + m.head_len;
  void* copy = ::mmap(nullptr, m.file_len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (copy == MAP_FAILED) mem_fail(m.file_len);
  std::memcpy(copy, bytes, m.file_len);
  ::mprotect(copy, m.file_len, PROT_READ);
  if (::mremap(copy, m.file_len, m.file_len, MREMAP_MAYMOVE | MREMAP_FIXED, bytes) == MAP_FAILED) {
    ::munmap(copy, m.file_len);
    mem_fail(m.file_len);
  }
  m.backed = false;
}

}  // namespace

char* map_file(int fd, std::size_t size, std::size_t head) {
  struct stat st;
  if (size == 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || file_is_written(st)) return nullptr;
  Mapping* slot = nullptr;
  for (Mapping& m : g_maps)
    if (m.head == nullptr) slot = &m;
  if (slot == nullptr || !handler_install()) return nullptr;
  if (g_page == 0) g_page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t head_len = page_round(head);
  if (size > SIZE_MAX - head_len - g_page) return nullptr;
  const std::size_t file_len = page_round(size);
  void* region = ::mmap(nullptr, head_len + file_len, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) return nullptr;
  char* bytes = static_cast<char*>(region) + head_len;
  if (::mmap(bytes, size, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED) {
    ::munmap(region, head_len + file_len);
    return nullptr;
  }
  slot->head_len = head_len;
  slot->file_len = file_len;
  slot->dev = st.st_dev;
  slot->ino = st.st_ino;
  slot->backed = true;
  // The handler sees a slot in use only once it is filled in.
  std::atomic_signal_fence(std::memory_order_release);
  slot->head = static_cast<char*>(region);
  return bytes;
}

void map_release(const char* bytes) {
  for (Mapping& m : g_maps) {
    if (m.head == nullptr || m.head + m.head_len != bytes) continue;
    char* region = m.head;
    m.head = nullptr;
    std::atomic_signal_fence(std::memory_order_release);
    ::munmap(region, m.head_len + m.file_len);
    return;
  }
}

void map_detach(const char* name) {
  bool any = false;
  for (const Mapping& m : g_maps) any = any || (m.head != nullptr && m.backed);
  struct stat st;
  if (any && ::stat(name, &st) == 0) map_detach_file(st);
}

void map_detach_file(const struct stat& st) {
  for (Mapping& m : g_maps)
    if (m.head != nullptr && m.backed && same_file(st, m.dev, m.ino)) make_private(m);
}

bool map_failed() { return g_failed != 0; }

}  // namespace ryn
