// Paragraph mode: the blank-line separated paragraphs of a document wrapped
// in <p>...</p> as it loads.
#include "markup/paragraphs.h"

#include <string>

#include "base/fast_paths.h"
#include "base/scope_exit.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "markup/byte_scan.h"
#include "markup/names.h"
#include "markup/place.h"
#include "markup/raw_text.h"
#include "markup/tags.h"
#include "scanner/load.h"
#include "scanner/token.h"

namespace ryn {

namespace {

// The blank lines that part no paragraphs: those inside a comment (and under
// XML markup a CDATA section) or inside an element whose content a browser
// keeps as it stands or reads as raw text (pre, script, style, textarea),
// in every mode, also when a tag rule's call opens it; and those inside any
// construct that spans lines (a tag, an end tag, a declaration, a directive
// group), whose text a "</p>" or "<p>" would break. The text is read as the
// pass reads it as far as finding those needs: a tag's quoted values, a
// declaration, a group's literals and comments are passed over, so that
// nothing in them opens such an element; a start tag that names a rule is a
// call, which opens the rule's element when it is a tag rule. An element
// whose content the pass reads as markup ends at the end tag that closes it
// ("</>" too), one that it copies as it stands at its own end tag. The lines
// are read once, when the first blank line asks.
class ParOpaque {
 public:
  explicit ParOpaque(const Context& cx) : cx_(cx) {}

  /// Whether line `l` begins inside a comment or such an element.
  bool inside(std::int32_t l) {
    if (inside_.empty()) scan();
    return inside_[static_cast<std::size_t>(l)] != 0;
  }

 private:
  std::string_view line(std::int32_t l) const { return cx_.line(l); }
  bool at_end() const { return at_.line >= cx_.lines; }
  std::size_t column() const { return static_cast<std::size_t>(at_.column); }
  void next_line() { at_ = Cursor{at_.line + 1, 0}; }

  // The lines after the one where a region began, up to the one where it
  // ends (the cursor's), begin inside it.
  void region_from(std::int32_t begun) {
    const std::int32_t last = at_end() ? cx_.lines - 1 : at_.line;
    for (std::int32_t l = begun + 1; l <= last; ++l) inside_[static_cast<std::size_t>(l)] = 1;
  }

  void scan() {
    inside_.assign(static_cast<std::size_t>(cx_.lines) + 1, 0);
    at_ = Cursor{};
    while (!at_end()) {
      const std::string_view l = line(at_.line);
      const char* p = l.data();
      const std::size_t n = l.size();
      std::size_t j = column();
      bool moved = false;
      for (;;) {
        j = j < n ? scan_byte(p, j, n, '<') : n;
        if (j == n) break;
        const std::size_t k = j + 1;
        // An end tag whose name is followed by more on its line, and a start
        // tag that opens none of the elements and ends on its line, are
        // passed over here as construct() would.
        if (kFastPaths && k < n) {
          if (p[k] == '/') {
            std::size_t e = k + 1;
            if (!html5_)
              while (e < n && token_is_space(static_cast<unsigned char>(p[e]))) ++e;
            while (e < n && token_is_name_char(static_cast<unsigned char>(p[e]))) ++e;
            if (modern_) e = tag_name_end(l, e);
            while (e < n && token_is_space(static_cast<unsigned char>(p[e]))) ++e;
            if (e < n) {
              j = e;
              continue;
            }
          }
          if ((p[k] >= 'a' && p[k] <= 'z') || (p[k] >= 'A' && p[k] <= 'Z')) {
            std::size_t e = k + 1;
            while (e < n && token_is_name_char(static_cast<unsigned char>(p[e]))) ++e;
            if (modern_) e = tag_name_end(l, e);
            const std::string_view name(p + k, e - k);
            if (!opaque_name(name) && !opaque_rule(name)) {
              Place place(PlaceKind::Name);
              const std::size_t gt =
                  e < n && p[e] == '>' ? e : place_tag_end(p, e, n, place, reading_);
              if (gt < n) {
                j = gt + 1;
                continue;
              }
            }
          }
        }
        at_.column = static_cast<std::int32_t>(k);
        const std::int32_t begun = at_.line;
        bool on = construct();
        if (on && open_markup_) {
          element_.assign(open_element_);
          on = element_end_tag();
          opened_ = true;  // the constructs read inside have cleared it
        }
        // A construct read over several lines holds the lines after its first.
        if (opened_ || at_.line > begun) region_from(begun);
        if (!on) return;  // it ran to the end of the text
        moved = true;     // read on from the cursor
        break;
      }
      if (!moved) next_line();
    }
  }

