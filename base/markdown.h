// Markdown made into HTML by the cmark-gfm library: CommonMark with the
// tables, strikethrough, bare links and task lists of GitHub's dialect.
#pragma once

#include <cstddef>
#include <string_view>

namespace ryn {

struct MarkdownChunk;

/// Whether this build converts Markdown (it was built with the library).
bool markdown_built();

/// How a Markdown text is written as HTML.
struct MarkdownOptions {
  /// Raw HTML written as it stands and links and images keeping every
  /// address. Without it, each piece of raw HTML becomes the comment
  /// `<!-- raw HTML omitted -->`, a link or image to a javascript:,
  /// vbscript:, file: or data: URL (images of the common types aside) gets
  /// an empty address, and the tags that GitHub's dialect disallows are
  /// escaped.
  bool raw_html = false;
  /// The alignment of a table's columns as a style (`style="text-align:
  /// left"`), which HTML5 keeps, instead of the `align` attribute.
  bool align_by_style = false;
};

/// The HTML of a Markdown text, held until it is destroyed.
class MarkdownHtml {
 public:
  /// Converts the UTF-8 Markdown `text`. A build without the library holds
  /// no HTML (see markdown_built). Memory that the library cannot get is the
  /// fatal allocation error.
  MarkdownHtml(std::string_view text, MarkdownOptions options);
  ~MarkdownHtml();
  MarkdownHtml(const MarkdownHtml&) = delete;
  MarkdownHtml& operator=(const MarkdownHtml&) = delete;

  std::string_view view() const { return std::string_view(html_, size_); }

  /// Where the library's blocks of one conversion come from (see markdown.cc).
  struct Arena {
    MarkdownChunk* chunks = nullptr;
    char* at = nullptr;
    char* end = nullptr;
    char* last = nullptr;
  };

 private:
  Arena arena_;
  char* html_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace ryn
