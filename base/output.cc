// The output of a document: its buffer and the stages below it.
#include "base/output.h"

#include <cstdint>
#include <cstring>


namespace ryn {
namespace {
constexpr std::size_t kBufferSize = 256 * 1024;
// What a sink receives is short most often: a value printed into a tag.
constexpr std::size_t kSinkBufferSize = 4 * 1024;
}  // namespace

FileSink::FileSink(FilePtr file) : file_(std::move(file)) {
  // The output's buffer is the only one: every piece goes straight to the file.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

void FileSink::take(std::string_view bytes) noexcept {
  if (!failed_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) failed_ = true;
}

bool FileSink::flush() {
  if (!failed_ && std::fflush(file_.get()) != 0) failed_ = true;
  return !failed_;
}

bool FileSink::close() {
  bool ok = !failed_;
  if (std::fclose(file_.release()) != 0) ok = false;
  return ok;
}

bool FileSink::replace(FilePtr file) {
  const bool ok = close();
  file_ = std::move(file);
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  failed_ = !ok;
  return ok;
}

Output::Output(FilePtr file) : buffer_(kBufferSize) {
  file_.emplace(std::move(file));
  below_ = &*file_;
}

Output::Output(OutputSink& sink) : buffer_(kSinkBufferSize), sink_(&sink), below_(&sink) {}

Output::~Output() {
  if (below_ != nullptr) finish();
}

void Output::keep_utf8(bool numeric) {
  if (repair_) return;
  repair_.emplace(*below_, numeric);
  below_ = &*repair_;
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
  if (s.size() > held_.room()) {
    held_.end();
    return write(s);
  }
  // Through the buffer a piece at a time, the hold kept clean over each
  // spill: the held stage keeps them all.
  while (!s.empty()) {
    if (used_ == buffer_.size()) spill_keeping_held();
    const std::size_t n = std::min(s.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, s.data(), n);
    used_ += n;
    s.remove_prefix(n);
    held_.held_to(position());
  }
}

bool Output::drop_below(std::uint64_t at) {
  spilled_newline_ = held_.drop(at, spilled_);
  used_ = 0;
  spilled_ = at;
  return true;
}

void Output::hand(bool keep_held) {
  const std::size_t n = used_;
  const std::string_view bytes(buffer_.data(), n);
  if (held_.attached())
    held_.take(bytes, spilled_, keep_held);
  else if (n != 0)
    below_->take(bytes);
  if (n != 0) spilled_newline_ = buffer_[n - 1] == '\n';
  spilled_ += n;
  used_ = 0;
}

void Output::finish() noexcept {
  // Without keeping held bytes, no stage allocates: nothing here throws.
  hand(false);
  if (repair_) repair_->finish();
}

bool Output::flush() {
  spill_keeping_held();
  return !file_ || file_->flush();
}

bool Output::close() {
  finish();
  below_ = nullptr;
  return file_->close();
}

bool Output::replace(FilePtr file) {
  spill_keeping_held();
  return file_->replace(std::move(file));
}

void Output::flush_for_abort() noexcept {
  if (file_ && below_ != nullptr) finish();
}

}  // namespace ryn
