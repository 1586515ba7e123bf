// Printed values on their way to the output.
#include "markup/print.h"

#include "base/output.h"
#include "core/diag.h"
#include "markup/escape.h"
#include "markup/names.h"

namespace ryn {
namespace {

// Under -x: a byte XML does not allow, in a value the document would
// otherwise be written with, not well formed.
[[gnu::noinline]] void print_check_xml(const Context& cx, std::string_view value) {
  const std::size_t at = xml_disallowed(value, cx.mode.utf8);
  if (at == std::string_view::npos) return;
  const auto c = static_cast<unsigned char>(value[at]);
  if (c >= 0x80)
    fatal(&cx, "Character U+%s is not allowed in XML",
          static_cast<unsigned char>(value[at + 2]) == 0xBE ? "FFFE" : "FFFF");
  constexpr char kHex[] = "0123456789abcdef";
  const char hex[2] = {kHex[c >> 4], kHex[c & 15]};
  fatal(&cx, "Byte 0x%s is not allowed in XML", std::string_view(hex, 2));
}

// Under -a outside -5 markup, a script or a style is read as text: no reader
// follows its JavaScript or CSS, so no escape of a value is known to hold
// there (the browser still reads it as a script). A string printed into one
// is refused; an integer, which holds no quote, no '<' and no name, is written.
[[gnu::noinline]] void print_check_raw_text(const Context& cx) {
  const TagStack& stack = cx.run->tag_stack;
  for (std::size_t k = stack.size(); k > 0; --k) {
    const std::string_view name = stack.at(k - 1);
    if (tag_name_in(name, {"script", "style"}))
      fatal(&cx, "Value printed in '%s' is refused: only -5 markup reads its content as a %s", name,
            tag_name_equal(name, "script") ? "script" : "style sheet");
  }
}

}  // namespace

void markup_print_checked(Context& cx, std::string_view value, bool integer) {
  if (cx.mode.xml && !integer) print_check_xml(cx, value);
  // Inside a tag or raw text the writer of the place escapes it by its type.
  if (!cx.place.is(PlaceKind::Text)) return cx.out->put_value(value, integer);
  if (integer) return cx.out->write(value);
  if (cx.mode.attributes && cx.mode.html && !cx.mode.html5 && !cx.print_raw) print_check_raw_text(cx);
  Str escaped;
  if (cx.mode.escape_text && cx.mode.html && !cx.print_raw) {
    escape_html(value, escaped);
    value = escaped;
  }
  if (!cx.mode.xml || cx.mode.utf8) return cx.out->write(value);
  markup_write_numeric(*cx.out, value);
}

}  // namespace ryn
