// Finding where the header of a page ends and its text begins.
#include "scanner/page_header.h"

namespace ryn {
namespace {

// The line of `text` that begins at `at`, without its line end; `next` is
// set to where the line after it begins (text.size() at the end).
std::string_view line_at(std::string_view text, std::size_t at, std::size_t& next) {
  std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) {
    next = end = text.size();
  } else {
    next = end + 1;
  }
  if (end > at && text[end - 1] == '\r') --end;
  return text.substr(at, end - at);
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_key_line(std::string_view line) {
  if (line.empty() || !is_letter(line[0])) return false;
  std::size_t k = 1;
  while (k < line.size() &&
         (is_letter(line[k]) || (line[k] >= '0' && line[k] <= '9') || line[k] == '_' || line[k] == '-'))
    ++k;
  if (k == line.size() || line[k] != ':') return false;
  return k + 1 == line.size() || line[k + 1] == ' ' || line[k + 1] == '\t';
}

bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::size_t page_header_length(std::string_view text) {
  std::size_t next = 0;
  const std::string_view first = line_at(text, 0, next);
  if (first == "---") {
    while (next < text.size()) {
      const std::string_view line = line_at(text, next, next);
      if (line == "---") return next;
    }
    return 0;
  }
  if (!is_key_line(first)) return 0;
  while (next < text.size()) {
    const std::string_view line = line_at(text, next, next);
    if (is_blank_line(line)) return next;
    if (!is_key_line(line)) return 0;
  }
  return text.size();
}

}  // namespace ryn
