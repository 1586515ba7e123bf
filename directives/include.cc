// The four inclusion statements. A processed inclusion runs the markup pass
// over the file in a child context that writes into the same output.
#include "directives/include.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "directives/confine.h"
#include "driver/diag.h"
#include "driver/output.h"
#include "driver/run_state.h"
#include "driver/text.h"
#include "expr/eval.h"
#include "expr/str_expr.h"
#include "markup/process.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// The lines of a document outside its body become one blank each: those
// before the body start tag, those inside that tag, and those after the body
// end tag; the lines keep their number.
[[gnu::noinline]] void body_cut(ryn_opt& doc) {
  const std::int32_t n = doc.lines;
  std::int32_t k = 0;
  while (k < n && doc.line(k).find("<body") == Str::npos) doc.line(k++) = " ";
  if (k == n) return;
  std::int32_t e = k;
  std::size_t gt = doc.line(e).find('>', doc.line(e).find("<body"));
  while (gt == Str::npos) {
    if (++e == n) {
      doc.cl = 0;
      doc.cc = 0;
      ryn_error(&doc, "EOF inside a tag");
    }
    gt = doc.line(e).find('>');
  }
  for (std::int32_t m = k; m < e; ++m) doc.line(m) = " ";
  doc.line(e).erase(0, gt + 1);
  for (std::int32_t m = e; m < n; ++m) {
    const std::size_t end = doc.line(m).find("</body>");
    if (end == Str::npos) continue;
    doc.line(m).resize(end);
    for (++m; m < n; ++m) doc.line(m) = " ";
    return;
  }
}

// The messages of a processed inclusion stay out of its frame, which is live
// once per level of nesting.
[[noreturn, gnu::noinline]] void include_too_deep(const ryn_opt& opt, const Str& path) {
  ryn_error(&opt, "File '%s' nested too deeply: maximum is %i", path, kMaxNesting);
}

[[gnu::noinline]] void include_announce(const ryn_opt& opt, const Str& path) {
  ryn_info(&opt, "Including and processing html file '%s'", path);
}

// inryn and inbody: the path, then the file processed in a child context,
// with `body` choosing the body cut. The token text is put back afterwards, so
// that the group goes on after the path's ';' or ends at its '>'.
void include_processed(ryn_opt& opt, bool body) {
  // The child starts as a copy of this context, cursor just after the keyword:
  // a file that cannot be opened is reported there.
  ryn_opt child = opt.child();
  Str path = str_eval(opt, ";>");
  // One bound for every nested pass, rule expansions and inclusions alike.
  if (opt.run->nesting >= kMaxNesting) include_too_deep(opt, path);
  include_announce(opt, path);
  const Str saved = token_text(opt);
  child.fname = std::move(path);
  expr_flush_output(opt);
  NestingLevel level(*opt.run);
  confine_check(child, *child.fname);
  ryn_text_load(child);
  if (child.lines > 0) {
    if (body) body_cut(child);
    ryn_process(child);
    ryn_text_unload(child);
  }
  opt.run->token_text = saved;
}

// inhtml and intext: the file copied to the output, escaped for intext.
void include_copied(ryn_opt& opt, const char* announce, bool escape) {
  const Str path = str_eval(opt, ";>");
  expr_flush_output(opt);
  confine_check(opt, path);
  FilePtr in = ryn_open(&opt, path, "r");
  ryn_info(&opt, announce, path);
  // Only what the file holds now is copied: when it is the output itself,
  // what this copy adds to it is not read back again.
  std::optional<std::uintmax_t> left;
  {
    std::error_code ec;
    const std::filesystem::path p(std::string(path.data(), path.size()));
    if (std::filesystem::is_regular_file(p, ec)) {
      const std::uintmax_t size = std::filesystem::file_size(p, ec);
      if (!ec) left = size;
    }
  }
  Output& out = *opt.fout;
  if (escape) out.write("<pre>\n");
  Str buffer(64 * 1024, '\0');
  for (;;) {
    std::size_t want = buffer.size();
    if (left && *left < want) want = static_cast<std::size_t>(*left);
    if (want == 0) break;
    const std::size_t got = std::fread(buffer.data(), 1, want, in.get());
    if (got == 0) break;
    if (left) *left -= got;
    const char* p = buffer.data();
    const char* end = p + got;
    if (!escape) {
      out.write(std::string_view(p, got));
      continue;
    }
    while (p < end) {
      const char* q = p;
      while (q < end && *q != '<' && *q != '&') ++q;
      out.write(std::string_view(p, static_cast<std::size_t>(q - p)));
      if (q == end) break;
      out.write(*q == '<' ? "&lt;" : "&amp;");
      p = q + 1;
    }
  }
  ryn_error_if(&opt, std::ferror(in.get()) != 0, "I/O error");
  if (escape) out.write("\n</pre>\n");
  ryn_close(&opt, in);
}

}  // namespace

void dire_inryn(ryn_opt& opt) { include_processed(opt, false); }

void dire_inbody(ryn_opt& opt) { include_processed(opt, true); }

void dire_inhtml(ryn_opt& opt) { include_copied(opt, "Including html file '%s'", false); }

void dire_intext(ryn_opt& opt) { include_copied(opt, "Including text file '%s'", true); }

}  // namespace ryn
