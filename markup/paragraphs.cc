// Paragraph mode: the blank-line separated paragraphs of a document wrapped
// in <p>...</p> as it loads.
#include "markup/paragraphs.h"

#include <string>

#include "base/scope_exit.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "scanner/load.h"
#include "scanner/token.h"

namespace ryn {

namespace {


// The token that paragraph wrapping looks at after a blank line: the one that
// begins at the first byte that is not white space from a given line on.
// Runs of blank or all-blank lines lead many look-aheads to the same token;
// it is read once, and later look-aheads there give the same token, token
// text and scanner warnings again, so the wrapping costs what the text holds.
class ParLookAhead {
 public:
  explicit ParLookAhead(Context& cx) : cx_(cx), start_(static_cast<std::size_t>(cx.lines) + 1) {
    start_[static_cast<std::size_t>(cx.lines)] = Cursor{cx.lines, 0};
    for (std::int32_t l = cx.lines - 1; l >= 0; --l) {
      const std::string_view line = cx.line(l);
      std::size_t c = 0;
      while (c < line.size() && token_is_space(static_cast<unsigned char>(line[c]))) ++c;
      start_[static_cast<std::size_t>(l)] = c < line.size()
                                                ? Cursor{l, static_cast<std::int32_t>(c)}
                                                : start_[static_cast<std::size_t>(l) + 1];
    }
  }

  /// The token that token_get reads with the cursor at (line, 0).
  int token_from(std::int32_t line) {
    const Cursor at = start_[static_cast<std::size_t>(line)];
    if (at.line >= cx_.lines) return TK_END;  // nothing but white space: no token, no effect
    if (at == seen_) {
      message_replay(seen_messages_);
      cx_.run->token_text = seen_text_;
      return seen_token_;
    }
    ScopeExit stop_recording([this] { cx_.run->message_record = nullptr; });
    seen_messages_.clear();
    cx_.run->message_record = &seen_messages_;
    cx_.cursor = at;
    seen_token_ = token_get(cx_);
    seen_text_ = cx_.run->token_text;
    seen_ = at;
    return seen_token_;
  }

 private:
  Context& cx_;
  Vec<Cursor> start_;  // per line: where the look-ahead from its start begins
  Cursor seen_{-1, -1};
  int seen_token_ = TK_END;
  Str seen_text_;
  std::string seen_messages_;
};

// Wraps the blank-line separated paragraphs of the lines held in <p>...</p>.
void par_wrap(Context& cx) {
  const std::int32_t n = cx.lines;
  ParLookAhead look(cx);
  // A wrapped line is built here and copied into the context's store.
  Str joined;
  auto wrap = [&](std::int32_t k, std::string_view before, std::string_view after) {
    joined.assign(before);
    joined.append(cx.line(k));
    joined.append(after);
    cx.set_line(k, joined);
  };
  for (std::int32_t i = 0; i < n - 1; ++i) {
    if (!cx.line(i).empty()) continue;
    if (look.token_from(i + 1) == '<') continue;
    std::int32_t j = i + 2;
    while (j < n && !cx.line(j).empty()) ++j;
    if (j >= n) continue;
    wrap(i + 1, "<p>", "");
    wrap(j - 1, "", "</p>");
    i = j - 1;  // the loop's ++i lands on j, the blank line that may open the next paragraph
  }
}

}  // namespace

void document_load(Context& cx) {
  text_load(cx);
  document_wrap(cx);
}

void document_wrap(Context& cx) {
  // A byte-order mark says the file is UTF-8, which Latin-1 would turn into
  // three references.
  if (cx.html && !cx.utf8 && text_has_bom(cx))
    warn(&cx, "UTF-8 byte order mark in a Latin-1 document (see -u)");
  if (!cx.paragraphs || !cx.html) return;
  par_wrap(cx);
  cx.cursor = Cursor{};
}


}  // namespace ryn
