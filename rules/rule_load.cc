// Rule files: comments and definitions read through the scanner into the
// rule list, every fault a fatal error positioned in the rule file.
#include "core/diag.h"
#include "core/rule_list.h"
#include "core/run_state.h"
#include "rules/rule.h"
#include "scanner/load.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// "EOF inside a comment" or, for a body, "EOF inside a tag": the end of the
// rule file inside what began at `at`.
[[noreturn, gnu::noinline]] void rule_eof_inside(const Context& cx, Cursor at, bool comment) {
  const auto began = [&](NoteList& notes) {
    notes.push_back(note_began(cx.run->notes, cx.file_name, at, comment ? "comment" : "tag"));
  };
  if (comment) fatal_noted(&cx, began, "EOF inside a comment");
  fatal_noted(&cx, began, "EOF inside a tag");
}

// Skips a comment whose '<', at `lt`, and '!' have been read. Its dashes must follow
// the '!' at once. Characters are read in steps of up to three, "-", "-",
// ">", and a step that fails starts over behind the character it read last,
// so "--->" inside a comment does not end it while "----->" does.
void rule_skip_comment(Context& cx, Cursor lt) {
  const int a = token_getc(cx);
  const int b = token_getc(cx);
  if (a != '-' || b != '-') fatal(&cx, "Invalid html comment tag");
  for (;;) {
    int c = token_getc(cx);
    if (c == '-') {
      c = token_getc(cx);
      if (c == '-') {
        c = token_getc(cx);
        if (c == '>') return;
      }
    }
    if (c == TK_END) rule_eof_inside(cx, lt, true);
  }
}

// Reads the formal parameter list after its '(' into `rule`.
void rule_read_formals(Context& cx, Rule& rule) {
  for (;;) {
    // At the end of the text the previous token's text is taken, and the
    // separator check below reports the end.
    token_expect(TK_PARAM, cx);
    rule.params.push_back(token_text(cx));
    const int t = token_get(cx);
    if (t == ')') break;
    if (t != ',') fatal(&cx, "',' expected instead of '%s'", token_text(cx));
  }
}

// Reads the body of a definition, the cursor standing after its '='; sets
// the rule's tag (tag bodies only) and body.
void rule_read_body(Context& cx, Rule& rule);

// Reads one definition whose '<', at `lt`, and name have been read.
void rule_read_definition(Context& cx, Cursor lt) {
  Rule rule;
  rule.name = token_text(cx);
  rule.file = *cx.file_name;
  rule.defined_at = lt;
  if (cx.run->rules.find(rule.name) != nullptr) fatal(&cx, "Redefinition of rule '<%s>'", rule.name);
  int t = token_get(cx);
  if (t == '(') {
    rule_read_formals(cx, rule);
    t = token_get(cx);
  }
  if (t != '>') fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
  token_expect('=', cx);
  rule_read_body(cx, rule);
  info(&cx, "Rule %s inserted.", rule.name);
  cx.run->rules.insert(std::move(rule));
}

void rule_read_body(Context& cx, Rule& rule) {
  int close;
  const int t = token_get(cx);
  // The opening '<', '[' or '{', a token of one byte.
  const Cursor opened{cx.cursor.line, cx.cursor.column - 1};
  switch (t) {
    case '<':
      token_expect(TK_NAME, cx);
      rule.tag = token_text(cx);
      close = '>';
      break;
    case '[':
      close = ']';
      break;
    case '{':
      close = '}';
      break;
    default:
      fatal(&cx, "Invalid rule definition: '<', '[', '{', 'html' or 'text' expected");
  }
  rule.body_at = cx.cursor;
  // Every character up to the closing one is taken as it stands: quotes and
  // backslashes do not shield it.
  Str& body = rule.body;
  body.clear();
  for (;;) {
    const int c = token_getc(cx);
    if (c == TK_END) rule_eof_inside(cx, opened, false);
    if (c == close) return;
    body.push_back(static_cast<char>(c));
    if (body.size() > kMaxBody) fatal(&cx, "'%c' expected", close);
  }
}

}  // namespace

void rule_free_all(Context& cx) {
  RuleView& rules = cx.run->rules;
  const Vec<Rule>& all = rules.oldest_first();
  for (auto it = all.rbegin(); it != all.rend(); ++it) info(&cx, "Rule %s deleted.", it->name);
  rules.clear();
}


void rule_load(Context& cx) {
  // Rule files are loaded as they stand, never paragraph-wrapped.
  text_load(cx);
  // A byte-order mark is no part of the first definition.
  if (text_has_bom(cx)) cx.cursor.column = static_cast<std::int32_t>(kUtf8Bom.size());

  while (token_expect('<', cx) != TK_END) {
    // A token of one byte, read on its line.
    const Cursor lt{cx.cursor.line, cx.cursor.column - 1};
    const int t = token_get(cx);
    if (t == '!') {
      rule_skip_comment(cx, lt);
      continue;
    }
    if (t != TK_NAME) fatal(&cx, "Name expected instead of '%s'", token_text(cx));
    rule_read_definition(cx, lt);
  }
  if (cx.lines > 0) text_unload(cx);
}

}  // namespace ryn
