// The rule list: rules kept in the order they were loaded, found by name
// through an index, deleted all at once.
#include "core/rule_list.h"

#include <algorithm>
#include <iterator>

namespace ryn {
namespace {

// A reference runs over ASCII letters and digits only.
bool is_ref_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Cuts the body of `rule` into its pieces (see Rule::pieces). A reference
// is a '$', or outside quotes a '^', with the ASCII letters and digits after
// it; a backslash shields the quote or sigil right after it. A line end
// outside quotes ends a line of the expansion.
void rule_cut_body(Rule& rule) {
  const Str& body = rule.body;
  const std::size_t n = body.size();
  Vec<RulePiece>& pieces = rule.pieces;
  pieces.clear();
  rule.line_ends = 0;
  rule.last_ref = -1;
  rule.unknown_ref = false;
  rule.text_has_lt = false;
  rule.text_plain = true;
  rule.plain_expansion = false;
  rule.text_bytes = 0;
  rule.param_pieces = 0;
  auto piece = [&](RulePiece::Kind kind, std::size_t from, std::size_t size, std::size_t param) {
    pieces.push_back(RulePiece{kind, static_cast<std::uint32_t>(from),
                               static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(param)});
  };
  // The body's own bytes from `text_from` on form the next Text piece.
  std::size_t text_from = 0;
  auto end_text = [&](std::size_t at) {
    if (at > text_from) piece(RulePiece::Kind::Text, text_from, at - text_from, 0);
  };
  bool in_quotes = false;
  char quote = 0;
  std::size_t i = 0;
  while (i < n) {
    const char c = body[i];
    const bool shielded = i > 0 && body[i - 1] == '\\';
    if (c == '\n' && !in_quotes) {
      end_text(i);
      piece(RulePiece::Kind::LineEnd, i, 1, 0);
      ++rule.line_ends;
      text_from = ++i;
      continue;
    }
    if (!shielded && (c == '$' || (c == '^' && !in_quotes))) {
      std::size_t j = i + 1;
      while (j < n && is_ref_char(body[j])) ++j;
      end_text(i);
      const std::string_view ref(body.data() + i, j - i);
      std::size_t k = 0;
      while (k < rule.params.size() && std::string_view(rule.params[k]) != ref) ++k;
      const bool known = k < rule.params.size();
      if (!known) rule.unknown_ref = true;
      rule.last_ref = static_cast<std::int32_t>(pieces.size());
      piece(known ? RulePiece::Kind::Param : RulePiece::Kind::Unknown, i, j - i, known ? k : 0);
      text_from = i = j;
      continue;
    }
    if (!shielded && (c == '"' || c == '\'')) {
      if (!in_quotes) {
        in_quotes = true;
        quote = c;
      } else if (c == quote) {
        in_quotes = false;
      }
    }
    if (c == '<') rule.text_has_lt = true;
    if (c == '<' || static_cast<unsigned char>(c) >= 128) rule.text_plain = false;
    ++i;
  }
  end_text(n);
  for (const RulePiece& p : pieces) {
    if (p.kind == RulePiece::Kind::Param)
      ++rule.param_pieces;
    else if (p.kind != RulePiece::Kind::Unknown)
      rule.text_bytes += p.size;
  }
  rule.plain_expansion = !rule.tag && rule.text_plain && !rule.unknown_ref;
}

}  // namespace

void RuleList::insert(Rule rule) {
  rule_cut_body(rule);
  lengths_[rule.name.size() < 63 ? rule.name.size() : 63] = 1;
  if (!rule.name.empty()) first_bytes_[static_cast<unsigned char>(rule.name[0])] = 1;
  rules_.push_back(std::move(rule));
  // A name already held keeps its first rule, as with a map's emplace.
  index_.add(rules_, NameKeeps::First);
}

const Rule* RuleList::find_indexed(std::string_view name, const Rule*& last) const {
  if (kFastPaths && last != nullptr && NameIndex::same(last->name, name)) return last;
  const Rule* rule = index_.find(rules_, name);
  if (rule != nullptr) last = rule;
  return rule;
}

void RuleList::clear() {
  std::fill(std::begin(lengths_), std::end(lengths_), std::uint8_t{0});
  std::fill(std::begin(first_bytes_), std::end(first_bytes_), std::uint8_t{0});
  index_.clear();
  rules_.clear();
}

}  // namespace ryn
