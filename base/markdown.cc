// The one place that calls the Markdown library; a build without it has
// this file's stand-ins.
#include "base/markdown.h"

#include "base/memory.h"

#ifdef RYN_MARKDOWN
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/scope_exit.h"
#endif

namespace ryn {

#ifdef RYN_MARKDOWN

/// A chunk of an arena: the next one (the one before it), then blocks.
struct MarkdownChunk {
  MarkdownChunk* next;
};

namespace {

using Chunk = MarkdownChunk;

// The blocks of a conversion come from large chunks that are all freed
// with its HTML: the library asks for a small block for each node, buffer
// and list entry and frees each, and the C heap's bookkeeping for them cost
// a quarter of a post's conversion. A block is never reused, so a chunk's
// memory, zero when it comes, serves calloc as it is; each block has its
// size in front of it, for realloc, which grows the last block in place.
// The library's allocator takes no context: the arena of the conversion
// running on this thread is `t_arena`.
using Arena = MarkdownHtml::Arena;

constexpr std::size_t kAlign = 16;
constexpr std::size_t kFirstChunk = std::size_t{64} << 10;
constexpr std::size_t kLargestChunk = std::size_t{16} << 20;

thread_local Arena* t_arena = nullptr;

// Memory that the library cannot get ends the run as every failed
// allocation does (the library itself would abort). The library is built
// with unwind tables, so the exception passes through it, and the arena
// goes with the MarkdownHtml whose construction it ends.
[[noreturn]] void md_fail(std::size_t size) { mem_fail(size); }

std::size_t md_round(std::size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }

// A block of `size` bytes, zero unless the arena reused them (it does not).
void* md_block(std::size_t size) {
  Arena& a = *t_arena;
  if (size > SIZE_MAX / 2) md_fail(size);
  const std::size_t need = kAlign + md_round(size);
  if (static_cast<std::size_t>(a.end - a.at) < need) {
    // Each chunk doubles the one before, up to kLargestChunk, so a large
    // input takes few; a block larger than that has a chunk of its own.
    std::size_t n = a.chunks == nullptr ? kFirstChunk
                                        : std::min(static_cast<std::size_t>(a.end - reinterpret_cast<char*>(a.chunks)) * 2,
                                                   kLargestChunk);
    n = std::max(n, need + kAlign);
    auto* chunk = static_cast<Chunk*>(std::calloc(1, n));
    if (chunk == nullptr) md_fail(n);
    chunk->next = a.chunks;
    a.chunks = chunk;
    a.at = reinterpret_cast<char*>(chunk) + kAlign;
    a.end = reinterpret_cast<char*>(chunk) + n;
  }
  char* block = a.at + kAlign;
  *reinterpret_cast<std::size_t*>(block - sizeof(std::size_t)) = size;
  a.at = block + md_round(size);
  a.last = block;
  return block;
}

std::size_t md_size(const void* p) {
  return *reinterpret_cast<const std::size_t*>(static_cast<const char*>(p) - sizeof(std::size_t));
}

void* md_calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) md_fail(SIZE_MAX);
  return md_block(count * size);
}

void* md_realloc(void* q, std::size_t size) {
  if (q == nullptr) return md_block(size);
  Arena& a = *t_arena;
  char* p = static_cast<char*>(q);
  const std::size_t old = md_size(p);
  // The last block grows into the room behind it.
  if (p == a.last && size <= SIZE_MAX / 2 && md_round(size) <= static_cast<std::size_t>(a.end - p)) {
    *reinterpret_cast<std::size_t*>(p - sizeof(std::size_t)) = size;
    a.at = p + md_round(size);
    return p;
  }
  void* fresh = md_block(size);
  std::memcpy(fresh, p, std::min(old, size));
  return fresh;
}

void md_free(void*) {}

cmark_mem md_mem = {md_calloc, md_realloc, md_free};

void md_release(Arena& a) {
  for (Chunk* c = a.chunks; c != nullptr;) {
    Chunk* next = c->next;
    std::free(c);
    c = next;
  }
  a = Arena{};
}

// The extensions of the dialect.
constexpr const char* kExtensions[] = {"table", "strikethrough", "autolink", "tasklist"};

}  // namespace

bool markdown_built() { return true; }

MarkdownHtml::MarkdownHtml(std::string_view text, MarkdownOptions how) {
  // One conversion at a time in the process: the library keeps the bytes
  // that begin an inline (the extensions' '~', ':', 'w', '@') in one table
  // for every parser, adds an extension's to it when a parser takes the
  // extension and takes them out when a parser is freed, so that a parser
  // freed on one thread (-j) turns strikethrough and bare links off in the
  // parse of another. Its registration of the extensions is unguarded too.
  // The lock is held until the parser is freed.
  static std::mutex one_at_a_time;
  const std::lock_guard<std::mutex> lock(one_at_a_time);
  cmark_gfm_core_extensions_ensure_registered();
  // What the library allocates here comes from this object's arena; a
  // failure frees it too.
  bool built = false;
  ScopeExit release([this, &built] {
    if (!built) md_release(arena_);
  });
  Arena* const outer = t_arena;
  t_arena = &arena_;
  ScopeExit restore([outer] { t_arena = outer; });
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
  built = true;
}

MarkdownHtml::~MarkdownHtml() { md_release(arena_); }

#else

bool markdown_built() { return false; }

MarkdownHtml::MarkdownHtml(std::string_view, MarkdownOptions) {}

MarkdownHtml::~MarkdownHtml() = default;

#endif

}  // namespace ryn
