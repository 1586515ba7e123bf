// The buffered output stream of a document.
#include "base/output.h"

#include <cstdint>
#include <cstring>

#include "base/utf8.h"

namespace ryn {
namespace {
constexpr std::size_t kBufferSize = 256 * 1024;
// The bytes of a converted spill are written in steps of this many.
constexpr std::size_t kConvertedSize = 64 * 1024;
// What a sink receives is short most often: a value printed into a tag.
constexpr std::size_t kSinkBufferSize = 4 * 1024;
}

Output::Output(FilePtr file) : file_(std::move(file)), buffer_(kBufferSize) {
  // Our buffer is the only one: every spill goes straight to the file.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

Output::Output(OutputSink& sink) : sink_(&sink), buffer_(kSinkBufferSize) {}

Output::~Output() {
  if (file_ || sink_ != nullptr) spill(true);
}

void Output::keep_utf8(bool numeric) {
  if (!converted_) converted_ = std::make_unique<Buffer>(kConvertedSize);
  numeric_ = numeric;
}

void Output::write_long(std::string_view s) {
  while (!s.empty()) {
    if (used_ == buffer_.size()) spill();
    std::size_t n = std::min(s.size(), buffer_.size() - used_);
    std::copy(s.data(), s.data() + n, buffer_.data() + used_);
    used_ += n;
    s.remove_prefix(n);
  }
}

void Output::write_held_long(std::string_view s) {
  // Past the bound the hold ends, and `s` is written as any other bytes.
  if (s.size() > kMaxHeld - (held_end_ - held_start_)) {
    held_ = false;
    return write(s);
  }
  // What stands before the held bytes goes to the file; they stay, and the
  // buffer grows when they and `s` do not fit in it.
  spill_keeping_held();
  if (s.size() > buffer_.size() - used_) buffer_.grow(used_ + s.size(), used_);
  std::memcpy(buffer_.data() + used_, s.data(), s.size());
  used_ += s.size();
  held_end_ = position();
}

void Output::Buffer::grow(std::size_t n, std::size_t used) {
  // At least doubled, so that a long run of held bytes written in many
  // pieces is copied a few times, not once a piece.
  if (n_ <= SIZE_MAX / 2 && n < 2 * n_) n = 2 * n_;
  char* const p = static_cast<char*>(mem_alloc_uninit(n));
  std::memcpy(p, p_, used);
  mem_free(p_);
  p_ = p;
  n_ = n;
}

void Output::spill(bool last) noexcept {
  held_ = false;
  hand(last);
}

void Output::spill_keeping_held() noexcept {
  if (!held_clean()) return spill();
  const auto keep = static_cast<std::size_t>(held_end_ - held_start_);
  used_ -= keep;
  const std::size_t handed = used_;
  hand(false);
  // What spill_utf8 kept (at most three bytes) stands before the held bytes.
  if (used_ != handed) std::memmove(buffer_.data() + used_, buffer_.data() + handed, keep);
  used_ += keep;
}

void Output::hand(bool last) noexcept {
  const std::size_t handed = used_;
  // Bytes that spill_utf8 keeps are never a line feed.
  if (handed != 0) spilled_newline_ = buffer_[handed - 1] == '\n';
  if (sink_ != nullptr) {
    if (used_ != 0) sink_->take(std::string_view(buffer_.data(), used_));
    used_ = 0;
  } else if (converted_) [[unlikely]] {
    spill_utf8(last);
  } else {
    if (used_ != 0 && !failed_ && std::fwrite(buffer_.data(), 1, used_, file_.get()) != used_)
      failed_ = true;
    used_ = 0;
  }
  spilled_ += handed - used_;
}

void Output::put_converted(const char* p, std::size_t n) noexcept {
  Buffer& to = *converted_;
  while (n > 0) {
    if (converted_used_ == to.size()) {
      if (!failed_ && std::fwrite(to.data(), 1, converted_used_, file_.get()) != converted_used_)
        failed_ = true;
      converted_used_ = 0;
    }
    const std::size_t k = std::min(n, to.size() - converted_used_);
    std::memcpy(to.data() + converted_used_, p, k);
    converted_used_ += k;
    p += k;
    n -= k;
  }
}

void Output::spill_utf8(bool last) noexcept {
  const char* p = buffer_.data();
  const std::size_t n = used_;
  // Bytes from `from` on are still to go; `kept` is where the bytes that
  // stay begin.
  std::size_t from = 0;
  std::size_t kept = n;
  bool converted = false;
  std::size_t j = 0;
  while (j < n) {
    // ASCII is skipped sixteen bytes at a time.
    while (n - j >= 16) {
      std::uint64_t w[2];
      std::memcpy(w, p + j, 16);
      if (((w[0] | w[1]) & 0x8080808080808080u) != 0) break;
      j += 16;
    }
    if (j == n) break;
    const unsigned char c = static_cast<unsigned char>(p[j]);
    if (c < 0x80) {
      ++j;
      continue;
    }
    if (const std::size_t k = utf8_length(p + j, n - j)) {
      j += k;
      continue;
    }
    if (!last && utf8_incomplete(p + j, n - j)) {
      kept = j;
      break;
    }
    converted = true;
    put_converted(p + from, j - from);
    const std::string_view ref = numeric_ ? utf8_numeric_reference(c) : utf8_reference(c);
    put_converted(ref.data(), ref.size());
    from = ++j;
  }
  if (!converted) {
    if (kept != 0 && !failed_ && std::fwrite(p, 1, kept, file_.get()) != kept) failed_ = true;
  } else {
    put_converted(p + from, kept - from);
    if (!failed_ && std::fwrite(converted_->data(), 1, converted_used_, file_.get()) !=
                        converted_used_)
      failed_ = true;
    converted_used_ = 0;
  }
  // At most three bytes stay, moved to the front.
  used_ = n - kept;
  std::memmove(buffer_.data(), p + kept, used_);
}

bool Output::flush() {
  spill_keeping_held();
  if (sink_ != nullptr) return true;
  if (!failed_ && std::fflush(file_.get()) != 0) failed_ = true;
  return !failed_;
}

bool Output::close() {
  spill(true);
  bool ok = !failed_;
  if (std::fclose(file_.release()) != 0) ok = false;
  return ok;
}

bool Output::replace(FilePtr file) {
  spill_keeping_held();
  bool ok = !failed_;
  if (std::fclose(file_.release()) != 0) ok = false;
  file_ = std::move(file);
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  failed_ = !ok;
  return ok;
}

void Output::flush_for_abort() noexcept {
  if (file_) spill(true);
}

}  // namespace ryn
