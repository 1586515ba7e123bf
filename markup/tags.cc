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
bool is_void_name(std::string_view name) {
  switch (name.size()) {
    case 2: return name == "hr" || name == "br";
    case 3: return name == "img";
    case 4: return name == "link" || name == "meta";
    default: return false;
  }
}

bool is_pre_name(std::string_view name) { return name.size() == 3 && (name == "pre" || name == "PRE"); }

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
  cx.run->tag_stack.push(name);
}

void tag_pop(Context& cx) {
  TagStack& stack = cx.run->tag_stack;
  Str& text = cx.run->token_text;
  if (stack.empty()) {
    text.clear();
    return;
  }
  text.assign(stack.top());
  stack.pop();
}

void tag_open(Context& cx) {
  // The hand-over to rule application: a start tag that names a rule is a call.
  if (const Rule* rule = cx.run->rules.find(token_text(cx))) {
    cx.run->hooks.rule_call(cx, *rule);
    return;
  }
  Output& out = *cx.out;
  // The token text stays as it is until the tag is copied.
  const std::string_view name = token_text(cx);
  out.put('<');
  out.write(name);
  if (is_pre_name(name)) {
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
  if (t == TK_NAME) {
    // The common end tag: it closes the innermost open tag, no rule has its
    // name, and its '>' follows at once. It ends as the general path below
    // would: the '>' read as the last token.
    TagStack& stack = cx.run->tag_stack;
    Str& text = cx.run->token_text;
    if (!stack.empty() && stack.top() == std::string_view(text) &&
        cx.cursor.line < cx.lines) {
      const std::string_view l = cx.line(cx.cursor.line);
      const auto col = static_cast<std::size_t>(cx.cursor.column);
      if (col < l.size() && l[col] == '>' && cx.run->rules.find(text) == nullptr) {
        out.write(text);
        out.put('>');
        stack.pop();
        text.assign(1, '>');
        cx.cursor.column += 1;
        return;
      }
    }
    const Rule* rule = cx.run->rules.find(token_text(cx));
    const Str name = rule != nullptr && rule->tag ? *rule->tag : token_text(cx);
    tag_pop(cx);
    // The popped name is in the token text until the next token is read.
    const Str& top = token_text(cx);
    if (top.empty()) warn(&cx, "'</%s>' without matching '<%s>'", name, name);
    if (top != name)
      fatal(&cx, "End tag </%s> does not match its begin tag <%s>", name, top);
    t = token_get(cx);
    if (t != '>') fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
    out.write(name);  // the same bytes as the popped name
    out.put('>');
    return;
  }
  // The popped name stays in the token text: a message about the end of the
  // text right after this end tag quotes it.
  const Str name = token_text(cx);
  tag_pop(cx);
  const Str& top = token_text(cx);
  if (top.empty()) warn(&cx, "'</%s>' without matching '<%s>'", name, name);
  // The token in hand was read before the pop: its own text is quoted.
  if (t != '>') fatal(&cx, "'>' expected instead of '%s'", name);
  out.write(top);
  out.put('>');
}

}  // namespace ryn
