// The processing context.
#include "core/context.h"

namespace ryn {

Context Context::child() const {
  Context c(run);
  c.file_name = file_name;
  c.output_name = output_name;
  c.out = out;
  c.cursor = cursor;
  c.html = html;
  c.utf8 = utf8;
  c.paragraphs = paragraphs;
  c.verbose = verbose;
  c.html5 = html5;
  c.inline_rules = inline_rules;
  return c;
}

void Context::clear_lines() {
  text.clear();
  first = 0;
  lines = 0;
  cursor = Cursor{};
}

}  // namespace ryn
