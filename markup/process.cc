// The markup pass and its copy routines.
#include "markup/process.h"

#include <cstring>

#include "directives/dire.h"
#include "driver/diag.h"
#include "driver/output.h"
#include "rules/tags.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Writes a byte of 128 to 255 as its HTML character reference (ISO 8859-1).
void write_entity(Output& out, unsigned char c) {
  switch (c) {
    case 0xA3: out.write("&pound;"); return;
    case 0xA7: out.write("&sect;"); return;
    case 0xB0: out.write("&deg;"); return;
    case 0xE0: out.write("&agrave;"); return;
    case 0xE7: out.write("&ccedil;"); return;
    case 0xE8: out.write("&egrave;"); return;
    case 0xE9: out.write("&eacute;"); return;
    case 0xEC: out.write("&igrave;"); return;
    case 0xF2: out.write("&ograve;"); return;
    case 0xF9: out.write("&ugrave;"); return;
    default: break;
  }
  char ref[8] = {'&', '#', static_cast<char>('0' + c / 100), static_cast<char>('0' + c / 10 % 10),
                 static_cast<char>('0' + c % 10), ';'};
  out.write(std::string_view(ref, 6));
}

// An end tag in text mode: read and dropped, never matched.
void end_tag_drop(ryn_opt& opt) {
  int t = token_get(opt);
  if (t == '>') return;
  if (t != TK_NAME) ryn_error(&opt, "Name expected instead of '%s'", token_text(opt));
  token_expect('>', opt);
}

}  // namespace

void ryn_process(ryn_opt& opt) {
  while (text_copy(opt)) {
    int t = token_get(opt);
    switch (t) {
      case '!':
      case '?':
        comment_copy(opt, t);
        break;
      case '/':
        if (opt.html)
          tag_close(opt);
        else
          end_tag_drop(opt);
        break;
      case '\\':
        // A directive group: one statement run per call, as long as the
        // last statement ended with ';'.
        do {
          dire_exec(opt);
        } while (token_text(opt)[0] == ';');
        break;
      case TK_NAME:
        tag_open(opt);
        break;
      default:
        ryn_error(&opt, "Name expected instead of '%s'", token_text(opt));
    }
    // The output is not flushed after each construct: it stays buffered until
    // something may read the file (a directive touching the file system), a
    // close or an abort.
  }
}

int text_copy(ryn_opt& opt) {
  Output& out = *opt.fout;
  while (opt.cl < opt.lines) {
    const Str& l = opt.line(opt.cl);
    const char* p = l.data();
    const std::size_t n = l.size();
    std::size_t i = static_cast<std::size_t>(opt.cc);
    while (i < n) {
      std::size_t j = i;
      if (opt.html) {
        while (j < n && p[j] != '<' && static_cast<unsigned char>(p[j]) < 128) ++j;
      } else {
        const void* lt = std::memchr(p + i, '<', n - i);
        j = lt != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lt) - p) : n;
      }
      out.write(std::string_view(p + i, j - i));
      if (j == n) break;
      if (p[j] == '<') {
        opt.cc = static_cast<std::int32_t>(j + 1);
        return 1;
      }
      write_entity(out, static_cast<unsigned char>(p[j]));
      i = j + 1;
    }
    out.put('\n');
    ++opt.cl;
    opt.cc = 0;
  }
  return 0;
}

void tag_copy_rest(ryn_opt& opt) {
  Output& out = *opt.fout;
  for (;;) {
    int c = token_getc(opt);
    if (c == '>') return;
    if (c == TK_END) ryn_error(&opt, "EOF inside a string");
    out.put(static_cast<char>(c));
    if (c != '"' && c != '\'') continue;
    // A quoted run ends at the same quote when no backslash stands just before it.
    int before = c;
    for (;;) {
      int d = token_getc(opt);
      if (d == TK_END) ryn_error(&opt, "EOF inside a string");
      out.put(static_cast<char>(d));
      if (d == c && before != '\\') break;
      before = d;
    }
  }
}

void comment_copy(ryn_opt& opt, int k) {
  Output& out = *opt.fout;
  out.put('<');
  out.put(static_cast<char>(k));
  bool comment = false;
  if (k == '!') {
    int c = token_getc(opt);
    if (c != TK_END) out.put(static_cast<char>(c));
    if (c == '-') {
      c = token_getc(opt);
      if (c != TK_END) out.put(static_cast<char>(c));
      comment = c == '-';
    }
  }
  if (!comment) {
    tag_copy_rest(opt);
    out.put('>');
    return;
  }
  for (;;) {
    int c = token_getc(opt);
    if (c == TK_END) ryn_error(&opt, "Invalid html comment tag");
    out.put(static_cast<char>(c));
    if (c != '-') continue;
    int a = token_getc(opt);
    int b = token_getc(opt);
    if (a == '-' && b == '>') {
      out.write("->");
      return;
    }
    if (b != TK_END) token_ungetc(b, opt);
    if (a != TK_END) token_ungetc(a, opt);
  }
}

void pre_copy(ryn_opt& opt) {
  Output& out = *opt.fout;
  for (;;) {
    int c = token_getc(opt);
    if (c == '<') {
      const std::int32_t cl = opt.cl, cc = opt.cc;
      if (token_get(opt) == '/' && token_get(opt) == TK_NAME &&
          (token_text(opt) == "pre" || token_text(opt) == "PRE") && token_get(opt) == '>') {
        out.write("</pre>");
        return;
      }
      opt.cl = cl;
      opt.cc = cc;
    } else if (c == TK_END) {
      ryn_error(&opt, "EOF inside a tag");
    }
    out.put(static_cast<char>(c));
  }
}

}  // namespace ryn
