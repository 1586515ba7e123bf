// Rules as data: one user-defined tag, and the list of the run's rules with
// an index by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/fast_paths.h"
#include "base/memory.h"
#include "base/shared_str.h"
#include "core/cursor.h"
#include "core/name_index.h"

namespace ryn {

/// Longest body a rule may have; one character more is an error.
inline constexpr std::size_t kMaxBody = 65534;

/// One piece of a rule's body as a call puts its expansion together: the
/// body's own bytes, a reference to a formal parameter, a reference that
/// names none, or a line end that starts the next line of the expansion.
struct RulePiece {
  enum class Kind : std::uint8_t { Text, Param, Unknown, LineEnd };
  Kind kind = Kind::Text;
  /// Text: the bytes copied as they stand; Param, Unknown: the reference
  /// with its sigil. Both as a place in the body.
  std::uint32_t from = 0;
  std::uint32_t size = 0;
  /// Param: the formal parameter it stands for.
  std::uint32_t param = 0;
};

/// One defined rule; a rule with a tag is a tag rule, one without a text rule.
struct Rule {
  Str name;
  /// Formal parameters in definition order, each with its '$' or '^'.
  Vec<Str> params;
  std::optional<Str> tag;
  /// Attribute text of a tag rule, or the text of a text rule.
  Str body;
  /// Where it was defined: the rule file, the '<' of the definition and the
  /// body's first byte (for the notes of -w). The name is a string of the
  /// rule's own, not shared: documents run side by side read the rules at
  /// once, and a shared name's count would be changed by all of them.
  Str file;
  Cursor defined_at;
  Cursor body_at;

  /// The body cut into pieces, in order, as RuleList::insert cuts it.
  Vec<RulePiece> pieces;
  /// The line ends among the pieces: the expansion has one line more.
  std::int32_t line_ends = 0;
  /// The last reference among the pieces (Param or Unknown), or -1.
  std::int32_t last_ref = -1;
  /// Whether some reference names no formal parameter: every call fails on it.
  bool unknown_ref = false;
  /// Whether the body's Text pieces hold a '<'.
  bool text_has_lt = false;
  /// Whether they hold neither a '<' nor a byte above 127.
  bool text_plain = true;
  /// Whether it is a text rule whose expansion is plain text when its
  /// values are: text_plain, and no reference names no formal parameter.
  bool plain_expansion = false;
  /// The bytes of its Text and LineEnd pieces, and how many Param pieces
  /// there are.
  std::uint32_t text_bytes = 0;
  std::uint32_t param_pieces = 0;

  /// The text of reference piece `k`, with its sigil.
  std::string_view ref_text(std::size_t k) const {
    return std::string_view(body).substr(pieces[k].from, pieces[k].size);
  }
};

/// The rules of the run, with an index by name. Names are unique in it.
class RuleList {
 public:
  RuleList() = default;
  // Not copied: a copy would try the original's rules first.
  RuleList(const RuleList&) = delete;
  RuleList& operator=(const RuleList&) = delete;

  /// The rule called `name`, or nullptr. A name whose length or first byte
  /// no rule has costs two table loads; the name of the rule found last
  /// (`last`, the reader's own) one compare; others one hash of the name and
  /// a probe of the index, and `last` becomes the rule found.
  const Rule* find(std::string_view name, const Rule*& last) const {
    if (kFastPaths && !might_hold(name)) [[likely]]
      return nullptr;
    return find_indexed(name, last);
  }
  /// Adds a rule whose name is not in the list yet; it becomes the newest.
  /// Rules already in the list stay in their order, but may move: a rule
  /// found before is not looked at again. Its body is cut into pieces here.
  void insert(Rule rule);
  /// Drops every rule.
  void clear();

  bool empty() const { return rules_.empty(); }
  /// The rules, oldest first.
  const Vec<Rule>& oldest_first() const { return rules_; }

 private:
  friend class RuleView;

  [[gnu::always_inline]] bool might_hold(std::string_view name) const {
    const std::size_t len = name.size() < 63 ? name.size() : 63;
    if (lengths_[len] == 0) return false;
    return name.empty() || first_bytes_[static_cast<unsigned char>(name[0])] != 0;
  }
  // Out of line, so that the filters in front of it are inlined.
  [[gnu::noinline]] const Rule* find_indexed(std::string_view name, const Rule*& last) const;

  Vec<Rule> rules_;
  NameIndex index_;
  // Filters in front of the index: lengths_[k] is set when a rule name has
  // k bytes (63 for 63 and more), first_bytes_[c] when one begins with c.
  // Byte tables, so that a test is one load on any machine word.
  std::uint8_t lengths_[64] = {};
  std::uint8_t first_bytes_[256] = {};
};

/// How a run reads a rule list: its own, or (for a document run on its own
/// beside others) the one of the command line, which nobody changes while it
/// is read. The rule the last lookup found is the reader's and is tried
/// first: a document most often calls the same rule many times in a row.
class RuleView {
 public:
  explicit RuleView(RuleList* list) : list_(list) { sync(); }
  RuleView(const RuleView&) = delete;
  RuleView& operator=(const RuleView&) = delete;

  /// The rule called `name`, or nullptr (see RuleList::find). The filters
  /// are the view's copy of the list's, so that a name no rule can have
  /// costs the same two table loads as there.
  const Rule* find(std::string_view name) const {
    if (kFastPaths && !might_hold(name)) [[likely]]
      return nullptr;
    return list_->find_indexed(name, last_found_);
  }
  bool empty() const { return list_->empty(); }
  const Vec<Rule>& oldest_first() const { return list_->oldest_first(); }

  /// Changes the list read: RuleList::insert and clear.
  void insert(Rule rule) {
    list_->insert(std::move(rule));
    sync();
  }
  void clear() {
    list_->clear();
    sync();
  }
  /// Reads `list` from now on; nobody changes it meanwhile.
  void read(RuleList* list) {
    list_ = list;
    sync();
  }

 private:
  [[gnu::always_inline]] bool might_hold(std::string_view name) const {
    const std::size_t len = name.size() < 63 ? name.size() : 63;
    if (lengths_[len] == 0) return false;
    return name.empty() || first_bytes_[static_cast<unsigned char>(name[0])] != 0;
  }
  // After a change of the list or of the list read; the rule found last
  // may have moved.
  void sync() {
    __builtin_memcpy(lengths_, list_->lengths_, sizeof lengths_);
    __builtin_memcpy(first_bytes_, list_->first_bytes_, sizeof first_bytes_);
    last_found_ = nullptr;
  }

  RuleList* list_;
  mutable const Rule* last_found_ = nullptr;
  std::uint8_t lengths_[64];
  std::uint8_t first_bytes_[256];
};

}  // namespace ryn
