// Start and end tags: rule calls handed on, plain tags pushed on the open-tag
// stack, end tags matched against it, and the verbatim content of <pre>.
#include "markup/tags.h"

#include "base/output.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "markup/process.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Void elements: copied, never pushed, so they need no end tag.
bool is_void_name(const Str& name) {
  return name == "hr" || name == "br" || name == "img" || name == "link" || name == "meta";
}

// Copies the content of a pre element verbatim and writes its end tag.
void pre_copy(Context& cx) {
  Output& out = *cx.out;
  for (;;) {
    int c = token_getc(cx);
    if (c == '<') {
      const Cursor mark = cx.cursor;
      if (token_get(cx) == '/' && token_get(cx) == TK_NAME &&
          (token_text(cx) == "pre" || token_text(cx) == "PRE") && token_get(cx) == '>') {
        out.write("</pre>");
        return;
      }
      cx.cursor = mark;
    } else if (c == TK_END) {
      fatal(&cx, "EOF inside a tag");
    }
    out.put(static_cast<char>(c));
  }
}

}  // namespace

void tag_push(Context& cx, std::string_view name) {
  RYN_ASSERT(cx.run, !name.empty(), "tag");
  cx.run->tag_stack.emplace_back(name);
}

void tag_pop(Context& cx) {
  Vec<Str>& stack = cx.run->tag_stack;
  Str& text = cx.run->token_text;
  if (stack.empty()) {
    text.clear();
    return;
  }
  text = std::move(stack.back());
  stack.pop_back();
}

void tag_open(Context& cx) {
  // The hand-over to rule application: a start tag that names a rule is a call.
  if (const Rule* rule = cx.run->rules.find(token_text(cx))) {
    cx.run->hooks.rule_call(cx, *rule);
    return;
  }
  Output& out = *cx.out;
  const Str name = token_text(cx);
  out.put('<');
  out.write(name);
  if (name == "pre" || name == "PRE") {
    tag_copy_rest(cx);
    out.put('>');
    pre_copy(cx);
    return;
  }
  if (!is_void_name(name)) tag_push(cx, name);
  tag_copy_rest(cx);
  out.put('>');
}

void tag_close(Context& cx) {
  Output& out = *cx.out;
  out.write("</");
  int t = token_get(cx);
  Str name = token_text(cx);
  // The popped name stays in the token text: a message about the end of the
  // text right after this end tag quotes it.
  Str top;
  if (t == TK_NAME) {
    if (const Rule* rule = cx.run->rules.find(name); rule != nullptr && rule->tag) name = *rule->tag;
    tag_pop(cx);
    top = token_text(cx);
    if (top.empty()) warn(&cx, "'</%s>' without matching '<%s>'", name, name);
    if (top != name)
      fatal(&cx, "End tag </%s> does not match its begin tag <%s>", name, top);
    t = token_get(cx);
    if (t != '>') fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
  } else {
    tag_pop(cx);
    top = token_text(cx);
    if (top.empty()) warn(&cx, "'</%s>' without matching '<%s>'", name, name);
    // The token in hand was read before the pop: its own text is quoted.
    if (t != '>') fatal(&cx, "'>' expected instead of '%s'", name);
  }
  out.write(top);
  out.put('>');
}

}  // namespace ryn
