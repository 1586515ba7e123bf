// The rule list: rules kept in the order they were loaded, found by name
// through an index, deleted all at once.
#include "core/rule.h"


namespace ryn {

namespace {

std::size_t name_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

std::size_t RuleList::slot_of(std::string_view name) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t k = name_hash(name) & mask;; k = (k + 1) & mask) {
    const std::uint32_t at = slots_[k];
    if (at == 0 || rules_[at - 1].name == name) return k;
  }
}

const Rule* RuleList::find_indexed(std::string_view name) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t at = slots_[slot_of(name)];
  return at == 0 ? nullptr : &rules_[at - 1];
}

void RuleList::insert(Rule rule) {
  lengths_ |= std::uint64_t{1} << (rule.name.size() < 63 ? rule.name.size() : 63);
  if (!rule.name.empty()) {
    const auto first = static_cast<unsigned char>(rule.name[0]);
    first_bytes_[first >> 6] |= std::uint64_t{1} << (first & 63);
  }
  rules_.push_back(std::move(rule));
  if (2 * rules_.size() > slots_.size()) {
    reindex();
    return;
  }
  // A name already held keeps its first rule, as with a map's emplace.
  const std::size_t k = slot_of(rules_.back().name);
  if (slots_[k] == 0) slots_[k] = static_cast<std::uint32_t>(rules_.size());
}

void RuleList::reindex() {
  std::size_t n = 64;
  while (n < 2 * rules_.size()) n *= 2;
  slots_.assign(n, 0);
  for (std::size_t k = 0; k < rules_.size(); ++k) {
    const std::size_t at = slot_of(rules_[k].name);
    if (slots_[at] == 0) slots_[at] = static_cast<std::uint32_t>(k + 1);
  }
}

void RuleList::clear() {
  lengths_ = 0;
  for (std::uint64_t& w : first_bytes_) w = 0;
  slots_.clear();
  rules_.clear();
}

}  // namespace ryn
