// The directive dispatcher and the statements of a group, the inclusions aside.
#include "directives/dire.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "directives/confine.h"
#include "directives/include.h"
#include "driver/diag.h"
#include "driver/output.h"
#include "driver/run_state.h"
#include "driver/text.h"
#include "expr/eval.h"
#include "expr/int_expr.h"
#include "expr/str_expr.h"
#include "scanner/token.h"

namespace ryn {
namespace {

struct Keyword {
  std::string_view name;
  void (*run)(ryn_opt&);
};

constexpr Keyword dire_table[] = {
    {"dec", dire_dec},       {"close", dire_close},   {"echo", dire_echo},
    {"inc", dire_inc},       {"inbody", dire_inbody}, {"inryn", dire_inryn},
    {"inhtml", dire_inhtml}, {"intext", dire_intext}, {"open", dire_open},
    {"var", dire_var},
};

const Keyword* dire_keyword(const Str& name) {
  for (const Keyword& k : dire_table)
    if (k.name == name) return &k;
  return nullptr;
}

void write_int(Output& out, std::int32_t v) { out.write(std::to_string(v)); }

// The integer variable named by the token that follows, for inc and dec;
// the token after the name is read.
ryn_sym& dire_counter(ryn_opt& opt) {
  token_expect(TK_NAME, opt);
  ryn_sym* sym = var_find(opt, token_text(opt));
  if (sym == nullptr) ryn_error(&opt, "'%s' is not a valid function or variable", token_text(opt));
  ryn_error_if(&opt, sym->type != SYM_INTEGER, "Type mismatch: %s expected", "integer");
  token_get(opt);
  return *sym;
}

// Writes `s` and a line feed to a file variable; a failed write is not reported.
void file_put_line(ryn_sym& file, const Str& s) {
  std::FILE* f = file.val.f.get();
  std::fwrite(s.data(), 1, s.size(), f);
  std::fputc('\n', f);
}

// The part of a string variable's value from position `r.first` through
// `r.last` (counted from 1) replaced by `text`.
void replace_range(ryn_sym& sym, const Range& r, const Str& text) {
  Str& value = sym.val.s;
  const std::size_t first = static_cast<std::size_t>(r.first - 1);
  const std::size_t count = static_cast<std::size_t>(r.last) - first;
  ryn_check_length(value.size() - count + text.size());
  // In place: a long string that takes many replacements is not copied
  // into a fresh block each time.
  value.replace(first, count, text);
}

}  // namespace

void dire_exec(ryn_opt& opt) {
  for (;;) {
    const int t = token_get(opt);
    if (t == '!') {
      // A comment runs to the end of its line.
      int c;
      do {
        c = token_getc(opt);
      } while (c != '\n' && c != TK_END);
      continue;
    }
    if (t == ';') continue;
    if (t == '>') return;
    if (t != TK_NAME) ryn_error(&opt, "Name expected instead of '%s'", token_text(opt));
    // Variables first: a variable named like a keyword hides the keyword.
    if (ryn_sym* sym = var_find(opt, token_text(opt))) {
      dire_assign(opt, *sym);
      return;
    }
    const Keyword* k = dire_keyword(token_text(opt));
    if (k == nullptr) ryn_error(&opt, "'%s' is not a valid function or variable", token_text(opt));
    k->run(opt);
    const char c = token_first(opt);
    if (c == ';') continue;
    if (c == '>') return;
    ryn_error(&opt, "'>' expected instead of '%s'", token_text(opt));
  }
}

void dire_assign(ryn_opt& opt, ryn_sym& sym) {
  Output& out = *opt.fout;
  const int t = token_get(opt);
  if (t == ';' || t == '>') {
    switch (sym.type) {
      case SYM_INTEGER:
        write_int(out, sym.val.i);
        return;
      case SYM_STRING:
        out.write(sym.val.s);
        return;
      case SYM_FILE: {
        RYN_ASSERT(opt.run, sym.val.f != NULL, "dire");
        expr_flush_output(opt);
        std::FILE* f = sym.val.f.get();
        for (int c = std::getc(f); c != EOF; c = std::getc(f)) {
          out.put(static_cast<char>(c));
          if (c == '\n') break;
        }
        return;
      }
      default:
        RYN_ASSERT(opt.run, 0, "dire");
    }
  }
  if (t == '=') {
    switch (sym.type) {
      case SYM_INTEGER:
        sym.val.i = int_eval(opt, ";>");
        return;
      case SYM_STRING:
        sym.val.s = str_eval(opt, ";>");
        return;
      case SYM_FILE:
        RYN_ASSERT(opt.run, sym.val.f != NULL, "dire");
        expr_flush_output(opt);
        do {
          file_put_line(sym, str_eval(opt, ",;>"));
        } while (token_first(opt) == ',');
        return;
      default:
        RYN_ASSERT(opt.run, 0, "dire");
    }
  }
  if (t == '[') {
    ryn_error_if(&opt, sym.type != SYM_STRING, "Type mismatch: %s expected", "string");
    const std::size_t length = sym.val.s.size();
    const Range r = range_eval(opt);
    token_expect('=', opt);
    const Str text = str_eval(opt, ";>");
    ryn_error_if(&opt, static_cast<std::size_t>(r.last) > length, "String index out of range: %i",
                 r.last);
    replace_range(sym, r, text);
    return;
  }
  ryn_error(&opt, "'>' expected instead of '%s'", token_text(opt));
}

void dire_echo(ryn_opt& opt) {
  Output& out = *opt.fout;
  for (;;) {
    const ryn_sym v = value_eval(opt, ",;>");
    if (v.type == SYM_INTEGER)
      write_int(out, v.val.i);
    else if (v.type == SYM_STRING)
      out.write(v.val.s);
    else
      RYN_ASSERT(opt.run, 0, "dire");
    if (token_first(opt) != ',') return;
    out.write(opt.html ? "&nbsp;" : " ");
  }
}

void dire_inc(ryn_opt& opt) {
  ryn_sym& sym = dire_counter(opt);
  sym.val.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(sym.val.i) + 1u);
}

