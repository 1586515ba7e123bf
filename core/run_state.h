// The state of one run, shared by every context of it.
#pragma once

#include <cstdint>
#include <string>

#include "base/memory.h"
#include "base/message.h"
#include "core/depends.h"
#include "core/rule.h"
#include "core/variable.h"

namespace ryn {

class Output;
struct Context;

/// Nested passes (rule expansions and processed inclusions) go no deeper.
inline constexpr std::int32_t kMaxNesting = 1000;

/// The passes above the markup pass, which it reaches through the run: a
/// start tag that names a rule, and a directive group after its "<\\".
struct PassHooks {
  void (*rule_call)(Context& cx, const Rule& rule) = nullptr;
  void (*directive_group)(Context& cx) = nullptr;
};

struct RunState final : AbortFlush {
  /// Text of the last token read (at most 65535 bytes).
  Str token_text;
  /// The open-tag stack; its last element is the innermost open tag.
  Vec<Str> tag_stack;
  /// The rules loaded, shared by every context.
  RuleList rules;
  /// The variables the directives defined; never emptied between documents.
  VarTable vars;
  /// Depth of the expression being evaluated (parentheses, signs, conversions).
  std::int32_t expr_depth = 0;
  /// Depth of nested passes now running.
  std::int32_t nesting = 0;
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
  /// Where the markup pass hands rule calls and directive groups.
  PassHooks hooks;
  /// The folder the run started in, without links (empty if it could not be
  /// found); relative paths are read from it, as ryn never changes folder.
  std::string start_dir;
  /// From -s on: the files that documents name must lie inside start_dir.
  bool confined = false;

  /// Writes what every open output and file variable has buffered; used just
  /// before an abort.
  void flush_for_abort() noexcept override;
};

/// Counts one nested pass for as long as it lives.
class NestingLevel {
 public:
  explicit NestingLevel(RunState& run) : run_(run) { ++run_.nesting; }
  ~NestingLevel() { --run_.nesting; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  RunState& run_;
};

}  // namespace ryn
