// Rule calls: the actual parameters, their substitution into the body, and
// the expansion processed (text rules) or written as a start tag (tag rules).
#include "driver/diag.h"
#include "driver/output.h"
#include "driver/run_state.h"
#include "markup/process.h"
#include "rules/rule.h"
#include "rules/tags.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// The size of the line table that an expansion reaching the last line
// number would need: one 8-byte slot per line number.
constexpr std::int32_t kLineTableBytes = kMaxLines * 8;

// A parameter reference runs over ASCII letters and digits only.
bool is_ref_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The characters that substitution looks at; all others are copied as they stand.
bool is_expand_special(char c) { return c == '\n' || c == '$' || c == '^' || c == '"' || c == '\''; }

// Stores `line` as the next line of the expansion and starts a new one.
void store_line(ryn_opt& xopt, Str& line) {
  if (xopt.lines + 1 >= kMaxLines) {
    xopt.cl = kMaxLines - 1;
    ryn_error(&xopt, "Allocation error [%i bytes]", kLineTableBytes);
  }
  xopt.push_line(std::move(line));
  line = Str();
  xopt.cl = xopt.lines;
}

void append_checked(Str& line, std::string_view s) {
  if (s.size() > kMaxLineBytes - line.size())
    ryn_error(nullptr, "Allocation error [%i bytes]", line.size() + s.size());
  line.append(s);
}

// The actual value of the reference `ref`, or a fatal error when no formal
// parameter has its text.
// A reference is a token of the body: its text stays in the token text,
// where a message about the end of the expansion may show it.
const Str& actual_of(ryn_opt& xopt, const ryn_rule& rule, const Vec<Str>& actuals,
                     std::string_view ref) {
  xopt.run->token_text.assign(ref);
  for (std::size_t k = 0; k < rule.params.size(); ++k)
    if (rule.params[k] == ref) return actuals[k];
  ryn_error(&xopt, "Invalid actual parameter: '%s'", ref);
}

}  // namespace

Vec<Str> rule_read_actuals(const ryn_rule& rule, ryn_opt& opt) {
  Vec<Str> actuals;
  if (rule.nparams == 0) return actuals;
  // At the end of the text each check below meets TK_END and shows the
  // previous token's text.
  token_expect('(', opt);
  for (;;) {
    int t = token_get(opt);
    if (t != TK_NAME && t != TK_STRING)
      ryn_error(&opt, "Invalid actual parameter: '%s'", token_text(opt));
    actuals.push_back(token_text(opt));
    t = token_get(opt);
    if (t == ')') break;
    if (t != ',') ryn_error(&opt, "',' expected instead of '%s'", token_text(opt));
  }
  if (actuals.size() != rule.params.size()) ryn_error(&opt, "Wrong number of actual parameters");
  return actuals;
}

void rule_expand(ryn_opt& xopt, const ryn_rule& rule, const Vec<Str>& actuals) {
  const Str& body = rule.body;
  const std::size_t n = body.size();
  Str line;
  bool in_quotes = false;
  char quote = 0;
  xopt.cl = xopt.lines;
  std::size_t i = 0;
  while (i < n) {
    // Characters other than line ends, sigils and quotes go over in runs.
    std::size_t j = i;
    while (j < n && !is_expand_special(body[j])) ++j;
    if (j > i) {
      append_checked(line, std::string_view(body.data() + i, j - i));
      i = j;
      if (i == n) break;
    }
    const char c = body[i];
    // A backslash in the body shields the quote or sigil right after it;
    // it stays in the expansion itself.
    const bool shielded = i > 0 && body[i - 1] == '\\';
    if (c == '\n' && !in_quotes) {
      store_line(xopt, line);
      ++i;
      continue;
    }
    if (!shielded && (c == '$' || (c == '^' && !in_quotes))) {
      j = i + 1;
      while (j < n && is_ref_char(body[j])) ++j;
      const std::string_view ref(body.data() + i, j - i);
      append_checked(line, actual_of(xopt, rule, actuals, ref));
      i = j;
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
    append_checked(line, std::string_view(&c, 1));
    ++i;
  }
  store_line(xopt, line);
}

namespace {

// The cold paths of a call stay out of its frame, which is live once per
// level of nesting.
[[gnu::noinline]] void rule_announce(const ryn_opt& opt, const ryn_rule& rule) {
  ryn_info(&opt, "Applying rule <%s>", rule.name);
}

[[noreturn, gnu::noinline]] void rule_nested_too_deeply(const ryn_opt& opt, const ryn_rule& rule) {
  ryn_error(&opt, "Rule <%s> nested too deeply: maximum is %i", rule.name, kMaxNesting);
}

// Reads the call's actual parameters from `opt` and expands the body into
// `xopt`; the actual parameters are released on return.
[[gnu::noinline]] void rule_fill(ryn_opt& xopt, const ryn_rule& rule, ryn_opt& opt) {
  rule_expand(xopt, rule, rule_read_actuals(rule, opt));
}

[[gnu::noinline]] void rule_apply_tag(ryn_opt& opt, const ryn_rule& rule, ryn_opt& xopt) {
  Output& out = *opt.fout;
  out.put('<');
  out.write(*rule.tag);
  rule_param_push(opt, opt.run->tag_stack, *rule.tag);
  rule_fill(xopt, rule, opt);
  // The lines are joined with nothing between them.
  for (const Str& l : xopt.text) out.write(l);
  xopt.clear_lines();
  tag_copy_rest(opt);
  out.put('>');
}

}  // namespace

void rule_apply(ryn_opt& opt, const ryn_rule& rule) {
  // The expansion is numbered from the line on which the call's name ends,
  // and shows the column behind the name while it is being built.
  ryn_opt xopt = opt.child();
  xopt.first = opt.cl;
  xopt.lines = opt.cl;
  rule_announce(opt, rule);
  if (rule.tag) {
    rule_apply_tag(opt, rule, xopt);
    return;
  }
  if (opt.run->nesting >= kMaxNesting) rule_nested_too_deeply(opt, rule);
  rule_fill(xopt, rule, opt);
  xopt.cl = xopt.first;
  xopt.cc = 0;
  {
    NestingLevel level(*opt.run);
    ryn_process(xopt);
  }
  xopt.clear_lines();
  tag_copy_rest(opt);
}

}  // namespace ryn
