// The state of one run, shared by every context of it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/file.h"
#include "base/memory.h"
#include "base/message.h"
#include "core/context.h"
#include "core/depends.h"
#include "core/file_cache.h"
#include "core/lines.h"
#include "core/notes.h"
#include "core/rule_list.h"
#include "core/variable.h"

namespace ryn {

class Output;
struct RuleCallBuffers;

/// Nested passes (rule expansions and processed inclusions) go no deeper.
inline constexpr std::int32_t kMaxNesting = 1000;

/// The names of the open tags, innermost last, kept one after the other in
/// one buffer: a push or a pop allocates nothing once the stack has been as
/// deep before.
class TagStack {
 public:
  bool empty() const { return starts_.empty(); }
  std::size_t size() const { return starts_.size(); }
  /// The innermost name; the stack must not be empty.
  std::string_view top() const {
    return std::string_view(bytes_.data() + starts_.back(), used_ - starts_.back());
  }
  void push(std::string_view name) {
    if (name.size() > bytes_.size() - used_) grow(name.size());
    mem_copy_short(bytes_.data() + used_, name.data(), name.size());
    starts_.push_back(used_);
    used_ += name.size();
  }
  /// The name `k` places from the bottom (0 is the outermost).
  std::string_view at(std::size_t k) const {
    const std::size_t to = k + 1 < starts_.size() ? starts_[k + 1] : used_;
    return std::string_view(bytes_.data() + starts_[k], to - starts_[k]);
  }
  /// Keeps the `n` outermost names.
  void resize(std::size_t n) {
    if (n < starts_.size()) used_ = starts_[n];
    starts_.resize(n);
  }
  /// Drops the innermost name; the stack must not be empty.
  void pop() {
    used_ = starts_.back();
    starts_.pop_back();
  }

  /// While an XML document is processed, the names from this place up were
  /// opened by it, and those below it by documents of other markup, which
  /// are reported by their rules when left open. Set where the document
  /// begins and lowered by its pops (tag_pop); 0 outside such a document,
  /// whose end empties the stack.
  std::size_t xml_from = 0;

 private:
  void grow(std::size_t n) { bytes_.resize(std::max(2 * bytes_.size(), used_ + std::max(n, std::size_t{64}))); }

  // The names fill the first `used_` bytes; the rest is room.
  Str bytes_;
  std::size_t used_ = 0;
  // Where each name begins, outermost first.
  Vec<std::size_t> starts_;
};

/// How many line buffers of ended contexts the run keeps for reuse.
inline constexpr std::size_t kSpareLineTables = 64;

struct RunState final : AbortFlush {
  /// Text of the last token read (at most 65535 bytes).
  Str token_text;
  /// The open-tag stack.
  TagStack tag_stack;
  /// The rules loaded by the command line, when this run loads its own.
  RuleList rule_list;
  /// The rules read, shared by every context: rule_list, or for a document
  /// run on its own the list of the command line's run.
  RuleView rules{&rule_list};
  /// The variables the directives defined; never emptied between documents.
  VarTable vars;
  /// Depth of the expression being evaluated (parentheses, signs, conversions).
  std::int32_t expr_depth = 0;
  /// Depth of nested passes now running.
  std::int32_t nesting = 0;
  /// Depth of the directive groups now running inside tags or raw text (-a),
  /// each inside the one before it (through its inclusions and rule calls).
  std::int32_t place_depth = 0;
  /// The string literal last warned of as never closed: the bytes of the
  /// line it opens on and its opening quote there. An attempt that fails
  /// reads it again, and so does the one after it: one literal, one warning.
  const char* unclosed_string_line = nullptr;
  Cursor unclosed_string_at;
  /// When set, every message printed is also appended here (so that a
  /// scan repeated over the same text can print its messages again).
  std::string* message_record = nullptr;
  /// The output of the document being processed, flushed before an abort.
  Output* output = nullptr;
  /// The folders of -I, in order: where inclusions not found from the working
  /// folder are looked up.
  Vec<Str> include_path;
  /// What the outputs were built from, for the dependency file of -M.
  Depends deps;
  /// The bytes of files included so far, for the inclusions that follow.
  FileCache file_cache;
  /// The files whose header a statement has read, with the offset where
  /// their body begins: an inhtml of one of them copies its body alone.
  std::unordered_map<Str, std::size_t, PathHash, std::equal_to<Str>,
                     CheckedAllocator<std::pair<const Str, std::size_t>>>
      header_bodies;
  /// What the notes of -w need, kept while it is on.
  NoteState notes;
  /// The folder the run started in (-1 if it could not be opened): from -s
  /// on, the paths that documents name are read from it.
  FileDescriptor start_folder;
  /// From -s on: the files that documents name must lie inside start_folder.
  bool confined = false;
  /// The scratch buffers of rule calls, a type of rules/, which alone makes
  /// and uses them (at the first call that needs them); held here so that
  /// they live as long as the run and a call allocates nothing for them.
  std::unique_ptr<RuleCallBuffers, void (*)(RuleCallBuffers*)> rule_call_buffers{nullptr, nullptr};
  /// Line buffers that ended contexts left for the next ones: the first
  /// `spare_count` slots hold them (a fixed number of slots, made at once, so
  /// that handing one back never allocates).
  Vec<LineTable> spare_lines;
  std::size_t spare_count = 0;

  RunState() : spare_lines(kSpareLineTables) {}

  /// Writes what every open output and file variable has buffered; used just
  /// before an abort.
  void flush_for_abort() noexcept override;
};

/// Counts one level of a nesting for as long as it lives. `Depth` is the
/// run's count of that nesting and `Max` its bound: entering level Max + 1
/// calls `TooDeep(cx, args...)`, the fatal error of that nesting, which is out
/// of line (the guard's frame is live once per level). Each nesting names its
/// guard with a `using`: NestingLevel below, ExprLevel (expr/eval.h), the
/// groups inside tags (markup/place.cc).
template <std::int32_t RunState::*Depth, std::int32_t Max, auto TooDeep>
class DepthGuard {
 public:
  template <class... Args>
  explicit DepthGuard(const Context& cx, const Args&... args) : depth_(cx.run->*Depth) {
    if (depth_ >= Max) TooDeep(cx, args...);
    ++depth_;
  }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  std::int32_t& depth_;
};

/// What a nested pass is: a rule expansion or a processed inclusion.
enum class NestingOf { Rule, File };

/// The fatal "Rule <%s> nested too deeply: maximum is %i" or "File '%s'
/// nested too deeply: maximum is %i", with the rule's name or the file's path.
[[noreturn, gnu::noinline]] void nesting_too_deep(const Context& cx, NestingOf of, std::string_view name);

/// Counts one nested pass for as long as it lives, `NestingLevel level(cx,
/// NestingOf::Rule, name)`: one bound holds for rules and files, and entering
/// level 1001 is nesting_too_deep, positioned at `cx`.
using NestingLevel = DepthGuard<&RunState::nesting, kMaxNesting, nesting_too_deep>;

}  // namespace ryn
