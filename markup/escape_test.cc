// The escapers of printed values, with hostile values, and the readers of
// JavaScript and of a URL's start that choose them.
#include "markup/escape.h"

#include <string>

#include <gtest/gtest.h>

namespace ryn {
namespace {

// Tables of values and expected text drive most of these tests, and a case appends into a fresh
// Str so that the whole output can be compared. The script tests first run the author's text
// through js_next to reach a JsPlace, then js_escape picks the escaping from it and moves it on.
// The URL test keeps one UrlStart across the author's and the printed parts, because a scheme may
// be split between them. The tests of attribute kinds and XML bytes compare plain results.
struct Escaped {
  const char* value;
  const char* written;
};

// Copies by length, so a zero byte in the output would not cut the comparison short.
std::string as_string(const Str& s) { return std::string(s.data(), s.size()); }

// The apostrophe has the numeric form `&#39;`, the other four characters named references. An
// empty value must append nothing.
TEST(Escape, HtmlAsEscGivesIt) {
  const Escaped cases[] = {
      {"Tom & \"Jerry\" <b>'s</b>", "Tom &amp; &quot;Jerry&quot; &lt;b&gt;&#39;s&lt;/b&gt;"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const Escaped& c : cases) {
    Str out;
    escape_html(c.value, out);
    EXPECT_EQ(as_string(out), c.written) << c.value;
  }
}

struct JsString {
  const char* value;
  bool templ;
  bool utf8;
  const char* written;
};

TEST(Escape, JsStringBodyKeepsTheStringAndEndsNothing) {
  const JsString cases[] = {
      {"\"; alert(1); //", false, false, "\\u0022; alert(1); //"},
      {"it's `x`", false, false, "it\\u0027s \\u0060x\\u0060"},
      {"a\\\"b", false, false, "a\\u005C\\u0022b"},
      {"</script><!--<script>", false, false, "\\u003C/script>\\u003C!--\\u003Cscript>"},
      {"l1\nl2\r\tx", false, false, "l1\\nl2\\r\\tx"},
      {"${alert(1)} $5 {x}", true, false, "\\u0024\\u007Balert(1)} \\u00245 \\u007Bx}"},
      {"${x} $5", false, false, "${x} $5"},
      // U+2028 and U+2029 end a line in JavaScript; other UTF-8 stays.
      {"a\xe2\x80\xa8" "b\xe2\x80\xa9" "c\xc3\xa9", false, true, "a\\u2028b\\u2029c\xc3\xa9"},
      // A byte outside a sequence under -u is the character its reference shows.
      {"\xe9t\xe9", false, true, "\\u00E9t\\u00E9"},
      // Latin-1: the bytes are the page's characters.
      {"\xe9t\xe2\x80\xa8", false, false, "\xe9t\xe2\x80\xa8"},
  };
  for (const JsString& c : cases) {
    Str out;
    escape_js_string(c.value, c.templ, c.utf8, out);
    EXPECT_EQ(as_string(out), c.written) << c.value;
  }
  Str out;
  // The explicit length keeps the zero byte, at which a `const char*` in the table would end.
  escape_js_string(std::string_view("a\0b\x1b\x7f", 5), false, false, out);
  EXPECT_EQ(as_string(out), "a\\u0000b\\u001B\\u007F");
}

TEST(Escape, JsValueInCodeIsANumberOrAString) {
  // The flag decides, not the look of the value: 42 comes out bare or quoted. An empty value still
  // gives two quotes, so the expression around it stays complete.
  const JsString cases[] = {
      // `templ` stands for the value's type here: an integer.
      {"42", true, false, "42"},
      {"-2147483648", true, false, " -2147483648"},
      {"42", false, false, "\"42\""},
      {"1; alert(1)", false, false, "\"1; alert(1)\""},
      {"", false, false, "\"\""},
      {"\"</script>", false, false, "\"\\u0022\\u003C/script>\""},
  };
  for (const JsString& c : cases) {
    Str out;
    escape_js_value(c.value, c.templ, c.utf8, out);
    EXPECT_EQ(as_string(out), c.written) << c.value;
  }
}

TEST(Escape, JsRegexMatchesTheValueAsItStands) {
  Str out;
  escape_js_regex("a.b/c*[d]\\ e\n", false, out);
  EXPECT_EQ(as_string(out), "a\\u002Eb\\u002Fc\\u002A\\u005Bd\\u005D\\u005C e\\u000A");
}

TEST(Escape, CssEndsNoStringAndNoStyle) {
  // The blank behind the hex digits ends the escape. In the second row `\5C d` without it would
  // read as `\5Cd`, one other character, since 'd' is a hex digit.
  const Escaped cases[] = {
      {"</style><script>", "\\3C /style>\\3C script>"},
      {"a\"b'c\\d", "a\\22 b\\27 c\\5C d"},
      {"x\ny", "x\\A y"},
      {"12px", "12px"},
  };
  for (const Escaped& c : cases) {
    Str out;
    escape_css(c.value, false, out);
    EXPECT_EQ(as_string(out), c.written) << c.value;
  }
}

// A value printed into a script behind the text `before`.
struct InScript {
  const char* before;
  const char* value;
  bool integer;
  const char* written;  // null: refused
};

TEST(JsPlace, ValueIsEscapedForWhereTheScriptStands) {
  // The output shows which place the reader reached: a bare x means literal text, a quoted one
  // means code. In `${ {a: 1}.a + ` the object's brace does not end the substitution, so x is
  // quoted; in `${ {a: 1} }` the second brace does, so x is template text.
  const InScript cases[] = {
      {"var s = \"", "\"; alert(1); //", false, "\\u0022; alert(1); //"},
      {"var s = '", "'+alert(1)+'", false, "\\u0027+alert(1)+\\u0027"},
      {"var s = `a ", "${alert(1)}`", false, "\\u0024\\u007Balert(1)}\\u0060"},
      {"var n = ", "1; alert(1)", false, "\"1; alert(1)\""},
      {"var n = ", "7", true, "7"},
      {"var n = 1 - ", "-7", true, " -7"},
      // The quote inside a string, a comment or a regular expression opens nothing.
      {"var a = \"'\"; var s = \"", "x\"", false, "x\\u0022"},
      {"var a = 1 / 2; var s = '", "x", false, "x"},
      {"var r = /\"/; var s = '", "'", false, "\\u0027"},
      {"var r = /[/\"]/; var n = ", "1", true, "1"},
      {"x = a\n/ 2; // \"\ny = ", "v", false, "\"v\""},
      {"/* ' */ y = ", "v", false, "\"v\""},
      {"return /", "a.b", false, "a\\u002Eb"},
      {"var s = `${a + `b${c}`}` + \"", "\"", false, "\\u0022"},
      {"var s = `${ {a: 1}.a + ", "x", false, "\"x\""},
      {"var s = `${ {a: 1} }", "x", false, "x"},
      {"var s = `x\\${", "x", false, "x"},
      {"// ", "a </script> b", false, "a \\u003C/script> b"},
      {"// ", "a\nalert(1)", false, nullptr},
      {"/* ", "*/ alert(1) /*", false, nullptr},
      {"/* ", "a *", false, nullptr},
      {"var s = \"\\", "\"", false, nullptr},
      {"`${`${`${`${`${", "x", false, nullptr},
  };
  for (const InScript& c : cases) {
    JsPlace p;
    for (const char* b = c.before; *b != 0; ++b) p = js_next(p, static_cast<unsigned char>(*b));
    // js_escape moves `p`, so the place before the call is kept to check that a refusal leaves it
    // alone.
    const JsPlace at = p;
    Str out;
    const JsRefusal r = js_escape(p, c.value, c.integer, false, out);
    if (c.written == nullptr) {
      // Any reason passes; the table does not fix which one.
      EXPECT_NE(r, JsRefusal::None) << c.before << " | " << c.value;
      EXPECT_EQ(p, at) << c.before;
      EXPECT_TRUE(out.empty()) << c.before;
    } else {
      EXPECT_EQ(r, JsRefusal::None) << c.before << " | " << c.value;
      EXPECT_EQ(as_string(out), c.written) << c.before << " | " << c.value;
    }
  }
}

TEST(JsPlace, ValueLeavesTheReaderWhereTheScriptGoesOn) {
  // After a value in a string the string's own quote still closes it; after
  // a value in code, a '/' divides.
  JsPlace p;
  for (const char c : std::string_view("s = \"")) p = js_next(p, static_cast<unsigned char>(c));
  Str out;
  // The value ends in a backslash. If the place moved as over the raw value, the quote read next
  // would count as escaped and the string would stay open.
  ASSERT_EQ(js_escape(p, "a\\", false, false, out), JsRefusal::None);
  p = js_next(p, '"');
  EXPECT_EQ(p.in, JsPlace::In::Code);
  ASSERT_EQ(js_escape(p, "3", true, false, out), JsRefusal::None);
  // If the '/' began a regular expression, the last quote would lie inside it and open no string.
  for (const char c : std::string_view(" / 2; t = '")) p = js_next(p, static_cast<unsigned char>(c));
  EXPECT_EQ(p.in, JsPlace::In::Single);
}

struct UrlCase {
  const char* before;  // the author's text at the start of the value
  const char* value;   // then printed
  const char* after;   // then the author's again
  bool srcset;
  const char* refused;  // the scheme refused, or null
};

TEST(UrlStart, PrintedValueMayNotChooseAScheme) {
  // In a srcset a comma starts a new URL only where the current one has ended: `a.png 1x,
  // javascript:x` is refused, while in `a.png,javascript:x` the comma belongs to the first URL.
  // `12:30` passes because a scheme begins with a letter.
  const UrlCase cases[] = {
      {"", "javascript:alert(1)", "", false, "javascript"},
      {"", " \x01JaVa\tScRiPt:alert(1)", "", false, "javascript"},
      {"", "data:text/html,x", "", false, "data"},
      {"", "vbscript:x", "", false, "vbscript"},
      {"", "java", "script:x", false, "javascript"},
      {"java", "script:x", "", false, "javascript"},
      {"javascript", ":x", "", false, "javascript"},
      {"", "https://example.org/", "", false, nullptr},
      {"", "HTTP://example.org/", "", false, nullptr},
      {"", "mailto:a@example.org", "", false, nullptr},
      {"", "tel:+1", "", false, nullptr},
      {"", "menu.html", "", false, nullptr},
      {"", "//example.org/x:y", "", false, nullptr},
      {"", "#a:b", "", false, nullptr},
      {"", "a/b:c", "", false, nullptr},
      {"", "12:30", "", false, nullptr},
      {"javascript:", "alert(1)", "", false, nullptr},
      {"/x?", "javascript:y", "", false, nullptr},
      {"", "a.png 1x, javascript:x 2x", "", true, "javascript"},
      {"a.png 1x, ", "javascript:x", "", true, "javascript"},
      {"", "a.png,javascript:x", "", true, nullptr},
      {"", "a.png 1x, b.png 2x", "", true, nullptr},
  };
  for (const UrlCase& c : cases) {
    UrlStart u;
    u.srcset = c.srcset;
    // Serves as a flag: the empty string marks a refusal, and the scheme itself is read from `u`.
    const char* refused = nullptr;
    for (const char* part : {c.before, c.value, c.after}) {
      // Compares addresses, not text, so a row's value must be a different literal from its before
      // and after.
      const bool printed = part == c.value;
      // After a refusal the remaining parts are not read either, so the scheme stays as it was
      // then.
      for (const char* b = part; *b != 0 && refused == nullptr; ++b)
        if (!url_next(u, static_cast<unsigned char>(*b), printed)) refused = "";
    }
    if (c.refused == nullptr) {
      EXPECT_EQ(refused, nullptr) << c.before << c.value << c.after;
    } else {
      ASSERT_NE(refused, nullptr) << c.before << c.value << c.after;
      EXPECT_EQ(u.scheme_text(), c.refused) << c.before << c.value << c.after;
    }
  }
}

TEST(AttrKind, UrlsSrcsetsAndEventHandlers) {
  // Names match whole: `hreflang` and `data-href` are no URLs, and `on` alone is no handler.
  const struct {
    const char* name;
    AttrKind kind;
  } cases[] = {
      {"href", AttrKind::Url},       {"SRC", AttrKind::Url},        {"formaction", AttrKind::Url},
      {"xlink:href", AttrKind::Url}, {"poster", AttrKind::Url},     {"srcset", AttrKind::Srcset},
      {"onclick", AttrKind::Script}, {"OnLoad", AttrKind::Script},  {"on", AttrKind::Other},
      {"title", AttrKind::Other},    {"data-href", AttrKind::Other}, {"hreflang", AttrKind::Other},
      {"srcdoc", AttrKind::Html},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(attr_kind(c.name), c.kind) << c.name;
    // The name is added byte by byte, and both overloads must agree.
    AttrName n;
    for (const char* b = c.name; *b != 0; ++b) n.add(static_cast<unsigned char>(*b));
    EXPECT_EQ(attr_kind(n), c.kind) << c.name;
  }
  AttrName handler;
  for (const char c : std::string_view("onmouseoverandbeyond")) handler.add(static_cast<unsigned char>(c));
  EXPECT_EQ(attr_kind(handler), AttrKind::Script);
  // Starts with `href` but runs on, so the bytes added later must still count against a match.
  AttrName longer;
  for (const char c : std::string_view("hrefhrefhrefhref")) longer.add(static_cast<unsigned char>(c));
  EXPECT_EQ(attr_kind(longer), AttrKind::Other);
}

TEST(Xml, DisallowedBytes) {
  // EF BF BE and EF BF BF are U+FFFE and U+FFFF only under utf8; in Latin-1 they are three allowed
  // characters. U+FFFD, just below, is allowed.
  const struct {
    std::string_view value;
    bool utf8;
    std::size_t at;
  } cases[] = {
      {"tab\tlf\ncr\r ok", false, std::string_view::npos},
      {std::string_view("a\0b", 3), false, 1},
      {"ab\x1b[2J", false, 2},
      {"x\x7f", false, std::string_view::npos},
      {"x\xef\xbf\xbe", true, 1},
      {"x\xef\xbf\xbf", true, 1},
      {"x\xef\xbf\xbe", false, std::string_view::npos},
      {"\xef\xbf\xbd", true, std::string_view::npos},
  };
  for (const auto& c : cases) EXPECT_EQ(xml_disallowed(c.value, c.utf8), c.at) << c.value;
}

}  // namespace
}  // namespace ryn
