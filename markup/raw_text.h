// Raw-text elements under HTML5 markup: the content of script and style is
// copied as it stands up to the element's end tag.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.h"

namespace ryn {

/// Whether a start tag named `name` opens raw text: script or style, in any case.
bool raw_text_element(std::string_view name);

/// The end tag that closes a raw text: where its '<' stands and the place
/// just behind its '>'.
struct RawTextEnd {
  Cursor tag;
  Cursor after;
};

/// Finds the end of the raw text of the element `name` that begins at the
/// cursor, without moving it or writing anything: the first `</name` (the
/// name in any case, right after the "</") followed by white space or line
/// ends and a '>'. Nothing when the text ends first.
std::optional<RawTextEnd> raw_text_find_end(const Context& cx, std::string_view name);

/// Whether the '<' at `lt` begins the end tag of the raw text of the element
/// `name`, as raw_text_find_end takes it: the place just behind its '>' if so.
std::optional<Cursor> raw_text_end_at(const Context& cx, Cursor lt, std::string_view name);

/// Copies the raw text from the cursor and its end tag as they stand; the
/// cursor ends behind the '>'. When the text ends first, all of it is
/// written and the run ends with "EOF inside a tag". Under -a the directive
/// groups in it run, what they write kept from making an end tag.
void raw_text_copy(Context& cx, std::string_view name);

}  // namespace ryn
