// Loading a file into a context: its bytes read into one block of the
// context's store, its lines views into that block.
#include "scanner/load.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/file_map.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "scanner/token.h"

namespace ryn {

namespace {

// The file is read in steps that end at multiples of this many bytes of the
// file: a line too long is reported at the first step end past the bound.
constexpr std::size_t kReadStep = 64 * 1024;
// Room for a file of known size is reserved at once up to this many bytes;
// beyond it the store grows as the bytes come.
constexpr std::size_t kReserveCap = std::size_t{512} * 1024 * 1024;
// A document or rule file of at least this many bytes is mapped rather than
// read: below it a read costs less than setting up the mapping.
constexpr std::size_t kMapMin = 256 * 1024;

void load_store_line(Context& cx, std::size_t n, std::size_t skip) {
  if (cx.lines == kMaxLines)
    fatal_at(cx, Cursor{kMaxLines, 0}, "Too many lines: maximum is %i", kMaxLines);
  LineStore& store = cx.store();
  const std::string_view piece = store.open();
  std::size_t end = n;
  while (end > 0 && piece[end - 1] == '\r') --end;
  cx.push_kept_line(store.take(n, skip).substr(0, end));
}

// The size of the file when it is a regular one, else 0; `st` is its
// status when known.
std::size_t load_size(std::FILE* f, const struct stat* st) {
  struct stat own;
  if (st == nullptr) {
    if (::fstat(fileno(f), &own) != 0) return 0;
    st = &own;
  }
  if (!S_ISREG(st->st_mode) || st->st_size <= 0) return 0;
  const auto size = static_cast<unsigned long long>(st->st_size);
  return size >= SIZE_MAX ? SIZE_MAX - 1 : static_cast<std::size_t>(size);
}

// Brings bytes into the context's store with `bring(want)`, which adds up to
// `want` bytes to the open piece (lowering `want` when it has less room) and
// returns how many, and takes their lines, up to a call that brings nothing;
// with `short_is_end`, one that brings less than asked is the last (a
// regular file or bytes in memory, where the next could only bring
// nothing). The last line, when the bytes do not end with a line end, is
// left in the open piece.
template <class Bring>
void load_lines(Context& cx, Bring bring, bool short_is_end) {
  LineStore& store = cx.store();
  std::size_t offset = 0;   // bytes brought so far
  std::size_t scanned = 0;  // bytes of the open piece looked at for line ends
  for (;;) {
    std::size_t want = kReadStep - offset % kReadStep;
    const std::size_t got = bring(want);
    if (got == 0) break;
    offset += got;
    // The length bound is checked where a step of the file ends, at a line
    // end, and at the end of the file, as if the file came in whole steps.
    const bool step_end = offset % kReadStep == 0 || got < want;
    for (;;) {
      const std::string_view piece = store.open();
      const char* nl = static_cast<const char*>(
          std::memchr(piece.data() + scanned, '\n', piece.size() - scanned));
      if (nl == nullptr) {
        scanned = piece.size();
        if (step_end && piece.size() > kMaxLineBytes) mem_fail(piece.size());
        break;
      }
      const std::size_t n = static_cast<std::size_t>(nl - piece.data());
      if (n > kMaxLineBytes) mem_fail(n);
      load_store_line(cx, n, 1);
      scanned = 0;
    }
    if (short_is_end && got < want) break;
  }
}

// Copies up to `want` bytes from `read(to, n)` into the store's room.
template <class Read>
std::size_t load_read(LineStore& store, std::size_t& want, Read read) {
  if (store.room() == 0) store.reserve(kReadStep);
  want = std::min(want, store.room());
  const std::size_t got = read(store.reserve(want), want);
  store.commit(got);
  return got;
}

// The line that the bytes end with when no line end follows it.
void load_last_line(Context& cx) {
  LineStore& store = cx.store();
  if (!store.open().empty()) load_store_line(cx, store.open().size(), 0);
}

// text_load_stream; with `may_map` (a document, not an inclusion, so never
// with `copy`), a large regular file is mapped.
void load_stream(Context& cx, FilePtr& in, const struct stat* st, Str* copy, bool may_map) {
  // The bytes go straight into the store in large steps: a stream buffer
  // would only add a copy.
  std::setvbuf(in.get(), nullptr, _IONBF, 0);
  cx.clear_lines();
  LineStore& store = cx.store();
  const std::size_t size = load_size(in.get(), st);
  // A large file that is not an inclusion is mapped: the bytes are used
  // where the kernel holds them, and `left` of them are still to come.
  std::size_t left = 0;
  if (may_map && size >= kMapMin && store.map(fileno(in.get()), size)) left = size;
  if (left > 0) {
    // Mapped bytes come in the steps that reads would bring them in.
    load_lines(
        cx,
        [&](std::size_t& want) {
          const std::size_t got = std::min(want, left);
          left -= got;
          store.commit(got);
          return got;
        },
        true);
  } else {
    // One byte more than the size, so that the read that meets the end of
    // the file finds room and the bytes stay in one block.
    const std::size_t reserve = std::min(size, kReserveCap);
    store.reserve(reserve + 1);
    if (copy != nullptr) copy->reserve(copy->size() + reserve);
    load_lines(
        cx,
        [&](std::size_t& want) {
          return load_read(store, want, [&](char* to, std::size_t n) {
            const std::size_t got = std::fread(to, 1, n, in.get());
            if (copy != nullptr) copy->append(to, got);
            return got;
          });
        },
        size > 0);
  }
  // A mapped file that another process shortened meanwhile fails as a read does.
  if (std::ferror(in.get()) || map_failed()) fatal_at(cx, Cursor{cx.lines, 0}, "I/O error");
  load_last_line(cx);
  file_close(&cx, in);

  cx.cursor = Cursor{0, 0};
}

}  // namespace

void text_load(Context& cx) {
  RYN_ASSERT(cx.run, cx.file_name.has_value(), "ryn");
  struct stat st;
  FilePtr in = file_open(&cx, *cx.file_name, "r", &st);
  load_stream(cx, in, &st, nullptr, true);
}

void text_load_stream(Context& cx, FilePtr& in, const struct stat* st, Str* copy) {
  load_stream(cx, in, st, copy, false);
}

void text_load_bytes(Context& cx, std::string_view bytes) {
  cx.clear_lines();
  LineStore& store = cx.store();
  store.reserve(bytes.size() + 1);
  std::size_t at = 0;
  load_lines(
      cx,
      [&](std::size_t& want) {
        return load_read(store, want, [&](char* to, std::size_t n) {
          const std::size_t k = std::min(n, bytes.size() - at);
          if (k > 0) std::memcpy(to, bytes.data() + at, k);
          at += k;
          return k;
        });
      },
      true);
  load_last_line(cx);
  cx.cursor = Cursor{0, 0};
}

void text_unload(Context& cx) {
  RYN_ASSERT(cx.run, cx.lines > 0, "ryn");
  cx.clear_lines();
}

}  // namespace ryn
