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
#include <mutex>

#include "base/file.h"
#include "base/memory.h"

namespace ryn {
namespace {

// One live mapping: `head_len` bytes of the caller's, then `file_len` bytes
// (whole pages) that show the file while `backed` is set, private memory
// after that. A free slot has no head. The handler reads `head` and
// `backed` from whichever thread faulted, so they are atomic; the rest is
// written before `head` is set.
struct Mapping {
  std::atomic<char*> head;
  std::size_t head_len;
  std::size_t file_len;
  dev_t dev;
  ino_t ino;
  std::atomic<bool> backed;
};

// Few files are mapped at once (a document, the rules being loaded, for
// each document running); a file that finds no free slot is read.
constexpr int kSlots = 64;
Mapping g_maps[kSlots];
std::atomic<bool> g_failed{false};
// Held by every change of the table and of the handler; the handler itself
// takes no lock.
std::mutex g_lock;
bool g_handler = false;
std::atomic<std::size_t> g_page{0};
static_assert(std::atomic<char*>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

bool same_file(const struct stat& a, dev_t dev, ino_t ino) { return a.st_dev == dev && a.st_ino == ino; }

// A read of a mapped page that the file no longer holds: the rest of the
// mapping becomes zero pages and the read is made again. Any other bus
// error takes the default action when the read is made again.
void on_bus_error(int, siginfo_t* info, void*) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Mapping& m : g_maps) {
    char* head = m.head.load(std::memory_order_acquire);
    if (head == nullptr || !m.backed.load(std::memory_order_relaxed)) continue;
    const auto from = reinterpret_cast<std::uintptr_t>(head) + m.head_len;
    const std::uintptr_t to = from + m.file_len;
    if (at < from || at >= to) continue;
    const std::uintptr_t page = at & ~(std::uintptr_t{g_page.load(std::memory_order_relaxed)} - 1);
    void* p = ::mmap(reinterpret_cast<void*>(page), to - page, PROT_READ,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (p == MAP_FAILED) break;
    g_failed.store(true, std::memory_order_relaxed);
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

std::size_t page_round(std::size_t n) {
  const std::size_t page = g_page.load(std::memory_order_relaxed);
  return (n + page - 1) & ~(page - 1);
}

// The mapping's file pages replaced by private pages holding their bytes.
void make_private(Mapping& m) {
  char* bytes = m.head.load(std::memory_order_relaxed) + m.head_len;
  void* copy = ::mmap(nullptr, m.file_len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (copy == MAP_FAILED) mem_fail(m.file_len);
  std::memcpy(copy, bytes, m.file_len);
  ::mprotect(copy, m.file_len, PROT_READ);
  if (::mremap(copy, m.file_len, m.file_len, MREMAP_MAYMOVE | MREMAP_FIXED, bytes) == MAP_FAILED) {
    ::munmap(copy, m.file_len);
    mem_fail(m.file_len);
  }
  m.backed.store(false, std::memory_order_relaxed);
}

}  // namespace

char* map_file(int fd, std::size_t size, std::size_t head) {
  struct stat st;
  if (size == 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || file_is_written(st)) return nullptr;
  const std::lock_guard hold(g_lock);
  Mapping* slot = nullptr;
  for (Mapping& m : g_maps)
    if (m.head.load(std::memory_order_relaxed) == nullptr) slot = &m;
  if (slot == nullptr || !handler_install()) return nullptr;
  if (g_page.load(std::memory_order_relaxed) == 0)
    g_page.store(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), std::memory_order_relaxed);
  const std::size_t page = g_page.load(std::memory_order_relaxed);
  const std::size_t head_len = page_round(head);
  if (size > SIZE_MAX - head_len - page) return nullptr;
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
  slot->backed.store(true, std::memory_order_relaxed);
  // The handler sees a slot in use only once it is filled in.
  slot->head.store(static_cast<char*>(region), std::memory_order_release);
  return bytes;
}

void map_release(const char* bytes) {
  const std::lock_guard hold(g_lock);
  for (Mapping& m : g_maps) {
    char* region = m.head.load(std::memory_order_relaxed);
    if (region == nullptr || region + m.head_len != bytes) continue;
    m.head.store(nullptr, std::memory_order_release);
    ::munmap(region, m.head_len + m.file_len);
    return;
  }
}

namespace {

void detach_locked(const struct stat& st) {
  for (Mapping& m : g_maps)
    if (m.head.load(std::memory_order_relaxed) != nullptr && m.backed.load(std::memory_order_relaxed) &&
        same_file(st, m.dev, m.ino))
      make_private(m);
}

}  // namespace

void map_detach(const char* name) {
  const std::lock_guard hold(g_lock);
  bool any = false;
  for (const Mapping& m : g_maps)
    any = any || (m.head.load(std::memory_order_relaxed) != nullptr && m.backed.load(std::memory_order_relaxed));
  struct stat st;
  if (any && ::stat(name, &st) == 0) detach_locked(st);
}

void map_detach_file(const struct stat& st) {
  const std::lock_guard hold(g_lock);
  detach_locked(st);
}

bool map_failed() { return g_failed.load(std::memory_order_relaxed); }

}  // namespace ryn
