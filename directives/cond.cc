// Conditions and loops. A part of a section that is not taken is skipped by
// the markup pass's skipper; at a loop's end the cursor goes back to just
// after its "while" and the condition is read again. The open sections are
// the text's own list, so nesting costs no recursion.
#include "directives/cond.h"

#include <string_view>

#include "core/diag.h"
#include "core/run_state.h"
#include "directives/loop.h"
#include "expr/str_expr.h"
#include "expr/var.h"
#include "markup/place.h"
#include "markup/skip.h"
#include "scanner/token.h"

namespace ryn {
namespace {

/// A loop's condition holds at most this often in one entry of the loop.
#ifdef RYN_FUZZ_LOOP_ROUNDS
// The fuzz build bounds loops lower, so that one input stays within the
// fuzzer's time limit; the message names the bound in force.
constexpr std::int32_t kMaxLoopRounds = RYN_FUZZ_LOOP_ROUNDS;
#else
constexpr std::int32_t kMaxLoopRounds = 16777216;
#endif

/// What ends each value of a condition: the end of the statement and the
/// characters of the operators.
constexpr std::string_view kCondSet = ";>=!<&|";

// What follows a structure keyword: the text runs on, or it is skipped up to
// a keyword of the innermost section.
struct Step {
  bool skip = false;
  SkipUntil until = SkipUntil::End;
  SkipFrom from = SkipFrom::Text;
};

constexpr Step kRun{};

// Skipping from just behind a statement's ending character: on in the group
// after ';', in the text after '>'.
Step skip_after_statement(const Context& cx, SkipUntil until) {
  return Step{true, until, token_first(cx) == ';' ? SkipFrom::Statement : SkipFrom::Text};
}

// Reads the next token if it is the character `c`; otherwise the cursor stays.
// Only a single character is looked at, so nothing else is read twice.
bool cond_next_is(Context& cx, char c) {
  const Cursor mark = cx.cursor;
  int d;
  do {
    d = token_getc(cx);
  } while (token_is_space(d));
  if (d == c) {
    cx.run->token_text.assign(1, c);
    return true;
  }
  cx.cursor = mark;
  return false;
}

// The character that ended a value makes no operator that may stand there.
// The cursor is just behind that character's token.
[[noreturn]] void cond_bad_operator(const Context& cx) { fatal(&cx, "'%c' expected", kCondSet[0]); }

enum class Compare { None, Eq, Ne, Lt, Le };

// The comparison that the character ending the left value begins, its
// second character read; None when it begins none.
Compare cond_compare(Context& cx) {
  switch (token_first(cx)) {
    case '=':
      if (!cond_next_is(cx, '=')) cond_bad_operator(cx);
      return Compare::Eq;
    case '!':
      if (!cond_next_is(cx, '=')) cond_bad_operator(cx);
      return Compare::Ne;
    case '<':
      return cond_next_is(cx, '=') ? Compare::Le : Compare::Lt;
    default:
      return Compare::None;
  }
}

enum class Join { End, And, Or };

// What the character ending a test makes: the end of the condition, "&&" or
// "||"; any other operator character is an error there.
Join cond_join(Context& cx) {
  switch (token_first(cx)) {
    case ';':
    case '>':
      return Join::End;
    case '&':
      if (cond_next_is(cx, '&')) return Join::And;
      break;
    case '|':
      if (cond_next_is(cx, '|')) return Join::Or;
      break;
    default:
      break;
  }
  cond_bad_operator(cx);
}

bool cond_truth(const Value& v) { return v.type == VarType::Integer ? v.i != 0 : !v.s.empty(); }

// Below zero, zero or above zero as `a` is less than, equal to or greater
// than `b`, both of one type: integers as signed numbers, strings byte by
// byte as unsigned bytes, a proper prefix being less.
int cond_order(const Value& a, const Value& b) {
  if (a.type == VarType::Integer) return (a.i > b.i) - (a.i < b.i);
  return std::string_view(a.s).compare(b.s);
}

// One test: an optional '!' for the whole test, a value, and optionally a
// comparison with a second value. `join` tells what follows it.
bool cond_test(Context& cx, Join& join) {
  const bool negate = cond_next_is(cx, '!');
  const Value left = value_eval(cx, kCondSet);
  const Compare op = cond_compare(cx);
  bool holds;
  if (op == Compare::None) {
    holds = cond_truth(left);
  } else {
    const Value right = value_eval(cx, kCondSet);
    if (right.type != left.type) fatal(&cx, "Type mismatch: %s expected", var_type_name(left.type));
    const int order = cond_order(left, right);
    switch (op) {
      case Compare::Eq: holds = order == 0; break;
      case Compare::Ne: holds = order != 0; break;
      case Compare::Lt: holds = order < 0; break;
      default: holds = order <= 0; break;
    }
  }
  join = cond_join(cx);
  return holds != negate;
}

// A condition up to and including its ';' or '>'. Every value is read, and
// so evaluated, left to right, whatever the outcome; "&&" binds tighter
// than "||".
bool cond_eval(Context& cx) {
  bool any = false;
  bool all = true;
  for (;;) {
    Join join = Join::End;
    const bool holds = cond_test(cx, join);
    all = all && holds;
    if (join == Join::And) continue;
    any = any || all;
    if (join == Join::End) return any;
    all = true;
  }
}

// Reads the token that ends a keyword statement, which must be ';' or '>'.
void cond_statement_end(Context& cx) {
  token_get(cx);
  const char c = token_first(cx);
  if (c != ';' && c != '>') fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
}

// The innermost section, for an elif or an else (`word`): an if section
// whose else has not been reached yet.
Section& cond_if_section(Context& cx, const char* word) {
  if (cx.sections.empty() || cx.sections.back().kind != SectionKind::If)
    fatal(&cx, "'%s' without 'if'", word);
  Section& s = cx.sections.back();
  if (s.after_else) fatal(&cx, "'%s' after 'else'", word);
  return s;
}

// A loop's condition, read when the loop is entered and after each end.
Step cond_loop(Context& cx) {
  const bool holds = cond_eval(cx);
  Section& s = cx.sections.back();
  if (!holds) {
    s.finished = true;
    return skip_after_statement(cx, SkipUntil::End);
  }
  if (s.rounds == kMaxLoopRounds) {
    fatal_at(cx, s.opened, "Loop repeated too often: maximum is %i", kMaxLoopRounds);
  }
  ++s.rounds;
  return kRun;
}

Step cond_if(Context& cx) {
  const Cursor at = cx.cursor;
  const bool holds = cond_eval(cx);
  Section s{SectionKind::If, at, holds};
  cx.sections.push_back(s);
  return holds ? kRun : skip_after_statement(cx, SkipUntil::Part);
}

Step cond_elif(Context& cx) {
  // After a part that was taken, the condition is skipped unread.
  if (cond_if_section(cx, "elif").taken) return Step{true, SkipUntil::End, SkipFrom::InStatement};
  const bool holds = cond_eval(cx);
  if (!holds) return skip_after_statement(cx, SkipUntil::Part);
  cx.sections.back().taken = true;
  return kRun;
}

Step cond_else(Context& cx) {
  Section& s = cond_if_section(cx, "else");
  s.after_else = true;
  const bool skip = s.taken;
  s.taken = true;
  cond_statement_end(cx);
  return skip ? skip_after_statement(cx, SkipUntil::End) : kRun;
}

// The next round of a for loop runs its text again from its start, the
// group there going on as it did behind the statement; after the last one
// the text goes on behind the end.
Step cond_next_round(Context& cx, Section& s) {
  LoopRounds& r = *s.rounds_of;
  ++r.round;
  if (!loop_assign(cx, r)) {
    cx.sections.pop_back();
    return kRun;
  }
  // As for a while loop, the place stays where the written bytes left it.
  cx.cursor = r.body;
  cx.run->token_text.assign(1, r.ending);
  return kRun;
}

Step cond_end(Context& cx) {
  if (cx.sections.empty()) fatal(&cx, "'end' without 'if' or 'while'");
  const Cursor end = cx.cursor;
  cond_statement_end(cx);
  Section& s = cx.sections.back();
  if (s.kind == SectionKind::If || s.finished) {
    section_close(cx.sections, end);
    return kRun;
  }
  if (s.kind == SectionKind::For) return cond_next_round(cx, s);
  // Inside a tag or raw text the place stays where the written bytes left
  // it: the loop's text goes on from there.
  cx.cursor = s.opened;
  return cond_loop(cx);
}

Step cond_while(Context& cx) {
  Section s{SectionKind::While, cx.cursor};
  cx.sections.push_back(s);
  return cond_loop(cx);
}

Step cond_for(Context& cx) {
  Section s{SectionKind::For, cx.cursor};
  s.rounds_of = loop_read(cx);
  const bool any = loop_assign(cx, *s.rounds_of);
  s.finished = !any;
  cx.sections.push_back(std::move(s));
  return any ? kRun : skip_after_statement(cx, SkipUntil::End);
}

// Goes on from the step of a keyword: each skip stops at a keyword of the
// innermost section, which is run in turn, until the text runs on.
void cond_run(Context& cx, Step step) {
  while (step.skip) {
    // The skip stops at an end, or at the next part of an if: an else, or
    // an elif with its condition.
    const Statement& at = markup_skip(cx, step.until, step.from);
    if (at.effect == SectionEffect::Closes)
      step = cond_end(cx);
    else if (at.run == dire_else)
      step = cond_else(cx);
    else
      step = cond_elif(cx);
  }
}

}  // namespace

void dire_if(Context& cx) { cond_run(cx, cond_if(cx)); }

void dire_elif(Context& cx) { cond_run(cx, cond_elif(cx)); }

void dire_else(Context& cx) { cond_run(cx, cond_else(cx)); }

void dire_end(Context& cx) { cond_run(cx, cond_end(cx)); }

void dire_while(Context& cx) { cond_run(cx, cond_while(cx)); }

void dire_for(Context& cx) { cond_run(cx, cond_for(cx)); }

}  // namespace ryn
