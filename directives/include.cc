// The inclusion statements. A processed inclusion runs the markup pass over
// the file in a child context that writes into the same output; a Markdown
// inclusion writes the HTML that its file converts to.
#include "directives/include.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/markdown.h"
#include "base/output.h"
#include "base/utf8.h"
#include "core/depends.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "directives/confine.h"
#include "expr/eval.h"
#include "expr/str_expr.h"
#include "markup/paragraphs.h"
#include "markup/process.h"
#include "scanner/load.h"
#include "scanner/header.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// GCC 12 at -O3 inlines the string assignments below down to memcpy and then
// warns that source and destination "may overlap" by sizes near 2^63 bytes: a
// false positive of -Wrestrict on a literal copied into a distinct string.
// It is silenced for this one function only, so that a real overlap anywhere
// else is still reported.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

// The lines of a document outside its body become one blank each: those
// before the body start tag, those inside that tag, and those after the body
// end tag; the lines keep their number.
[[gnu::noinline]] void body_cut(Context& doc) {
  const std::int32_t n = doc.lines;
  std::int32_t k = 0;
  while (k < n && doc.line(k).find("<body") == std::string_view::npos) doc.set_line(k++, " ");
  if (k == n) return;
  std::int32_t e = k;
  std::size_t gt = doc.line(e).find('>', doc.line(e).find("<body"));
  while (gt == std::string_view::npos) {
    if (++e == n) {
      fatal_noted_at(
          doc, Cursor{},
          [&doc, k](NoteList& notes) {
            const auto lt = static_cast<std::int32_t>(doc.line(k).find("<body"));
            notes.push_back(note_began(doc.run->notes, doc.file_name, Cursor{k, lt}, "tag"));
          },
          "EOF inside a tag");
    }
    gt = doc.line(e).find('>');
  }
  for (std::int32_t m = k; m < e; ++m) doc.set_line(m, " ");
  doc.set_line(e, doc.line(e).substr(gt + 1));
  for (std::int32_t m = e; m < n; ++m) {
    const std::size_t end = doc.line(m).find("</body>");
    if (end == std::string_view::npos) continue;
    doc.set_line(m, doc.line(m).substr(0, end));
    for (++m; m < n; ++m) doc.set_line(m, " ");
    return;
  }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
// Whether `p` names something other than a folder.
bool names_file(const std::string& p) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(p, ec);
  return std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

// Where an inclusion's file was found: the path to open, and the -I folder
// that supplied it (none when it is the path as written).
struct Found {
  Str path;
  const Str* folder = nullptr;
  Str relative;
};

// The path that an inclusion of `path` opens: a relative path that names no
// file from the working folder is looked up in the -I folders, in order, and
// the first `folder/path` that names one is taken; otherwise `path` itself,
// which then is the name that a failure shows. Kept out of the frame of
// include_processed, which is live once per level of nesting.
[[gnu::noinline]] Found include_resolve(const Context& cx, const Str& path) {
  const Vec<Str>& folders = cx.run->include_path;
  // A NUL would cut the name short and find some other file.
  if (folders.empty() || path.find('\0') != Str::npos) return Found{path, nullptr, Str()};
  const std::string p(path.data(), path.size());
  if (std::filesystem::path(p).is_absolute() || names_file(p)) return Found{path, nullptr, Str()};
  for (const Str& folder : folders) {
    Str found = folder;
    if (!found.empty() && found.back() != '/') found.push_back('/');
    found += path;
    if (names_file(std::string(found.data(), found.size()))) return Found{found, &folder, path};
  }
  return Found{path, nullptr, Str()};
}

// Opens the file of an inclusion to read it. In confined mode it must lie
// inside the folder the run started in, or inside the -I folder that
// supplied it, and is opened through the walk that finds that out.
FilePtr include_open(const Context& cx, const Found& found, struct stat* st) {
  if (!cx.run->confined) return file_open(&cx, found.path, "r", st);
  if (found.folder != nullptr) return confine_open_found(cx, found.path, *found.folder, found.relative, "r", st);
  return confine_open(cx, found.path, "r", st);
}

// Confined mode: the bytes kept of an earlier inclusion are used only for a
// path that would open now; they may have been kept before -s.
void include_confine(const Context& cx, const Found& found) {
  if (cx.run->confined) include_open(cx, found, nullptr);
}

// The announcement of a processed inclusion stays out of its frame, which is
// live once per level of nesting.
[[gnu::noinline]] void include_announce(const Context& cx, const Str& path) {
  info(&cx, "Including and processing html file '%s'", path);
}

// The bytes kept of `path` from an earlier inclusion, or null. Before a file
// is read, what the document has written so far is handed to its output, so
// that a document that includes its output reads it as written up to here.
// A kept file is never the output, and the writes to a regular output
// file show no order against anything else, so a kept file needs no flush
// there; any other output (a terminal, a pipe) is flushed, where the order
// against the messages on standard error shows.
const Str* include_held(Context& cx, const Str& path) {
  FileCache& cache = cx.run->file_cache;
  const Str* held = cache.find(path);
  if (held == nullptr || cx.out == nullptr || !cache.output_regular()) output_flush(cx);
  return held;
}

// The lines of the file that `child` names, from memory when kept, else read
// (and kept when they may be), then wrapped as document_load wraps them. A
// file that cannot be opened is reported at the position of `cx`.
[[gnu::noinline]] void include_load(Context& cx, Context& child, const Str* held, const Found& found) {
  if (held != nullptr) {
    include_confine(cx, found);
    text_load_bytes(child, *held);
  } else {
    const Str& path = *child.file_name;
    struct stat st;
    FilePtr in = include_open(cx, found, &st);
    FileCache& cache = cx.run->file_cache;
    if (!cache.admits(st)) {
      text_load_stream(child, in, &st);
    } else {
      Str bytes;
      text_load_stream(child, in, &st, &bytes);
      cache.keep(path, st, std::move(bytes));
    }
  }
  document_wrap(child);
}

// Under -w, the markup pass over the included file `child`, noted as a
// nested pass whose statement's keyword stands at `keyword` in `cx`; with
// `body`, the body cut first.
[[gnu::noinline]] void include_process_noted(Context& cx, Context& child, Cursor keyword,
                                             bool body) {
  NoteFrame frame;
  frame.caller_file = cx.file_name;
  frame.call_at = keyword;
  frame.file = child.file_name;
  NoteFrameScope scope(cx.run->notes, std::move(frame));
  if (body) body_cut(child);
  markup_process(child);
}

// inryn and inbody: the path, then the file processed in a child context,
// with `body` choosing the body cut. The token text is put back afterwards, so
// that the group goes on after the path's ';' or ends at its '>'.
void include_processed(Context& cx, bool body) {
  // Under -w the pass over the file is noted as nested in this text, at the
  // statement's keyword (read before the path is evaluated).
  const Cursor keyword = cx.run->notes.statement_at;
  Context child = cx.child();
  const Found found = include_resolve(cx, str_eval(cx, ";>"));
  Str path = found.path;
  // One bound for every nested pass, rule expansions and inclusions alike.
  const NestingLevel level(cx, NestingOf::File, path);
  include_announce(cx, path);
  const Str saved = token_text(cx);
  dep_read(cx, path);
  child.file_name = std::move(path);
  const Str* held = include_held(cx, *child.file_name);
  // A file that cannot be opened (or is refused) is reported in this text,
  // just behind the path, where an editor can go to it.
  include_load(cx, child, held, found);
  if (child.lines > 0) {
    if (cx.run->notes.on) [[unlikely]] {
      include_process_noted(cx, child, keyword, body);
    } else {
      if (body) body_cut(child);
      markup_process(child);
    }
    text_unload(child);
  }
  cx.run->token_text = saved;
}

// Writes bytes of a copied file, escaped for intext.
void include_write(Output& out, std::string_view bytes, bool escape) {
  if (!escape) {
    out.write(bytes);
    return;
  }
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    const char* q = p;
    while (q < end && *q != '<' && *q != '&') ++q;
    out.write(std::string_view(p, static_cast<std::size_t>(q - p)));
    if (q == end) break;
    out.write(*q == '<' ? "&lt;" : "&amp;");
    p = q + 1;
  }
}

