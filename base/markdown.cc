// The one place that calls the Markdown library; a build without it has
// this file's stand-ins.
#include "base/markdown.h"

#include "base/memory.h"

#ifdef RYN_MARKDOWN
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <cstdlib>
#include <cstring>

#include "base/scope_exit.h"
#endif

namespace ryn {

#ifdef RYN_MARKDOWN

namespace {

// The library's blocks come from the C heap; one it cannot get ends the run
// as every failed allocation does (the library itself would abort). The
// library is built with unwind tables, so the exception passes through it;
// what it held then is left to the process's end.
void* md_calloc(std::size_t count, std::size_t size) {
  void* p = std::calloc(count, size);
  if (p == nullptr) mem_fail(count * size);
  return p;
}

void* md_realloc(void* q, std::size_t size) {
  void* p = std::realloc(q, size);
  if (p == nullptr) mem_fail(size);
  return p;
}

cmark_mem md_mem = {md_calloc, md_realloc, std::free};

// The extensions of the dialect.
constexpr const char* kExtensions[] = {"table", "strikethrough", "autolink", "tasklist"};

}  // namespace

bool markdown_built() { return true; }

MarkdownHtml::MarkdownHtml(std::string_view text, MarkdownOptions how) {
  // Registering is done once however often it is asked for.
  cmark_gfm_core_extensions_ensure_registered();
  const int options = (how.raw_html ? CMARK_OPT_UNSAFE : CMARK_OPT_DEFAULT) |
                      (how.align_by_style ? CMARK_OPT_TABLE_PREFER_STYLE_ATTRIBUTES : 0);
  cmark_parser* parser = cmark_parser_new_with_mem(options, &md_mem);
  ScopeExit free_parser([parser] { cmark_parser_free(parser); });
  for (const char* name : kExtensions)
    cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
  // Where raw HTML is left out, the tags that the dialect disallows are
  // escaped in what would still pass as HTML.
  if (!how.raw_html) cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension("tagfilter"));
  cmark_parser_feed(parser, text.data(), text.size());
  cmark_node* doc = cmark_parser_finish(parser);
  ScopeExit free_doc([doc] { cmark_node_free(doc); });
  html_ = cmark_render_html_with_mem(doc, options, cmark_parser_get_syntax_extensions(parser), &md_mem);
  size_ = std::strlen(html_);
}

MarkdownHtml::~MarkdownHtml() { std::free(html_); }

#else

bool markdown_built() { return false; }

MarkdownHtml::MarkdownHtml(std::string_view, MarkdownOptions) {}

MarkdownHtml::~MarkdownHtml() = default;

#endif

}  // namespace ryn