void dire_dec(ryn_opt& opt) {
  ryn_sym& sym = dire_counter(opt);
  sym.val.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(sym.val.i) - 1u);
}

void dire_open(ryn_opt& opt) {
  token_expect(TK_NAME, opt);
  Str name = token_text(opt);
  token_expect('=', opt);
  const Str path = str_eval(opt, ",");
  const Str mode = str_eval(opt, ";>");
  const char* m = nullptr;
  if (mode == "r" || mode == "R")
    m = "r";
  else if (mode == "w" || mode == "W")
    m = "w";
  else if (mode == "a" || mode == "A")
    m = "a";
  if (m == nullptr) ryn_error(&opt, "Invalid file mode (r/w allowed): %s", mode);
  // The name is checked before the file is opened, so that a refused
  // statement has not already emptied a file opened for writing.
  var_check_room(opt, name);
  confine_check(opt, path);
  expr_flush_output(opt);
  ryn_sym sym;
  sym.name = std::move(name);
  sym.type = SYM_FILE;
  sym.val.f = ryn_open(&opt, path, m);
  var_define(opt, std::move(sym));
}

void dire_close(ryn_opt& opt) {
  token_expect(TK_NAME, opt);
  ryn_sym* sym = var_find(opt, token_text(opt));
  if (sym == nullptr) ryn_error(&opt, "'%s' is not a valid function or variable", token_text(opt));
  ryn_error_if(&opt, sym->type != SYM_FILE, "Type mismatch: %s expected", "file");
  expr_flush_output(opt);
  ryn_close(&opt, sym->val.f);
  const Str name = sym->name;
  var_delete(opt, name);
  token_get(opt);
}

void dire_var(ryn_opt& opt) {
  do {
    token_expect(TK_NAME, opt);
    Str name = token_text(opt);
    token_expect('=', opt);
    ryn_sym v = value_eval(opt, ",;>");
    v.name = std::move(name);
    var_define(opt, std::move(v));
  } while (token_first(opt) == ',');
}

}  // namespace ryn
