// The statements of directive groups in one table: each keyword, what it does
// to the sections of its text and what runs it. Declared here, where the
// skipper reads it; defined with the statements (directives/dire.cc).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/section.h"

namespace ryn {

/// What a statement does to the sections of its text.
enum class SectionEffect : std::uint8_t {
  /// Nothing: echo, let, inbody, ...
  None,
  /// Opens a section of `Statement::opens` (if, while).
  Opens,
  /// Begins the next part of the innermost section (elif, else).
  Continues,
  /// Closes the innermost section (end).
  Closes,
};

struct Statement {
  /// The keyword that begins it; a variable of the same name hides it.
  std::string_view keyword;
  /// Runs it, the keyword read: reads the statement up to its ';' or '>',
  /// which it leaves in the token text.
  void (*run)(Context&);
  SectionEffect effect = SectionEffect::None;
  /// The kind of section it opens, for SectionEffect::Opens.
  SectionKind opens = SectionKind::If;
};

/// The statement that `keyword` begins; null for none.
const Statement* statement_find(std::string_view keyword);

}  // namespace ryn
