// Rule calls: the actual parameters, their substitution into the body, and
// the expansion processed (text rules) or written as a start tag (tag rules).
#include "base/output.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "markup/process.h"
#include "markup/tags.h"
#include "rules/rule.h"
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
struct ExpandSpecials {
  bool is[256] = {};
  constexpr ExpandSpecials() {
    for (const char c : {'\n', '$', '^', '"', '\''}) is[static_cast<unsigned char>(c)] = true;
  }
};
constexpr ExpandSpecials kExpandSpecials;
bool is_expand_special(char c) { return kExpandSpecials.is[static_cast<unsigned char>(c)]; }

// Ends the line being built in the store of `xcx` and starts a new one.
void expansion_store_line(Context& xcx) {
  if (xcx.lines + 1 >= kMaxLines) {
    xcx.cursor.line = kMaxLines - 1;
    fatal_alloc(&xcx, kLineTableBytes);
  }
  LineStore& store = xcx.store();
  xcx.push_kept_line(store.take(store.open().size()));
  xcx.cursor.line = xcx.lines;
}

[[gnu::always_inline]] inline void append_checked(LineStore& line, std::string_view s) {
  const std::size_t held = line.open_size();
  if (s.size() > kMaxLineBytes - held) mem_fail(held + s.size());
  line.append(s);
}

// The actual parameters of the call being expanded: their bytes one after
// the other, and where each ends. They live in the run, so that a call
// allocates nothing for them; they are read and used up before the
// expansion is processed, so nested calls never meet them.
struct Actuals {
  const Str& bytes;
  const Vec<std::size_t>& ends;
  std::size_t size() const { return ends.size(); }
  std::string_view operator[](std::size_t k) const {
    const std::size_t from = k == 0 ? 0 : ends[k - 1];
    return std::string_view(bytes.data() + from, ends[k] - from);
  }
};

// The actual value of the reference `ref`, or a fatal error when no formal
// parameter has its text.
// A reference is a token of the body: its text stays in the token text,
// where a message about the end of the expansion may show it.
std::string_view actual_of(Context& xcx, const Rule& rule, const Actuals& actuals,
                           std::string_view ref) {
  xcx.run->token_text.assign(ref);
  for (std::size_t k = 0; k < rule.params.size(); ++k)
    if (std::string_view(rule.params[k]) == ref) return actuals[k];
  fatal(&xcx, "Invalid actual parameter: '%s'", ref);
}

// The common call: its whole list of actual parameters on the line at the
// cursor, names and string literals without backslashes, blanks between
// them. Reads it into `bytes` and `ends` with the effects of the token reads
// of rule_read_actuals (the cursor behind the ')', ")" the token text) and
// returns true; any other form gives false with nothing changed.
bool rule_read_actuals_on_line(Context& cx, Str& bytes, Vec<std::size_t>& ends) {
  if (cx.cursor.line >= cx.lines) return false;
  const std::string_view l = cx.line(cx.cursor.line);
  const std::size_t n = l.size();
  auto i = static_cast<std::size_t>(cx.cursor.column);
  auto blanks = [&] {
    while (i < n && token_is_space(static_cast<unsigned char>(l[i]))) ++i;
  };
  blanks();
  if (i == n || l[i] != '(') return false;
  ++i;
  for (;;) {
    blanks();
    if (i == n) return false;
    const char c = l[i];
    std::size_t from, to;
    if (token_is_name_char(static_cast<unsigned char>(c))) {
      from = i;
      while (i < n && token_is_name_char(static_cast<unsigned char>(l[i]))) ++i;
      to = i;
    } else if (c == '"' || c == '\'') {
      from = ++i;
      while (i < n && l[i] != c && l[i] != '\\') ++i;
      if (i == n || l[i] != c) return false;
      to = i++;
    } else {
      return false;
    }
    if (to - from >= kMaxToken) return false;
    blanks();
    if (i == n || (l[i] != ')' && l[i] != ',')) return false;
    bytes.append(l.data() + from, to - from);
    ends.push_back(bytes.size());
    if (l[i++] == ')') break;
  }
  Str& text = cx.run->token_text;
  text.clear();
  text.push_back(')');
  cx.cursor.column = static_cast<std::int32_t>(i);
  return true;
}

