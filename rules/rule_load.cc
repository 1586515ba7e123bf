// Rule files: comments and definitions read through the scanner into the
// rule list, every fault a fatal error positioned in the rule file.
#include "driver/diag.h"
#include "driver/run_state.h"
#include "driver/text.h"
#include "rules/rule.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Skips a comment whose '<' and '!' have been read. Its dashes must follow
// the '!' at once. Characters are read in steps of up to three, "-", "-",
// ">", and a step that fails starts over behind the character it read last,
// so "--->" inside a comment does not end it while "----->" does.
void rule_skip_comment(ryn_opt& opt) {
  const int a = token_getc(opt);
  const int b = token_getc(opt);
  if (a != '-' || b != '-') ryn_error(&opt, "Invalid html comment tag");
  for (;;) {
    int c = token_getc(opt);
    if (c == '-') {
      c = token_getc(opt);
      if (c == '-') {
        c = token_getc(opt);
        if (c == '>') return;
      }
    }
    if (c == TK_END) ryn_error(&opt, "EOF inside a comment");
  }
}

// Reads the formal parameter list after its '(' into `rule`.
void rule_read_formals(ryn_opt& opt, ryn_rule& rule) {
  for (;;) {
    // At the end of the text the previous token's text is taken, and the
    // separator check below reports the end.
    token_expect(TK_PARAM, opt);
    rule.params.push_back(token_text(opt));
    const int t = token_get(opt);
    if (t == ')') break;
    if (t != ',') ryn_error(&opt, "',' expected instead of '%s'", token_text(opt));
  }
  rule.nparams = static_cast<std::int32_t>(rule.params.size());
}

// Reads one definition whose '<' and name have been read.
void rule_read_definition(ryn_opt& opt) {
  ryn_rule rule;
  rule.name = token_text(opt);
  if (rule_find(opt) != nullptr) ryn_error(&opt, "Redefinition of rule '<%s>'", rule.name);
  int t = token_get(opt);
  if (t == '(') {
    rule_read_formals(opt, rule);
    t = token_get(opt);
  }
  if (t != '>') ryn_error(&opt, "'>' expected instead of '%s'", token_text(opt));
  token_expect('=', opt);
  rule_read_body(opt, rule);
  ryn_info(&opt, "Rule %s inserted.", rule.name);
  opt.run->rules.insert(std::move(rule));
}

}  // namespace

void rule_read_body(ryn_opt& opt, ryn_rule& rule) {
  int close;
  switch (token_get(opt)) {
    case '<':
      token_expect(TK_NAME, opt);
      rule.tag = token_text(opt);
      close = '>';
      break;
    case '[':
      close = ']';
      break;
    case '{':
      close = '}';
      break;
    default:
      ryn_error(&opt, "Invalid rule definition: '<', '[', '{', 'html' or 'text' expected");
  }
  // Every character up to the closing one is taken as it stands: quotes and
  // backslashes do not shield it.
  Str& body = rule.body;
  body.clear();
  for (;;) {
    const int c = token_getc(opt);
    if (c == TK_END) ryn_error(&opt, "EOF inside a tag");
    if (c == close) return;
    body.push_back(static_cast<char>(c));
    if (body.size() > kMaxBody) ryn_error(&opt, "'%c' expected", close);
  }
}

void rule_load(ryn_opt& opt) {
  // Rule files are never paragraph-wrapped.
  struct ParOff {
    ryn_opt& opt;
    bool saved;
    ~ParOff() { opt.par = saved; }
  } par_off{opt, opt.par};
  opt.par = false;
  ryn_text_load(opt);
  opt.par = par_off.saved;

  while (token_expect('<', opt) != TK_END) {
    const int t = token_get(opt);
    if (t == '!') {
      rule_skip_comment(opt);
      continue;
    }
    if (t != TK_NAME) ryn_error(&opt, "Name expected instead of '%s'", token_text(opt));
    rule_read_definition(opt);
  }
  if (opt.lines > 0) ryn_text_unload(opt);
}

}  // namespace ryn
