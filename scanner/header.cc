// Reading the header of a page.
#include "scanner/header.h"

#include "scanner/token.h"

namespace ryn {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The line at `at` without its line end; `next` is where the line after it begins.
std::string_view line_at(std::string_view bytes, std::size_t at, std::size_t& next) {
  std::size_t end = bytes.find('\n', at);
  if (end == std::string_view::npos) end = bytes.size();
  next = end == bytes.size() ? end : end + 1;
  std::string_view line = bytes.substr(at, end - at);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool is_blank_line(std::string_view line) {
  for (const char c : line)
    if (!is_blank(c)) return false;
  return true;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length of the key of a `key: value` line, or 0: a letter, then
// letters, digits, '_', '-' and '.', then a ':' that ends the line or is
// followed by a blank ("https://..." begins no key).
std::size_t key_length(std::string_view line) {
  if (line.empty() || !is_letter(line[0])) return 0;
  std::size_t k = 1;
  while (k < line.size() && (token_is_name_char(static_cast<unsigned char>(line[k])) || line[k] == '-')) ++k;
  if (k == line.size() || line[k] != ':') return 0;
  return k + 1 == line.size() || is_blank(line[k + 1]) ? k : 0;
}

}  // namespace

bool header_split(std::string_view bytes, Vec<HeaderField>& fields, std::size_t& body,
                  HeaderFault& fault) {
  body = 0;
  std::size_t next = 0;
  const std::string_view first = line_at(bytes, 0, next);
  const bool fenced = first == "---";
  if (!fenced && key_length(first) == 0) return true;
  std::size_t at = fenced ? next : 0;
  for (std::int32_t number = fenced ? 1 : 0;; ++number) {
    if (at == bytes.size()) {
      if (fenced) {
        fault = HeaderFault{0, 0, "Header without its closing '---'"};
        return false;
      }
      body = at;
      return true;
    }
    const std::string_view line = line_at(bytes, at, next);
    at = next;
    if (fenced && line == "---") {
      body = at;
      return true;
    }
    if (is_blank_line(line)) {
      if (fenced) continue;
      body = at;
      return true;
    }
    const std::size_t k = key_length(line);
    if (k == 0) {
      fault = HeaderFault{number, 0, "Header line without 'key: value'"};
      return false;
    }
    const std::string_view key = line.substr(0, k);
    for (const HeaderField& f : fields)
      if (f.key == key) {
        fault = HeaderFault{number, 0, "Header key given twice"};
        return false;
      }
    std::size_t from = k + 1;
    std::size_t to = line.size();
    while (from < to && is_blank(line[from])) ++from;
    while (to > from && is_blank(line[to - 1])) --to;
    fields.push_back(HeaderField{key, line.substr(from, to - from), number, static_cast<std::int32_t>(from)});
  }
}

std::size_t page_header_length(std::string_view text) {
  Vec<HeaderField> fields;
  std::size_t body = 0;
  HeaderFault fault;
  return header_split(text, fields, body, fault) ? body : 0;
}

}  // namespace ryn