// Copies the file `in` holds to the output, `st` its status as file_open
// gives it, but for its first `skip` bytes; with `copy`, every byte read is
// also appended to it.
void include_copy_stream(Context& cx, FilePtr& in, const struct stat& st, bool escape, Str* copy,
                         std::size_t skip) {
  // Only what the file holds now is copied: when it is the output itself,
  // what this copy adds to it is not read back again.
  std::optional<std::uintmax_t> left;
  if (S_ISREG(st.st_mode)) left = static_cast<std::uintmax_t>(st.st_size);
  // The copy reads in large steps: a stream buffer would only add a copy.
  std::setvbuf(in.get(), nullptr, _IONBF, 0);
  Output& out = *cx.out;
  // A leaf of the nesting, so the buffer can live in its frame (not cleared:
  // only the bytes read are used).
  char buffer[64 * 1024];
  for (;;) {
    std::size_t want = sizeof buffer;
    if (left && *left < want) want = static_cast<std::size_t>(*left);
    if (want == 0) break;
    const std::size_t got = std::fread(buffer, 1, want, in.get());
    if (got == 0) break;
    if (left) *left -= got;
    if (copy != nullptr) copy->append(buffer, got);
    const std::size_t from = skip < got ? skip : got;
    skip -= from;
    include_write(out, std::string_view(buffer + from, got - from), escape);
  }
  fatal_if(&cx, std::ferror(in.get()) != 0, "I/O error");
}