// Reads the actual parameters of a call of `rule` from `cx` into the run's
// call buffers; none when the rule has no formal parameters.
Actuals rule_read_actuals(const Rule& rule, Context& cx) {
  Str& bytes = cx.run->call_actuals;
  Vec<std::size_t>& ends = cx.run->call_actual_ends;
  bytes.clear();
  ends.clear();
  const Actuals actuals{bytes, ends};
  if (rule.params.empty()) return actuals;
  if (rule_read_actuals_on_line(cx, bytes, ends)) {
    if (actuals.size() != rule.params.size()) fatal(&cx, "Wrong number of actual parameters");
    return actuals;
  }
  bytes.clear();
  ends.clear();
  // At the end of the text each check below meets TK_END and shows the
  // previous token's text.
  token_expect('(', cx);
  for (;;) {
    int t = token_get(cx);
    if (t != TK_NAME && t != TK_STRING)
      fatal(&cx, "Invalid actual parameter: '%s'", token_text(cx));
    bytes.append(token_text(cx));
    ends.push_back(bytes.size());
    t = token_get(cx);
    if (t == ')') break;
    if (t != ',') fatal(&cx, "',' expected instead of '%s'", token_text(cx));
  }
  if (actuals.size() != rule.params.size()) fatal(&cx, "Wrong number of actual parameters");
  return actuals;
}

// Puts `actuals` in place of the references in the rule's body and appends
// the result, split at the line ends outside quotes, as lines of `xcx` from
// its line `lines` on. Messages show the line being built.
void rule_expand(Context& xcx, const Rule& rule, const Actuals& actuals) {
  const Str& body = rule.body;
  const std::size_t n = body.size();
  LineStore& line = xcx.store();
  bool in_quotes = false;
  char quote = 0;
  xcx.cursor.line = xcx.lines;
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
      expansion_store_line(xcx);
      ++i;
      continue;
    }
    if (!shielded && (c == '$' || (c == '^' && !in_quotes))) {
      j = i + 1;
      while (j < n && is_ref_char(body[j])) ++j;
      const std::string_view ref(body.data() + i, j - i);
      append_checked(line, actual_of(xcx, rule, actuals, ref));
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
  expansion_store_line(xcx);
}

// The cold paths of a call stay out of its frame, which is live once per
// level of nesting.
[[gnu::noinline]] void rule_announce(const Context& cx, const Rule& rule) {
  info(&cx, "Applying rule <%s>", rule.name);
}

[[noreturn, gnu::noinline]] void rule_nested_too_deeply(const Context& cx, const Rule& rule) {
  fatal(&cx, "Rule <%s> nested too deeply: maximum is %i", rule.name, kMaxNesting);
}

// Reads the call's actual parameters from `cx` and expands the body into
// `xcx`; the actual parameters are released on return.
[[gnu::noinline]] void rule_fill(Context& xcx, const Rule& rule, Context& cx) {
  rule_expand(xcx, rule, rule_read_actuals(rule, cx));
}

[[gnu::noinline]] void rule_apply_tag(Context& cx, const Rule& rule, Context& xcx) {
  Output& out = *cx.out;
  out.put('<');
  out.write(*rule.tag);
  rule_fill(xcx, rule, cx);
  // The lines are joined with nothing between them.
  int last = 0;
  for (std::int32_t l = xcx.first; l < xcx.lines; ++l) {
    const std::string_view line = xcx.line(l);
    out.write(line);
    if (!line.empty()) last = static_cast<unsigned char>(line.back());
  }
  if (const int rest = tag_copy_rest(cx); rest != 0) last = rest;
  out.put('>');
  // Under HTML5 markup a start tag written closed by "/>" opens nothing, as
  // a plain one does.
  if (last == '/' && cx.html5_markup()) return;
  tag_push(cx, *rule.tag);
}

}  // namespace

void rule_apply(Context& cx, const Rule& rule) {
  // The expansion is numbered from the line on which the call's name ends,
  // and shows the column behind the name while it is being built.
  Context xcx = cx.child();
  xcx.first = cx.cursor.line;
  xcx.lines = cx.cursor.line;
  rule_announce(cx, rule);
  if (rule.tag) {
    rule_apply_tag(cx, rule, xcx);
    return;
  }
  if (cx.run->nesting >= kMaxNesting) rule_nested_too_deeply(cx, rule);
  rule_fill(xcx, rule, cx);
  xcx.cursor = Cursor{xcx.first, 0};
  // Under -n the expansion stands inline: no line end after its last line.
  xcx.final_line_end = !cx.inline_rules;
  {
    NestingLevel level(*cx.run);
    markup_process(xcx);
  }
  // The expansion's lines go with xcx.
  tag_copy_rest(cx);
}

}  // namespace ryn