  // Whether a start tag of this name opens an element whose blank lines stay.
  static bool opaque_name(std::string_view name) {
    switch (name.size()) {
      case 3: return tag_name_equal(name, "pre");
      case 5: return tag_name_equal(name, "style");
      case 6: return tag_name_equal(name, "script");
      case 8: return tag_name_equal(name, "textarea");
      default: return false;
    }
  }

  // Whether `name` is a tag rule's whose call opens such an element. Most
  // names are turned away by the filters in front of the rule index.
  bool opaque_rule(std::string_view name) {
    const Rule* rule = cx_.run->rules.find(name);
    return rule != nullptr && rule->tag && opaque_name(tag_rule_element(cx_, *rule, room_));
  }

  // Whether the pass copies the content of the element `name` opens as it
  // stands up to its own end tag: pre outside XML markup, script and style
  // under HTML5 markup. Other elements hold markup and end at the end tag
  // that closes them.
  bool verbatim(std::string_view name) const {
    return tag_is_pre(name) ? !xml_ : html5_ && raw_text_element(name);
  }

  // What follows the '<' before the cursor. Sets `opened_` when it was a
  // comment or one of the elements, now read through its end (or to the end
  // of the text), and `open_markup_` when a start tag or a tag rule's call
  // opened one whose content is markup, read up to the tag's end, with the
  // element in `open_element_`. Sets `pushed_` when a start tag or a tag
  // rule's call opened an element that the pass keeps open. False when a
  // tag or group runs to the end of the text.
  bool construct() {
    opened_ = false;
    pushed_ = false;
    open_markup_ = false;
    // The classic markup reads the token after '<' past white space.
    if (!html5_) skip_space();
    if (at_end()) return true;
    const std::string_view l = line(at_.line);
    if (column() == l.size()) return true;  // a '<' at the end of the line is text
    const char c = l[column()];
    if (c == '!' && l.substr(column()).starts_with("!--")) {
      at_.column += 3;
      opened_ = true;
      return find_seq("-->");
    }
    if (c == '!' && xml_ && l.substr(column()).starts_with("![CDATA[")) {
      at_.column += 8;
      opened_ = true;
      return find_seq("]]>");
    }
    if (c == '!' || c == '?') return tag_rest(Place(PlaceKind::Declaration));
    if (c == '\\') {
      at_.column += 1;
      return group();
    }
    if (c == '/') {
      at_.column += 1;
      end_tag_pass();
      return true;
    }
    if (!token_is_name_char(static_cast<unsigned char>(c))) return true;  // text
    std::size_t end = column() + 1;
    while (end < l.size() && token_is_name_char(static_cast<unsigned char>(l[end]))) ++end;
    if (modern_) end = tag_name_end(l, end);
    const std::string_view name = l.substr(column(), end - column());
    const Rule* call = cx_.run->rules.find(name);
    // Under HTML5 markup a name that no letter begins is a call or text.
    if (html5_ && call == nullptr && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
      return true;
    at_.column = static_cast<std::int32_t>(end);
    if (!tag_rest()) return false;
    // As the pass keeps elements open: a tag or call that ends in "/>" opens
    // none under HTML5 or XML markup, a void element none outside XML.
    const bool closed = last_ == '/' && modern_;
    if (call != nullptr) {
      if (!call->tag) return true;  // a text rule: what its body opens is not looked at
      const std::string_view element = tag_rule_element(cx_, *call, room_);
      pushed_ = !closed && (xml_ || !html5_ || !tag_is_void(element, true));
      if (!pushed_ || !opaque_name(element)) return true;
      open_markup_ = true;
      open_element_.assign(element);
      return true;
    }
    const bool opaque = opaque_name(name);
    if (opaque && verbatim(name)) {
      opened_ = true;
      end_tag(name);
      return true;
    }
    pushed_ = !closed && (xml_ || !tag_is_void(name, html5_));
    if (opaque && pushed_) {
      open_markup_ = true;
      open_element_.assign(name);
    }
    return true;
  }

  // With the cursor behind the "</" of an end tag, to the first byte behind
  // its name that is not white space, on this line or a later one, as the
  // pass reads the name and looks for its '>'.
  void end_tag_pass() {
    if (!html5_) skip_space();
    if (at_end()) return;
    const std::string_view l = line(at_.line);
    std::size_t end = column();
    while (end < l.size() && token_is_name_char(static_cast<unsigned char>(l[end]))) ++end;
    if (modern_) end = tag_name_end(l, end);
    if (end == column()) return;
    at_.column = static_cast<std::int32_t>(end);
    skip_space();
  }

  // Behind the end tag that closes `element_`, opened just before the cursor
  // by a start tag or a tag rule's call, as the pass closes it: the text is read on as
  // the pass reads it, with the elements opened inside counted, and the
  // first end tag that closes none of those is one that names the element
  // (by itself or by a tag rule whose element it is, in any case) or "</>".
  // False when a construct runs to the end of the text.
  bool element_end_tag() {
    std::int32_t depth = 0;
    while (!at_end()) {
      const std::string_view l = line(at_.line);
      const std::size_t j = scan_byte(l.data(), column(), l.size(), '<');
      if (j == l.size()) {
        next_line();
        continue;
      }
      at_.column = static_cast<std::int32_t>(j + 1);
      if (j + 1 < l.size() && l[j + 1] == '/') {
        at_.column += 1;
        const EndTag end = end_tag_read();
        if (end == EndTag::None) continue;
        if (depth > 0) {
          --depth;
        } else if (end == EndTag::Element) {
          return true;
        }
        continue;
      }
      // An element of the kind inside is read through by construct(); the
      // call of another tag rule that opens one is counted as open.
      const bool on = construct();
      if (!on) return false;
      if (pushed_) ++depth;
    }
    return true;
  }

  enum class EndTag : std::uint8_t { None, Other, Element };

  // With the cursor behind the "</" of an end tag in the content of
  // `element_`, reads its name: Element for one that names the element and
  // for "</>", Other for any other name, None when no name follows.
  EndTag end_tag_read() {
    if (!html5_) skip_space();
    if (at_end()) return EndTag::None;
    const std::string_view l = line(at_.line);
    if (column() == l.size()) return EndTag::None;
    if (l[column()] == '>') return EndTag::Element;
    std::size_t end = column();
    while (end < l.size() && token_is_name_char(static_cast<unsigned char>(l[end]))) ++end;
    if (modern_) end = tag_name_end(l, end);
    if (end == column()) return EndTag::None;
    const std::string_view name = l.substr(column(), end - column());
    at_.column = static_cast<std::int32_t>(end);
    const Rule* rule = cx_.run->rules.find(name);
    const std::string_view element =
        rule != nullptr && rule->tag ? tag_rule_element(cx_, *rule, room_) : name;
    return tag_name_equal(element, element_) ? EndTag::Element : EndTag::Other;
  }

  void skip_space() {
    for (; !at_end(); next_line()) {
      const std::string_view l = line(at_.line);
      std::size_t j = column();
      while (j < l.size() && token_is_space(static_cast<unsigned char>(l[j]))) ++j;
      if (j < l.size()) {
        at_.column = static_cast<std::int32_t>(j);
        return;
      }
    }
  }

  // Behind the next `seq` (on one line); false at the end of the text.
  bool find_seq(std::string_view seq) {
    for (; !at_end(); next_line()) {
      const std::size_t j = line(at_.line).find(seq, column());
      if (j != std::string_view::npos) {
        at_.column = static_cast<std::int32_t>(j + seq.size());
        return true;
      }
    }
    return false;
  }

  // Behind the '>' that ends a tag, quoted runs passed over as the pass
  // copies them; false when the tag runs to the end of the text.
  // A declaration or processing instruction is read from its own place.
  bool tag_rest(Place from = Place(PlaceKind::Name)) {
    Place place = from;
    const TagReading reading = from.is(PlaceKind::Declaration) ? quotes_reading_ : reading_;
    for (; !at_end(); place = place_step(place, '\n', 0, reading), next_line()) {
      const std::string_view l = line(at_.line);
      const std::size_t j = place_tag_end(l.data(), column(), l.size(), place, reading);
      if (j < l.size()) {
        // Before a '>' outside quotes stands a byte outside them, or the
        // closing quote.
        last_ = j > column() ? l[j - 1] : 0;
        at_.column = static_cast<std::int32_t>(j + 1);
        return true;
      }
    }
    return false;
  }

  // Behind the end tag `</name`, in any case, that closes the element.
  void end_tag(std::string_view name) {
    while (find_seq("</")) {
      const std::string_view l = line(at_.line);
      const std::size_t i = column(), behind = i + name.size();
      if (behind > l.size() || !tag_name_equal(l.substr(i, name.size()), name)) continue;
      if (behind < l.size()) {
        const auto b = static_cast<unsigned char>(l[behind]);
        if (token_is_name_char(b) || (modern_ && (b == '-' || b == ':'))) continue;
      }
      at_.column = static_cast<std::int32_t>(behind);
      return;
    }
  }

  // The next byte, '\n' at a line end, -1 at the end of the text.
  int get() {
    if (at_end()) return -1;
    const std::string_view l = line(at_.line);
    if (column() == l.size()) {
      next_line();
      return '\n';
    }
    return static_cast<unsigned char>(l[static_cast<std::size_t>(at_.column++)]);
  }

  // The statements of a group up to its '>', as the skipped text reads
  // them: string literals whole, and a '!' where a statement begins a
  // comment to the end of the line.
  bool group() {
    bool statement = true;  // where a statement begins
    for (;;) {
      const int c = get();
      if (c == -1) return false;
      if (c == '>') return true;
      if (c == ';') {
        statement = true;
      } else if (c == '!' && statement) {
        int d;
        do d = get();
        while (d != '\n' && d != -1);
      } else if (c == '"' || c == '\'') {
        statement = false;
        for (int d = get(); d != c; d = get()) {
          if (d == -1) return false;
          if (d == '\\' && get() == -1) return false;
        }
      } else if (!token_is_space(c)) {
        statement = false;
      }
    }
  }

  const Context& cx_;
  // The markup the text is read by: HTML5 reads a '<' before a blank as
  // text, HTML5 and XML run names on over '-' and ':' and let no backslash
  // shield a quote, XML has CDATA sections.
  const bool html5_ = cx_.html5_markup();
  const bool modern_ = cx_.modern_markup();
  const bool xml_ = cx_.xml_markup();
  const TagReading reading_ = place_reading(cx_);
  const TagReading quotes_reading_ = place_quotes_reading(cx_);
  Cursor at_;
  bool opened_ = false;
  bool open_markup_ = false;
  bool pushed_ = false;
  // The byte before the '>' of the last tag read through tag_rest (0 for none
  // on its line).
  char last_ = 0;
  // The element of the last start tag or tag rule's call read that opens
  // one of them with markup inside; the one whose end is looked for; room
  // for putting an element's name together.
  Str open_element_;
  Str element_;
  Str room_;
  // Per line, whether it begins inside; one entry more, so that it is never
  // empty once the lines are read.
  Vec<unsigned char> inside_;
};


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
  ParOpaque opaque(cx);
  // A blank line parts paragraphs unless it stands inside such content.
  auto parts = [&](std::int32_t k) { return cx.line(k).empty() && !opaque.inside(k); };
  // A wrapped line is built here and copied into the context's store.
  Str joined;
  auto wrap = [&](std::int32_t k, std::string_view before, std::string_view after) {
    joined.assign(before);
    joined.append(cx.line(k));
    joined.append(after);
    cx.set_line(k, joined);
  };
  for (std::int32_t i = 0; i < n - 1; ++i) {
    if (!parts(i)) continue;
    if (look.token_from(i + 1) == '<') continue;
    std::int32_t j = i + 2;
    while (j < n && !parts(j)) ++j;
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
  if (cx.mode.html && !cx.mode.utf8 && text_has_bom(cx))
    warn(&cx, "UTF-8 byte order mark in a Latin-1 document (see -u)");
  if (!cx.mode.paragraphs || !cx.mode.html) return;
  par_wrap(cx);
  cx.cursor = Cursor{};
}


}  // namespace ryn