// Where the body of the file `path` begins when a statement has read its
// header (see header_split), else 0.
std::size_t include_body(const Context& cx, const Str& path) {
  const auto& bodies = cx.run->header_bodies;
  if (bodies.empty()) return 0;
  const auto it = bodies.find(path);
  return it == bodies.end() ? 0 : it->second;
}

// inhtml and intext: the file copied to the output, escaped for intext; a
// file whose header was read, from its body on.
void include_copied(Context& cx, const char* announce, bool escape) {
  const Found found = include_resolve(cx, str_eval(cx, ";>"));
  const Str& path = found.path;
  const std::size_t skip = include_body(cx, path);
  const Str* held = include_held(cx, path);
  if (held != nullptr) include_confine(cx, found);
  dep_read(cx, path);
  Output& out = *cx.out;
  if (held != nullptr) {
    info(&cx, announce, path);
    if (escape) out.write("<pre>\n");
    include_write(out, std::string_view(*held).substr(skip < held->size() ? skip : held->size()), escape);
    if (escape) out.write("\n</pre>\n");
    return;
  }
  struct stat st;
  FilePtr in = include_open(cx, found, &st);
  info(&cx, announce, path);
  FileCache& cache = cx.run->file_cache;
  const bool keep = cache.admits(st);
  Str bytes;
  if (escape) out.write("<pre>\n");
  include_copy_stream(cx, in, st, escape, keep ? &bytes : nullptr, skip);
  if (escape) out.write("\n</pre>\n");
  file_close(&cx, in);
  if (keep) cache.keep(path, st, std::move(bytes));
}

// The bytes of the file `in` holds, `st` its status as file_open gives it,
// appended to `bytes`; as for a copy, only what the file holds now.
void include_read_stream(Context& cx, FilePtr& in, const struct stat& st, Str& bytes) {
  std::optional<std::uintmax_t> left;
  if (S_ISREG(st.st_mode)) left = static_cast<std::uintmax_t>(st.st_size);
  std::setvbuf(in.get(), nullptr, _IONBF, 0);
  constexpr std::size_t kStep = 64 * 1024;
  for (;;) {
    std::size_t want = kStep;
    if (left && *left < want) want = static_cast<std::size_t>(*left);
    if (want == 0) break;
    const std::size_t had = bytes.size();
    mem_check_length(had + want);
    bytes.resize(had + want);
    const std::size_t got = std::fread(bytes.data() + had, 1, want, in.get());
    bytes.resize(had + got);
    if (got == 0) break;
    if (left) *left -= got;
  }
  fatal_if(&cx, std::ferror(in.get()) != 0, "I/O error");
}

