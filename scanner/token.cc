// Tokens: names, string literals, parameter references and single characters.
#include "scanner/token.h"

#include "driver/diag.h"

namespace ryn {

void token_ungetc(int c, ryn_opt& opt) {
  (void)c;  // the line still holds the character read there
  if (opt.cc > 0) {
    --opt.cc;
    return;
  }
  RYN_ASSERT(opt.run, opt.cl > opt.first, "token");
  --opt.cl;
  opt.cc = static_cast<std::int32_t>(opt.line(opt.cl).size());
}

namespace {

// Reads the rest of a name whose first character (or sigil) is in the token
// text. A name never spans lines, so the run is taken from the current line
// at once; the cursor ends just behind it, on the line end if it ends there.
void token_name(ryn_opt& opt) {
  if (opt.cl >= opt.lines) return;
  Str& text = opt.run->token_text;
  const Str& l = opt.line(opt.cl);
  const std::size_t i = static_cast<std::size_t>(opt.cc);
  std::size_t j = i;
  while (j < l.size() && token_is_name_char(static_cast<unsigned char>(l[j]))) ++j;
  const std::size_t room = kMaxToken - text.size();
  if (j - i > room) {
    text.append(l, i, room);
    opt.cc = static_cast<std::int32_t>(i + room + 1);  // just behind the first dropped character
    ryn_warning(&opt, "Name too long");
  } else {
    text.append(l, i, j - i);
  }
  opt.cc = static_cast<std::int32_t>(j);
}

int token_string(int q, ryn_opt& opt) {
  Str& text = opt.run->token_text;
  text.clear();
  bool warned = false;
  for (;;) {
    int c = token_getc(opt);
    if (c == TK_END) {
      ryn_warning(&opt, "EOF inside a string");
      return TK_END;
    }
    if (c == q) return TK_STRING;
    if (c == '\\') {
      c = token_getc(opt);
      if (c == TK_END) {
        ryn_warning(&opt, "EOF inside a string");
        return TK_END;
      }
      if (c == 'n')
        c = '\n';
      else if (c == 't')
        c = '\t';
    }
    if (text.size() < kMaxToken) {
      text.push_back(static_cast<char>(c));
    } else if (!warned) {
      ryn_warning(&opt, "String too long");
      warned = true;
    }
  }
}

}  // namespace

int token_get(ryn_opt& opt) {
  int c;
  do {
    c = token_getc(opt);
  } while (token_is_space(c));
  if (c == TK_END) return TK_END;
  Str& text = opt.run->token_text;
  text.assign(1, static_cast<char>(c));
  if (c == '"' || c == '\'') return token_string(c, opt);
  if (c == '$' || c == '^') {
    token_name(opt);
    return TK_PARAM;
  }
  if (token_is_name_char(c)) {
    token_name(opt);
    return TK_NAME;
  }
  return c;
}

int token_expect(int kind, ryn_opt& opt) {
  int t = token_get(opt);
  if (t == kind || t == TK_END) return t;
  const Str& text = opt.run->token_text;
  switch (kind) {
    case TK_PARAM:
      ryn_error(&opt, "Parameter expected instead of '%s'", text);
    case TK_NAME:
      ryn_error(&opt, "Name expected instead of '%s'", text);
    case TK_STRING:
      ryn_error(&opt, "String expected instead of '%s'", text);
    default:
      ryn_error(&opt, "'%c' expected instead of '%s'", kind, text);
  }
}

}  // namespace ryn
