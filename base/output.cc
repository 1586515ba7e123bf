// The buffered output stream of a document.
#include "base/output.h"


namespace ryn {
namespace {
constexpr std::size_t kBufferSize = 256 * 1024;
}

Output::Output(FilePtr file) : file_(std::move(file)), buffer_(kBufferSize) {
  // Our buffer is the only one: every spill goes straight to the file.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

Output::~Output() {
  if (file_) spill();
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

void Output::spill() noexcept {
  if (used_ != 0 && !failed_ && std::fwrite(buffer_.data(), 1, used_, file_.get()) != used_)
    failed_ = true;
  used_ = 0;
}

bool Output::flush() {
  spill();
  if (!failed_ && std::fflush(file_.get()) != 0) failed_ = true;
  return !failed_;
}

bool Output::close() {
  spill();
  bool ok = !failed_;
  if (std::fclose(file_.release()) != 0) ok = false;
  return ok;
}

void Output::flush_for_abort() noexcept {
  if (file_) spill();
}

}  // namespace ryn
