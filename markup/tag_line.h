// The tags that the text copy passes over: a plain start tag or a matching
// end tag that stands whole on its line needs nothing but the open-tag
// stack. Inline, as the copy runs it for nearly every tag.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "base/fast_paths.h"
#include "core/context.h"
#include "core/run_state.h"
#include "markup/byte_scan.h"
#include "markup/names.h"
#include "markup/place.h"
#include "markup/raw_text.h"
#include "scanner/token.h"

namespace ryn {

/// The start or end tag whose '<' is byte `lt` of line `l`, when it stands
/// whole on the line with its name right after "<" or "</" and asks for
/// nothing but the open-tag stack: a plain start tag, or an end tag that
/// closes the innermost open tag. Its element is opened or closed, and the
/// index just behind its '>' returned, its name in `name`: the tag is
/// written as it stands, by the caller. Anything else is left as it is, for
/// the general path: 0; a start tag that names a rule also gives the rule in
/// `call` and its name in `name`, for the caller to hand the call over.
/// `groups` is whether directive groups run inside tags (-a), read once by the caller.
[[gnu::always_inline]] inline std::size_t tag_in_line(Context& cx, std::string_view l, std::size_t lt,
                                                      std::string_view& name, const Rule*& call,
                                                      bool groups) {
  if (!kFastPaths) return 0;
  const char* p = l.data();
  const std::size_t n = l.size();
  std::size_t i = lt + 1;
  const bool end = i < n && p[i] == '/';
  if (end) {
    if (!cx.mode.html) return 0;  // dropped in text mode
    ++i;
  }
  if (i == n || !((p[i] >= 'a' && p[i] <= 'z') || (p[i] >= 'A' && p[i] <= 'Z'))) return 0;
  // XML markup is left to the general path.
  if (cx.mode.xml) return 0;
  const bool html5 = cx.html5_markup();
  std::size_t j = i + 1;
  while (j < n && token_is_name_char(static_cast<unsigned char>(p[j]))) ++j;
  if (html5) j = tag_name_end(l, j);
  // A name too long is cut with a warning as the token is read.
  if (j - i > kMaxToken) return 0;
  const std::string_view tag_name(p + i, j - i);
  RunState& run = *cx.run;
  if (end) {
    // It closes the innermost open tag, no rule has its name, and its '>'
    // follows at once.
    if (j == n || p[j] != '>' || run.tag_stack.empty()) return 0;
    const std::string_view top = run.tag_stack.top();
    if (top.size() != tag_name.size()) return 0;
    for (std::size_t k = 0; k < top.size(); ++k)
      if (top[k] != tag_name[k]) return 0;
    if (run.rules.find(tag_name) != nullptr) return 0;
    run.tag_stack.pop();
    name = tag_name;
    return j + 1;
  }
  if (const Rule* rule = run.rules.find(tag_name)) {
    name = tag_name;
    call = rule;
    return 0;
  }
  // Under -w the general path notes where the tag was opened.
  if (tag_is_pre(tag_name) || (html5 && raw_text_element(tag_name)) || run.notes.on) return 0;
  int last = 0;
  std::size_t gt = j;
  if (j == n || p[j] != '>') {
    if (groups) {
      Place place(PlaceKind::Name);
      gt = place_tag_end_html(p, j, n, place);
    } else {
      char quote = 0;
      gt = place_quotes_scan(p, j, n, quote, !html5);
    }
    if (gt == n) return 0;
    // Under -a a '<' before that '>' may begin a group, which the general
    // path runs (and behind which the tag may end elsewhere).
    if (groups && std::memchr(p + j, '<', gt - j) != nullptr) return 0;
    last = static_cast<unsigned char>(p[gt - 1]);
  }
  tag_plain_opened(cx, tag_name, last);
  name = tag_name;
  return gt + 1;
}

}  // namespace ryn