// The bytes of a UTF-8 text, every character from U+0080 on written as a
// reference (by name where HTML has one for it and XML is not written),
// or, in text mode, those up to U+00FF as their ISO 8859-1 byte: what the
// Latin-1 modes make of such bytes elsewhere.
void markdown_write_latin1(const Context& cx, std::string_view html) {
  Output& out = *cx.out;
  const char* p = html.data();
  const char* end = p + html.size();
  while (p < end) {
    const char* q = p;
    while (q < end && static_cast<unsigned char>(*q) < 0x80) ++q;
    out.write(std::string_view(p, static_cast<std::size_t>(q - p)));
    if (q == end) break;
    // The library writes well-formed UTF-8 from well-formed input; a byte
    // that begins no sequence is taken as a character of its own.
    std::size_t n = utf8_length(q, static_cast<std::size_t>(end - q));
    char32_t c = static_cast<unsigned char>(*q);
    if (n == 0) {
      n = 1;
    } else {
      c &= 0x7fu >> n;
      for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(q[k]) & 0x3fu);
    }
    p = q + n;
    if (c <= 0xff && !cx.mode.html) {
      out.put(static_cast<char>(c));
    } else if (c <= 0xff) {
      const auto b = static_cast<unsigned char>(c);
      out.write(cx.xml_markup() ? utf8_numeric_reference(b) : utf8_reference(b));
    } else {
      out.write("&#");
      out.write(std::to_string(static_cast<std::uint32_t>(c)));
      out.put(';');
    }
  }
}

// Writes the HTML of the Markdown `text`, read as the modes read documents:
// UTF-8 under -u, else ISO 8859-1. Raw HTML is written unless the run is
// confined, where the documents may come from others, and -m does not say
// that they are trusted; under -5 the columns of a table are aligned by
// styles, as HTML5 has no align attribute.
void markdown_write(const Context& cx, std::string_view text) {
  MarkdownOptions how;
  how.raw_html = !cx.run->confined || cx.mode.markdown_raw;
  how.align_by_style = cx.html5_markup();
  if (cx.mode.utf8) {
    const MarkdownHtml html(text, how);
    cx.out->write(html.view());
    return;
  }
  Str utf8;
  mem_check_length(text.size() * 2);
  utf8.reserve(text.size() * 2);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      utf8.push_back(c);
    } else {
      utf8.push_back(static_cast<char>(0xc0 | (b >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (b & 0x3f)));
    }
  }
  const MarkdownHtml html(utf8, how);
  markdown_write_latin1(cx, html.view());
}

// inmd and inmdbody: the file read whole, its page header left out with
// `body` (or, as inhtml does, when a statement has read it), and converted.
void include_markdown(Context& cx, bool body) {
  const Found found = include_resolve(cx, str_eval(cx, ";>"));
  fatal_if(&cx, !markdown_built(), "ryn was built without Markdown");
  const Str& path = found.path;
  const Str* held = include_held(cx, path);
  if (held != nullptr) include_confine(cx, found);
  dep_read(cx, path);
  Str bytes;
  if (held == nullptr) {
    struct stat st;
    FilePtr in = include_open(cx, found, &st);
    include_read_stream(cx, in, st, bytes);
    file_close(&cx, in);
    FileCache& cache = cx.run->file_cache;
    if (cache.admits(st)) {
      cache.keep(path, st, bytes);
    }
  }
  info(&cx, "Including Markdown file '%s'", path);
  std::string_view text = held != nullptr ? std::string_view(*held) : std::string_view(bytes);
  const std::size_t skip = body ? page_header_length(text) : include_body(cx, path);
  text.remove_prefix(skip < text.size() ? skip : text.size());
  markdown_write(cx, text);
}

}  // namespace

void dire_inryn(Context& cx) { include_processed(cx, false); }

void dire_inbody(Context& cx) { include_processed(cx, true); }

void dire_inhtml(Context& cx) { include_copied(cx, "Including html file '%s'", false); }

void dire_intext(Context& cx) { include_copied(cx, "Including text file '%s'", true); }

void dire_inmd(Context& cx) { include_markdown(cx, false); }

void dire_inmdbody(Context& cx) { include_markdown(cx, true); }

void dire_mdecho(Context& cx) {
  const Str text = str_eval(cx, ";>");
  fatal_if(&cx, !markdown_built(), "ryn was built without Markdown");
  markdown_write(cx, text);
}

}  // namespace ryn
