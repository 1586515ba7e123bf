// Start and end tags and the open-tag stack.
#include "rules/tags.h"

#include "driver/diag.h"
#include "driver/output.h"
#include "driver/run_state.h"
#include "markup/process.h"
#include "rules/rule.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Void elements: copied, never pushed, so they need no end tag.
bool is_void_name(const Str& name) {
  return name == "hr" || name == "br" || name == "img" || name == "link" || name == "meta";
}

}  // namespace

void rule_param_push(ryn_opt& opt, Vec<Str>& stack, std::string_view s) {
  // Popping an empty stack yields the empty string, so an empty name on the stack could not be
  // told from no open tag.
  RYN_ASSERT(opt.run, !s.empty(), "rule");
  stack.emplace_back(s);
}

void rule_param_pop(Vec<Str>& stack, Str& dst) {
  if (stack.empty()) {
    dst.clear();
    return;
  }
  dst = std::move(stack.back());
  stack.pop_back();
}

void tag_open(ryn_opt& opt) {
  // The hand-over to rule application: a start tag that names a rule is a call.
  if (const ryn_rule* rule = rule_find(opt)) {
    rule_apply(opt, *rule);
    return;
  }
  Output& out = *opt.fout;
  const Str name = token_text(opt);
  out.put('<');
  out.write(name);
  // This branch returns before the push below, so a pre element leaves no entry on the open-tag
  // stack.
  if (name == "pre" || name == "PRE") {
    tag_copy_rest(opt);
    out.put('>');
    pre_copy(opt);
    return;
  }
  if (!is_void_name(name)) rule_param_push(opt, opt.run->tag_stack, name);
  tag_copy_rest(opt);
  out.put('>');
}

void tag_close(ryn_opt& opt) {
  Output& out = *opt.fout;
  out.write("</");
  int t = token_get(opt);
  Str name = token_text(opt);
  Str top;
  if (t == TK_NAME) {
    // An end tag that names a rule with a tag is matched by that tag: if rule x has tag b, "</x>"
    // needs b on top of the stack.
    if (const ryn_rule* rule = rule_find(opt); rule != nullptr && rule->tag) name = *rule->tag;
    rule_param_pop(opt.run->tag_stack, top);
    if (top.empty()) ryn_warning(&opt, "'</%s>' without matching '<%s>'", name, name);
    if (top != name)
      ryn_error(&opt, "End tag </%s> does not match its begin tag <%s>", name, top);
    t = token_get(opt);
  } else {
    // The short form "</>" names nothing and closes whatever is innermost: with em on top, "</em>"
    // is written. Its '>' is already in `t`, so no further token is read.
    rule_param_pop(opt.run->tag_stack, top);
    if (top.empty()) ryn_warning(&opt, "'</%s>' without matching '<%s>'", name, name);
  }
  if (t != '>') ryn_error(&opt, "'>' expected instead of '%s'", token_text(opt));
  // The popped name is written, not the one read, which may be a rule's name or missing.
  out.write(top);
  out.put('>');
}

}  // namespace ryn
